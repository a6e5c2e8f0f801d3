#include "bridge/Dialogs.h"

#include "bridge/Java.h"

namespace wrapper {

void queryExitGame() {
    java::call("queryExitGame");
}

void showGameLayerExitConfirm() {
    java::call("showGameLayerExitConfirm");
}

void showLoadingAnimation() {
    java::call("showLoadingAnimation");
}

void hideLoadingAnimation() {
    java::call("hideLoadingAnimation");
}

void showWaittingDialog() {
    java::call("showWaitingDialog");
}

void removeWaittingDialog() {
    java::call("removeWaitingDialog");
}

InputDialog* InputDialog::sharedDialog() {
    static InputDialog dialog;
    return &dialog;
}

void InputDialog::show(Text title, Text text, Handler handler) {
    handler_ = std::move(handler);
    java::call("showInputDialog", title, text);
}

void InputDialog::confirm(const std::string& text) {
    // A copy, because the handler may show the next dialog.
    if (const Handler handler = handler_) handler(text);
}

}  // namespace wrapper
