/*
 * Drives two effects on the picture from one program-wide node, a camera shake and a white flash.
 * Each start method stores its settings and raises a flag, and updateCameraAnimation() acts on
 * those flags frame by frame. The shake is ended by a delayed action on this node, while the flash
 * ends itself once its opacity is nearly spent. The reset methods lower the flags again, and the
 * end of a shake is passed on to the delegate scene.
 */
#include "SharedClasses/Play/CameraAnimation.h"

#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

CameraAnimation* sharedCamera = nullptr;

}  // namespace

CameraAnimation* CameraAnimation::sharedCameraAnimation() {
    if (!sharedCamera) {
        sharedCamera = new CameraAnimation;
        sharedCamera->initStatus();
    }
    return sharedCamera;
}

void CameraAnimation::purgeCameraAnimation() {
    // The shared pointer is cleared before the release, so the next call of
    // sharedCameraAnimation() builds a new instance.
    if (sharedCamera) std::exchange(sharedCamera, nullptr)->release();
}

void CameraAnimation::forgetDelegate(const GameSceneBase* scene) {
    // A newer scene may already be the delegate, so only the scene that is leaving is forgotten.
    if (sharedCamera && sharedCamera->delegate_ == scene) sharedCamera->delegate_ = nullptr;
}

void CameraAnimation::initStatus() {
    flash_ = LayerColor::create({255, 255, 255, 0});
    resetData();
    // It never joins a scene, and has to run its actions all the same.
    resume();
}

void CameraAnimation::startCameraAnimation(int radius, float frequency, float duration) {
    isShaking_ = true;
    radius_ = radius;
    frequency_ = frequency;
    duration_ = duration;
    runAction(act::sequence(act::delay(duration), act::call(nullptr, [this] { resetCameraData(); })));
}

void CameraAnimation::updateCameraAnimation(float dt) {
    if (isShaking_) shake(dt);
    if (!isFlashing_) return;
    const int opacity = flash_->getOpacity() - fadeSpeed_;
    // This stops one step before the subtraction could go below zero. At speed 100 the opacity
    // goes from 255 to 155, and the next result, 55, ends the flash.
    if (opacity <= fadeSpeed_) {
        endFullScreen();
    } else {
        flash_->setOpacity(static_cast<std::uint8_t>(opacity));
    }
}

void CameraAnimation::shake(float dt) {
    sinceJolt_ += dt;
    Node* root = stage::root();
    // The radius check also guards the remainders below against division by zero. A radius of 5
    // gives offsets from 0 to 4.
    if (sinceJolt_ <= frequency_ || radius_ <= 0 || !root) return;
    sinceJolt_ = 0;
    const auto x = static_cast<float>(random48() % radius_);
    const auto y = static_cast<float>(random48() % radius_);
    // Eye and target move by the same offset, so the picture shifts without tilting.
    root->setCamera({x, y, 1}, {x, y, 0});
}

void CameraAnimation::resetCameraData() {
    isShaking_ = false;
    radius_ = 0;
    sinceJolt_ = 0;
    frequency_ = 0;
    duration_ = 0;
    if (Node* root = stage::root()) root->resetCamera();
    if (delegate_) delegate_->resetCameraData();
}

void CameraAnimation::startFullScreen(int speed) {
    constexpr int kOpaque = 255;
    constexpr int kFlashZ = 100;
    Node* root = stage::root();
    if (speed > kOpaque || !root) return;
    root->addChild(flash_, kFlashZ);
    flash_->setOpacity(kOpaque);
    fadeSpeed_ = speed;
    isFlashing_ = true;
}

void CameraAnimation::resetScreenData() {
    isFlashing_ = false;
    fadeSpeed_ = 0;
    flash_->setOpacity(0);
    flash_->removeFromParent();
}

void CameraAnimation::resetData() {
    resetCameraData();
    resetScreenData();
}
