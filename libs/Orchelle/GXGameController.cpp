/*
 * Keeps the installed controller and its current scene. Install a controller before calling
 * sharedGame, and set a scene before run, which otherwise does nothing.
 */
#include "libs/Orchelle/GXGameController.h"

#include "engine/Engine.h"
#include "libs/Orchelle/GXScene.h"

namespace {

GXGameController* installed = nullptr;

}  // namespace

GXGameController::GXGameController() = default;
GXGameController::~GXGameController() = default;

GXGameController* GXGameController::sharedGame() {
    ENGINE_ASSERT(installed != nullptr);
    return installed;
}

void GXGameController::setSharedGame(GXGameController* controller) {
    // Without this check, installing the same controller again would release the one still in use.
    if (controller == installed) return;
    if (GXGameController* previous = std::exchange(installed, controller)) previous->release();
}

bool GXGameController::hasSharedGame() {
    return installed != nullptr;
}

GXScene* GXGameController::getCurScene() const {
    return curScene_;
}

void GXGameController::setCurScene(GXScene* scene) {
    if (scene == curScene_) return;
    // The old scene cleans up while it is still referenced; the assignment below may destroy it.
    // The check above keeps the current scene from being cleaned when it is set again.
    if (curScene_) curScene_->cleanResources();
    curScene_ = scene;
}

void GXGameController::run() {
    if (curScene_) engine::Director::shared().replaceScene(curScene_->getScene());
}
