/*
 * Registers the sprite for touches while it is both enabled and running. The flag records the
 * wish, and onEnter, onExit and setIsTouchEnabled turn it into a registration with the shared
 * Input.
 */
#include "libs/Orchelle/GXActorSprite.h"

#include "libs/Orchelle/CCDrawBatchNode.h"

using namespace engine;

GXActorSprite* GXActorSprite::create(const std::string& file) {
    auto* sprite = autoreleased(new GXActorSprite);
    // The sprite is autoreleased before it is initialised, so a failed one is still freed by the
    // pool.
    return sprite->initWithFile(file) ? sprite : nullptr;
}

GXActorSprite* GXActorSprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = autoreleased(new GXActorSprite);
    return sprite->initWithFrame(frame) ? sprite : nullptr;
}

void GXActorSprite::setIsTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled_) return;
    isTouchEnabled_ = enabled;
    // A sprite that is not running just keeps the flag; onEnter registers it later. Registering
    // here as well would do it twice.
    if (isRunning()) listenToTouches(enabled);
}

void GXActorSprite::onEnter() {
    if (isTouchEnabled_) listenToTouches(true);
    Sprite::onEnter();
}

void GXActorSprite::onExit() {
    // Unregisters on leaving, so that Input does not go on calling a sprite that is off the scene.
    if (isTouchEnabled_) listenToTouches(false);
    Sprite::onExit();
}

void GXActorSprite::listenToTouches(bool listen) {
    if (listen) {
        Input::shared().addTargeted(this, 0, true);
    } else {
        Input::shared().remove(this);
    }
}

bool GXActorSprite::ccTouchBegan(const Touch& touch) {
    // The test is made in the sprite's own space, so its rotation and scale count. With a content
    // size of 40 by 20, a local point of (10, 5) hits and (50, 5) misses.
    if (!Rect({}, getContentSize()).contains(convertToNodeSpace(touch.location))) return false;
    isSelected_ = true;
    return true;
}

void GXActorSprite::drawBoundingBox() const {
    // The bounding box is in the parent's space, hence the parent's transform and not the sprite's
    // own.
    drawOutline(getBoundingBox(), getParent() ? getParent()->getWorldTransform() : Transform());
}
