#pragma once

#include <functional>
#include <string>

#include "bridge/Text.h"

/// The boxes that the host draws over the game, apart from alerts (see AlertView.h).
namespace wrapper {

/// Asks whether to end the program; a yes arrives as the exit native.
void queryExitGame();
/// Asks whether to leave the running game.
void showGameLayerExitConfirm();

/// The spinner that covers the screen while textures reload.
void showLoadingAnimation();
void hideLoadingAnimation();

/// The indicator that shows while the game waits for the network.
void showWaittingDialog();
void removeWaittingDialog();

/// The host's text-input box. The process has one, and it remembers the handler of the last `show`.
class InputDialog {
public:
    using Handler = std::function<void(const std::string& text)>;

    static InputDialog* sharedDialog();

    void show(Text title, Text text, Handler handler);
    void confirm(const std::string& text);

private:
    Handler handler_;
};

}  // namespace wrapper

/// The text field of other platforms; this edition has none.
class parseObjc {
public:
    static void addTextField(wrapper::Text title, const wrapper::InputDialog::Handler& handler) {}
};
