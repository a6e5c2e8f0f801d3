#pragma once

#include <chrono>
#include <filesystem>

#include "host/JavaSide.h"
#include "host/dialogs/DialogView.h"

namespace host {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Drives the game through its exported natives, in the order that it relies on: launch, frames, input, lifecycle
/// and shutdown. Before the launch and after the shutdown it sends nothing.
class Activity {
public:
    /// Tells the engine its folders and the language.
    Activity(JavaSide& java, const std::filesystem::path& assetFolder);

    /// The "assets" folder beside the running program.
    static std::filesystem::path findAssetFolder();

    void launch();
    bool isRunning() const { return state_ == State::Foreground || state_ == State::Background; }
    bool isInBackground() const { return state_ == State::Background; }

    /// Delivers the host's answers, then lets the game's time pass or its textures reload.
    void update(float dt);
    /// The time between frames that the game asks for.
    std::chrono::nanoseconds getFrameInterval();
    /// Draws the game and the dialogs into the current context.
    void draw();
    /// The GL context is a new one: the next updates reload the textures.
    void contextWasRecreated();

    /// A `RemoteKey`.
    void pressRemoteKey(int code);
    /// A `PadEvent`.
    void sendPadEvent(int type, float x = 0, float y = 0);
    void pressDeviceBack();
    /// True when something on the screen has taken the touch for itself.
    bool touch(TouchPhase phase, float x, float y);

    void enterBackground();
    void enterForeground();
    /// Saves and ends the game. False when the store could not be written.
    bool shutDown();

    JavaSide& getJava() { return java_; }
    DialogView& getDialogView() { return dialogView_; }

private:
    enum class State { Created, Foreground, Background, Ended };

    bool takesInput() const { return state_ == State::Foreground && !java_.isLoading(); }
    void createSurface();

    JavaSide& java_;
    JavaVm& vm_;
    DialogView dialogView_;
    State state_ = State::Created;
};

}  // namespace host
