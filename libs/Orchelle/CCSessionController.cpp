#include "libs/Orchelle/CCSessionController.h"

bool CCSessionController::init() {
    started_ = false;
    return true;
}

bool CCSessionController::initWithDelegate(CCSesstionControllerDelegate* delegate, GXScene* scene) {
    if (!init()) return false;
    delegate_ = delegate;
    scene_ = scene;
    return true;
}

void CCSessionController::startSession() {
    if (started_) return;
    willStart();
    started_ = true;
    didStart();
}

void CCSessionController::endSession() {
    if (!started_) return;
    willEnd();
    started_ = false;
    didEnd();
}

void CCSessionController::willStart() {
    if (delegate_) delegate_->sessionWillStart(this);
}

void CCSessionController::didStart() {
    if (delegate_) delegate_->sessionDidStart(this);
}

void CCSessionController::willEnd() {
    if (delegate_) delegate_->sessionWillEnd(this);
}

void CCSessionController::didEnd() {
    if (delegate_) delegate_->sessionDidEnd(this);
}
