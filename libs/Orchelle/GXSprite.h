#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "libs/Orchelle/SpriteData.h"

namespace engine {
class Sprite;
class SpriteBatch;
}  // namespace engine

/// Plays a ".sprite" animation. The parts of the current frame are children of one empty carrier sprite, which sits in
/// a batch node of the scene. Steps follow the wall clock, at most one per update. Every actor owns one.
class GXSprite : public engine::Object {
public:
    GXSprite();
    ~GXSprite() override;

    /// An autoreleased sprite of the animation `name` (no extension); null when its file is missing or damaged.
    static GXSprite* create(const std::string& name);
    bool initWithFile(const std::string& name);

    /// Makes a new carrier in the batch node, whose texture the modules are cut from.
    void setSpriteBN(engine::SpriteBatch* batchNode);
    /// Starts or stops the per-frame update; on starting, the step that is showing runs its full time again.
    void setUpdatebySelf(bool on);
    bool getUpdatebySelf() const { return selfUpdating_; }
    void update(float dt) override;

    /// Restarts an action without showing it yet; an index out of range is ignored.
    void setAction(int index);
    int getAction() const { return action_; }
    int getActionCount() const;
    /// Shows a step of the current action.
    void setFrame(int step);
    int getSequenceIndex() const { return stepIndex_; }
    /// The frame index of the current step.
    int getSequenceFrame() const;
    /// Shows the first picture of the current action.
    void resetFrame();
    /// The handler runs when an action that does not loop shows its last step. It stays until it is replaced and keeps
    /// nothing alive, so it should only capture the sprite's owner.
    void setActionDidStopSelector(std::function<void()> handler) { stopHandler_ = std::move(handler); }
    /// Ends a tint.
    void resetState();

    /// The carrier; null before setSpriteBN.
    engine::Sprite* getSprite() const;
    void setPosition(engine::Point position);
    engine::Point getPosition() const;
    void setRotation(float degrees);
    /// The rotation in counter-clockwise radians.
    float getCurRotation() const { return curRotation_; }
    void setCurRotation(float radians);
    /// A square that holds the sprite at any rotation.
    engine::Size getSize() const { return size_; }
    void setSize(engine::Size size) { size_ = size; }
    /// A disabled sprite plays on, fully transparent from its next step.
    bool getIsEnabled() const { return isEnabled_; }
    void setIsEnabled(bool enabled) { isEnabled_ = enabled; }

    int referencePointCount() const;
    /// A point of the current frame, neither moved nor turned; (0, 0) when there is no such point.
    engine::Point referencePoint(int index) const;
    int getCollidesCount() const;
    engine::Rect getSdRectData(int frameIndex, int boxIndex) const;
    /// The module of the first part of the current action's first picture.
    engine::Rect getSpriteTileRect() const;

    /// Boxes collide as the circles through their corners; scale plays no part.
    bool collidesWith(const GXSprite* other) const { return collideIndexWith(other) >= 0; }
    /// The index of the first box of the *other* sprite that is hit, or -1.
    int collideIndexWith(const GXSprite* other) const;
    bool collidesWithRect(const engine::Rect& rect, int boxIndex) const;

    /// Pulses from white to the colour and back, `times` times over the duration. Ignored while a tint runs.
    void runTintToAction(engine::Color colour, float duration, int times);
    void runBlinkAction(engine::Color colour, float duration, int times);
    void runBlinkWithInterval(engine::Color colour, float plainTime, float colourTime, int count);

private:
    enum class Placement { kPlain, kPixelAligned };

    const SpriteData::Frame& frameOfStep(int step) const;
    const SpriteData::Collision* currentCollision() const;
    engine::Point placeInBatch(engine::Point local) const;
    void providePartSprites(std::size_t count);
    void buildParts(int step, Placement placement);
    void updateColour(float dt);
    float effectPhase() const;
    void stepBlink();
    void stepIntervalBlink();
    void stepTint();

    engine::Ref<SpriteData> data_;
    engine::Ref<engine::SpriteBatch> batchNode_;
    engine::Ref<engine::Sprite> carrier_;
    std::vector<engine::Ref<engine::Sprite>> partSprites_;  ///< Reused from step to step; spare ones are hidden.
    float curRotation_ = 0;
    engine::Point rotor_{1, 0};  ///< The cosine and sine of curRotation_, which every hit test needs.
    engine::Size size_;
    engine::Size partOffset_;
    bool isEnabled_ = true;

    int action_ = 0;
    int stepIndex_ = 0;
    double clockStart_ = 0;
    bool clockStarted_ = false;
    bool actionEnded_ = false;
    bool selfUpdating_ = false;
    std::function<void()> stopHandler_;

    engine::Color currentColour_;
    engine::Color blinkColour_;
    engine::Color tintColour_;
    bool tintOn_ = false;
    bool blinkOn_ = false;
    bool effectRestart_ = false;
    float effectDuration_ = 0;
    float effectElapsed_ = 0;
    int effectTimes_ = 0;

    struct IntervalBlink {
        bool on = false;
        float plainTime = 0;
        float colourTime = 0;
        int count = 0;
        float elapsed = 0;
        int done = 0;
    } intervalBlink_;
};
