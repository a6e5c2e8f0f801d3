/*
 * Plays frames by copying each one's look onto a single child sprite; the frames themselves are
 * only kept as sources. index_ is the frame to show next, so the end of the list is noticed one
 * delay after the last frame appeared. With no usable frame there is neither a child nor a
 * scheduled update.
 */
#include "SharedClasses/Shell/CSpriteAnimationLayer.h"

using namespace engine;

CSpriteAnimationLayer::CSpriteAnimationLayer(const Frames& frames, float delay) : delay_(delay) {
    for (Sprite* frame : frames) {
        if (frame) frames_.emplace_back(frame);
    }
    if (frames_.empty()) return;
    shown_ = Sprite::create();
    addChild(shown_);
    showNextFrame();
    scheduleUpdate();
}

CSpriteAnimationLayer* CSpriteAnimationLayer::create(const Frames& frames, float delay) {
    return autoreleased(new CSpriteAnimationLayer(frames, delay));
}

void CSpriteAnimationLayer::setEndNum(int loops) {
    forever_ = false;
    endNum_ = loops;
}

// Changes the stored frames, so the colour shows from the next frame change on.
void CSpriteAnimationLayer::setArrayColor(Color4 colour) {
    for (const auto& frame : frames_) {
        frame->setColor(colour.rgb());
        frame->setOpacity(colour.a);
    }
}

void CSpriteAnimationLayer::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ < delay_ || frames_.empty()) return;
    elapsed_ = 0;

    if (index_ >= frames_.size()) {
        // After setEndNum(2) the first wrap finds 2 and goes on, the second finds 1 and ends, so
        // two loops are played.
        if (!forever_ && endNum_-- <= 1) {
            shown_->setVisible(false);
            unscheduleUpdate();
            removeFromParent();
            // The removal may have destroyed the layer, so no member may be touched after it.
            return;
        }
        index_ = 0;
        ++loopNum_;
    }
    showNextFrame();
}

void CSpriteAnimationLayer::showNextFrame() {
    const Sprite& frame = *frames_[index_++];
    shown_->setTexture(frame.getTexture());
    shown_->setTextureRect(frame.getTextureRect());
    shown_->setOpacity(frame.getOpacity());
    shown_->setPosition(frame.getPosition());
    shown_->setColor(frame.getColor());
    shown_->setScaleX(frame.getScaleX());
    shown_->setScaleY(frame.getScaleY());
    shown_->setAnchorPoint(frame.getAnchorPoint());
    shown_->setBlend(frame.getBlend());
}
