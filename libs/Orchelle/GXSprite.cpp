/*
 * Plays animations by assembling each frame from part sprites that sit under one carrier sprite in
 * a batch node. initWithFile fetches the sprite data, and setSpriteBN must follow it to create the
 * carrier, without which nothing is drawn or collides. After that update times the steps of the
 * current action and has buildParts lay out each new one. Collision queries read the data of the
 * current step, and the colour effects set one shared colour that buildParts gives to the parts.
 */
#include "libs/Orchelle/GXSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"

using namespace engine;

namespace {

/// Room around the largest module, so that the sprite fits its square at any rotation.
constexpr float kSquareFactor = 1.5f;

template <typename List>
bool inRange(int index, const List& list) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

Color blendColours(Color from, Color to, float amount) {
    // The channels are taken as int so that b - a may be negative. From 255 to 0 at 0.5 gives
    // 127.5, cut to 127; amount has to stay within 0 to 1 for the result to fit.
    const auto channel = [amount](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * amount); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace

GXSprite::GXSprite() = default;
GXSprite::~GXSprite() = default;

GXSprite* GXSprite::create(const std::string& name) {
    auto* sprite = autoreleased(new GXSprite);
    return sprite->initWithFile(name) ? sprite : nullptr;
}

bool GXSprite::initWithFile(const std::string& name) {
    setUpdatebySelf(false);
    action_ = 0;
    stepIndex_ = 0;
    actionEnded_ = false;
    batchNode_ = nullptr;
    carrier_ = nullptr;
    partSprites_.clear();
    isEnabled_ = true;
    partOffset_ = {};
    data_ = SpriteData::fromCache(name);
    return data_ != nullptr;
}

void GXSprite::setSpriteBN(SpriteBatch* batchNode) {
    if (!data_) return;
    batchNode_ = batchNode;
    if (batchNode) {
        // The carrier and the parts use the old batch node's texture, so a change of node replaces
        // them all.
        if (carrier_) carrier_->removeFromParent();
        partSprites_.clear();
        carrier_ = Sprite::createWithTexture(batchNode->getTexture(), Rect());
        batchNode->addChild(carrier_);
        buildParts(stepIndex_, Placement::kPixelAligned);
    }

    // The size is a square taken from the longest module side in the current step: modules of 20
    // by 10 and 16 by 30 give 30 * 1.5, so 45 by 45. Part scales are not counted.
    float largest = 0;
    for (const SpriteData::Part& part : frameOfStep(stepIndex_).parts) {
        const Size module = data_->getModules()[part.module].size;
        largest = std::max({largest, module.width, module.height});
    }
    size_ = {largest * kSquareFactor, largest * kSquareFactor};
}

// Playback

void GXSprite::setUpdatebySelf(bool on) {
    if (on == selfUpdating_) return;
    selfUpdating_ = on;
    if (on) {
        // Time that passed before self-updating was turned on must not count towards the current
        // step.
        clockStart_ = wallClock();
        scheduleUpdate();
    } else {
        unscheduleAll();
    }
}

void GXSprite::update(float dt) {
    if (!data_) return;
    const double now = wallClock();
    // setAction clears the flag, so the first step is timed from the first update after it, not
    // from the moment the action was chosen.
    if (!clockStarted_) {
        clockStart_ = now;
        clockStarted_ = true;
    }
    // Runs before the early return below, so colour effects go on between steps and after the
    // action has ended.
    updateColour(dt);

    // The clock counts whole microseconds; rounding to them keeps a step of exactly its duration from running long.
    const SpriteData::Action& action = data_->getActions()[action_];
    const double elapsedMicros = std::round((now - clockStart_) * 1e6);
    // A step of 100 ms is due at 100000 microseconds; 0.0999999 s rounds up to that. Negative time
    // means the wall clock was set back, and stepping at once avoids waiting for it to catch up.
    const bool due = elapsedMicros >= action.steps[stepIndex_].durationMs * 1000.0 || elapsedMicros < 0;
    if (!due || actionEnded_) return;

    const int stepCount = static_cast<int>(action.steps.size());
    stepIndex_ = (stepIndex_ + 1) % stepCount;
    // Restarts from now, so a long pause moves the animation on by one step instead of racing
    // through those missed.
    clockStart_ = now;
    buildParts(stepIndex_, Placement::kPixelAligned);

    // A non-looping action ends on reaching its last step, not after showing it for its duration:
    // with three steps, the handler runs when the index becomes 2.
    if (!action.loop && stepIndex_ + 1 == stepCount) {
        // Set before the handler runs, since the handler may call setAction, which clears the flag
        // for the new action.
        actionEnded_ = true;
        // A copy, because the handler may put another in its own place.
        if (const auto handler = stopHandler_) handler();
    }
}

void GXSprite::setAction(int index) {
    // Without data the count is 0, so each index is refused. A valid one resets the playback state
    // but does not rebuild the parts; the picture stays until the next step or setFrame.
    if (index < 0 || index >= getActionCount()) return;
    action_ = index;
    stepIndex_ = 0;
    clockStarted_ = false;
    actionEnded_ = false;
}

int GXSprite::getActionCount() const {
    return data_ ? static_cast<int>(data_->getActions().size()) : 0;
}

void GXSprite::setFrame(int step) {
    if (!data_ || !inRange(step, data_->getActions()[action_].steps)) return;
    // The clock is not restarted, so time already spent counts towards the new step's duration.
    stepIndex_ = step;
    buildParts(step, Placement::kPixelAligned);
}

int GXSprite::getSequenceFrame() const {
    // Answers the index into the data's frames, not the step's place in the action.
    return data_ ? data_->getActions()[action_].steps[stepIndex_].frame : 0;
}

void GXSprite::resetFrame() {
    // Draws step 0 without the pixel alignment or partOffset_, and leaves stepIndex_ as it was, so
    // playback goes on from there.
    buildParts(0, Placement::kPlain);
}

const SpriteData::Frame& GXSprite::frameOfStep(int step) const {
    // Lets callers read parts, points and collision by reference even without data. The step
    // itself is not checked here and must be valid for the current action.
    static const SpriteData::Frame kEmptyFrame;
    return data_ ? data_->getFrames()[data_->getActions()[action_].steps[step].frame] : kEmptyFrame;
}

void GXSprite::providePartSprites(std::size_t count) {
    // The carrier holds the parts and nothing else.
    if (carrier_->getChildren().size() != partSprites_.size()) {
        carrier_->removeAllChildren();
        partSprites_.clear();
    }
    while (partSprites_.size() < count) {
        partSprites_.emplace_back(Sprite::createWithTexture(batchNode_->getTexture(), Rect()));
        carrier_->addChild(partSprites_.back());
    }
    // Surplus parts are hidden and kept for reuse: going from a frame of five parts to one of
    // three hides the last two.
    for (std::size_t i = 0; i < partSprites_.size(); ++i) {
        partSprites_[i]->setVisible(i < count);
    }
}

void GXSprite::buildParts(int step, Placement placement) {
    // A pooled actor is given its action before it rejoins the scene, and must not show its last life's picture.
    if (!batchNode_ || !carrier_) return;
    const std::vector<SpriteData::Part>& parts = frameOfStep(step).parts;
    providePartSprites(parts.size());

    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SpriteData::Part& part = parts[i];
        const Rect& module = data_->getModules()[part.module];
        Point position = part.position;
        if (placement == Placement::kPixelAligned) {
            // A module of odd size moves by half a point, so that its edges fall on whole pixels.
            const Point half = module.size.center();
            // A module 5 wide has its centre at 2.5, so x moves by +0.5; a height of 5 moves y by
            // 2 - 2.5 = -0.5. Even sizes add nothing.
            position.x += half.x - std::trunc(half.x) + partOffset_.width;
            position.y += std::trunc(half.y) - half.y + partOffset_.height;
        }

        Sprite& sprite = *partSprites_[i];
        sprite.setTextureRect(module);
        sprite.setScaleX(part.scaleX);
        sprite.setScaleY(part.scaleY);
        sprite.setFlipX(part.flipX);
        sprite.setFlipY(part.flipY);
        // The colour and the enabled state are read only while parts are being built, so a change
        // to either shows at the next build.
        sprite.setColor(currentColour_);
        sprite.setOpacity(isEnabled_ ? part.alpha : 0);
        sprite.setAnchorPoint(part.anchor);
        sprite.setPosition(position);
        sprite.setRotation(part.rotation);
    }
}

// Placement

Sprite* GXSprite::getSprite() const {
    return carrier_;
}

void GXSprite::setPosition(Point position) {
    if (carrier_) carrier_->setPosition(position);
}

Point GXSprite::getPosition() const {
    return carrier_ ? carrier_->getPosition() : Point();
}

void GXSprite::setRotation(float degrees) {
    if (carrier_) carrier_->setRotation(degrees);
    // The collision maths uses radians of the opposite sign to the carrier's degrees: 90 becomes
    // about -1.571.
    setCurRotation(static_cast<float>(-degrees * std::numbers::pi / 180));
}

void GXSprite::setCurRotation(float radians) {
    if (radians == curRotation_) return;
    curRotation_ = radians;
    // Keeps the direction ready for placeInBatch, which runs for each circle tested. Calling
    // setCurRotation alone turns the collision circles but not the carrier.
    rotor_ = Point::fromAngle(radians);
}

// Frame data

int GXSprite::referencePointCount() const {
    return static_cast<int>(frameOfStep(stepIndex_).referencePoints.size());
}

Point GXSprite::referencePoint(int index) const {
    const std::vector<Point>& points = frameOfStep(stepIndex_).referencePoints;
    return inRange(index, points) ? points[index] : Point();
}

const SpriteData::Collision* GXSprite::currentCollision() const {
    // Null means that the frame has no collision data. The pointer leads into data_, so it must
    // not be kept beyond it.
    const auto& collision = frameOfStep(stepIndex_).collision;
    return collision ? &*collision : nullptr;
}

int GXSprite::getCollidesCount() const {
    const SpriteData::Collision* collision = currentCollision();
    return collision ? static_cast<int>(collision->boxes.size()) : 0;
}

Rect GXSprite::getSdRectData(int frameIndex, int boxIndex) const {
    // frameIndex counts the data's frames, not the steps of an action. A bad index or a frame
    // without collision data gives an empty rectangle.
    if (!data_ || !inRange(frameIndex, data_->getFrames())) return {};
    const auto& collision = data_->getFrames()[frameIndex].collision;
    return collision && inRange(boxIndex, collision->boxes) ? collision->boxes[boxIndex] : Rect();
}

Rect GXSprite::getSpriteTileRect() const {
    // Uses step 0 of the current action, whichever step is showing, and answers the first part's
    // area in the texture.
    const std::vector<SpriteData::Part>& parts = frameOfStep(0).parts;
    return parts.empty() ? Rect() : data_->getModules()[parts.front().module];
}

// Collision

Point GXSprite::placeInBatch(Point local) const {
    // Turns the point by rotor_ and then moves it by the carrier's position; the caller must have
    // checked the carrier. With rotor_ (0, -1) and the carrier at (100, 50), the point (10, 0)
    // lands on (100, 40).
    const Point turned{local.x * rotor_.x - local.y * rotor_.y, local.x * rotor_.y + local.y * rotor_.x};
    return turned + carrier_->getPosition();
}

int GXSprite::collideIndexWith(const GXSprite* other) const {
    // The answer is the index of the other sprite's circle, and -1 means no hit. Both carriers'
    // parents need the same coordinate space, because positions are compared as they stand.
    if (!other || !carrier_ || !other->carrier_ || !carrier_->isVisible() || !other->carrier_->isVisible()) return -1;
    const SpriteData::Collision* own = currentCollision();
    const SpriteData::Collision* theirs = other->currentCollision();
    if (!own || !theirs) return -1;

    for (const SpriteData::Circle& circle : own->circles) {
        const Point centre = placeInBatch(circle.centre);
        for (std::size_t j = 0; j < theirs->circles.size(); ++j) {
            const SpriteData::Circle& target = theirs->circles[j];
            // Touching counts as a hit: radii 5 and 7 meet at a distance of 12. The first match in
            // the order of this sprite's circles decides the index.
            if (centre.distanceTo(other->placeInBatch(target.centre)) <= circle.radius + target.radius) {
                return static_cast<int>(j);
            }
        }
    }
    return -1;
}

bool GXSprite::collidesWithRect(const Rect& rect, int boxIndex) const {
    const SpriteData::Collision* collision = currentCollision();
    if (!carrier_ || !collision || !inRange(boxIndex, collision->boxes)) return false;
    const Rect& box = collision->boxes[boxIndex];
    // The box moves with the carrier but does not turn with it, unlike the circles.
    return Rect(box.origin + getPosition(), box.size).intersects(rect);
}

// Colour effects. They only choose currentColour_, which the parts take at the next step.

void GXSprite::runTintToAction(Color colour, float duration, int times) {
    // A running tint is left to finish, whereas a new blink replaces the one in progress.
    if (tintOn_) return;
    tintColour_ = colour;
    effectDuration_ = duration;
    effectTimes_ = times;
    effectElapsed_ = 0;
    effectRestart_ = true;
    tintOn_ = true;
}

void GXSprite::runBlinkAction(Color colour, float duration, int times) {
    blinkColour_ = colour;
    effectDuration_ = duration;
    effectTimes_ = times;
    effectElapsed_ = 0;
    effectRestart_ = true;
    blinkOn_ = true;
}

void GXSprite::runBlinkWithInterval(Color colour, float plainTime, float colourTime, int count) {
    // Assigning the whole struct also starts the elapsed time and the finished count afresh.
    intervalBlink_ = {.on = true, .plainTime = plainTime, .colourTime = colourTime, .count = count};
    blinkColour_ = colour;
}

void GXSprite::resetState() {
    tintOn_ = false;
    effectElapsed_ = 0;
    effectDuration_ = 0;
    tintColour_ = kWhite;
    currentColour_ = kWhite;
}

void GXSprite::updateColour(float dt) {
    if (blinkOn_) {
        // The first update after a start counts as time 0, so that frame's dt is not charged to
        // the blink.
        effectElapsed_ = std::exchange(effectRestart_, false) ? 0 : effectElapsed_ + dt;
        stepBlink();
    }
    if (intervalBlink_.on) {
        intervalBlink_.elapsed += dt;
        stepIntervalBlink();
    }
    // The tint comes last, so while it runs its colour replaces what a blink chose in the same
    // update.
    if (tintOn_) {
        effectElapsed_ += dt;
        stepTint();
    }
}

/// How far the running blink or pulse is, from 0 to 1.
float GXSprite::effectPhase() const {
    if (effectTimes_ <= 0) return 0;
    // With a duration of 2 s and 4 times, the period is 0.25 of the whole. At 0.75 s the progress
    // is 0.375, which is 0.125 into the second period, so the phase is 0.5.
    const float period = 1.0f / effectTimes_;
    return std::fmod(effectElapsed_ / effectDuration_, period) / period;
}

void GXSprite::stepBlink() {
    if (!carrier_) return;
    // Checked before effectPhase is called, which also keeps a duration of 0 from being divided
    // by.
    if (effectElapsed_ >= effectDuration_) {
        blinkOn_ = false;
        effectElapsed_ = 0;
        effectDuration_ = 0;
        currentColour_ = kWhite;
        return;
    }
    // Each period shows white in its first half and the blink colour in its second.
    currentColour_ = effectPhase() >= 0.5f ? blinkColour_ : kWhite;
}

void GXSprite::stepIntervalBlink() {
    IntervalBlink& blink = intervalBlink_;
    currentColour_ = blink.elapsed < blink.plainTime ? kWhite : blinkColour_;
    // With 0.2 s plain and 0.1 s coloured, a cycle ends at the first update from 0.3 s on. The
    // excess is dropped, so cycles last whole frames.
    if (blink.elapsed >= blink.plainTime + blink.colourTime) {
        blink.elapsed = 0;
        ++blink.done;
    }
    // A count of 0 or less stops the blink at its first update.
    if (blink.done >= blink.count) {
        blink.on = false;
        currentColour_ = kWhite;
    }
}

void GXSprite::stepTint() {
    if (!carrier_) return;
    if (effectElapsed_ >= effectDuration_) {
        tintOn_ = false;
        effectElapsed_ = 0;
        effectDuration_ = 0;
        tintColour_ = kWhite;
        return;
    }
    // Runs from 0 to 2 in each period: at 0.5 the colour is halfway to the tint, at 1 it is the
    // full tint, and at 1.5 it is halfway back to white.
    const float halves = effectPhase() * 2;
    currentColour_ =
        halves < 1 ? blendColours(kWhite, tintColour_, halves) : blendColours(tintColour_, kWhite, halves - 1);
}
