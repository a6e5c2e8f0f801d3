#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// Shows a list of sprites one after the other, each with its own place, colour and blend. It loops until its owner
/// removes it, or removes itself after the loops given to setEndNum.
class CSpriteAnimationLayer : public engine::Layer {
public:
    using Frames = std::vector<engine::Sprite*>;

    /// `delay` is in seconds a frame. Null frames are left out.
    CSpriteAnimationLayer(const Frames& frames, float delay);
    /// Autoreleased.
    static CSpriteAnimationLayer* create(const Frames& frames, float delay);

    /// At least one loop is played.
    void setEndNum(int loops);
    /// Colours every frame; the alpha is its opacity.
    void setArrayColor(engine::Color4 colour);

    float getDelay() const { return delay_; }
    void setDelay(float delay) { delay_ = delay; }
    /// The loops completed so far.
    int getLoopNum() const { return loopNum_; }
    void setLoopNum(int loops) { loopNum_ = loops; }

    void update(float dt) override;

private:
    void showNextFrame();

    std::vector<engine::Ref<engine::Sprite>> frames_;
    engine::Ref<engine::Sprite> shown_;
    std::size_t index_ = 0;
    int loopNum_ = 0;
    int endNum_ = 0;
    bool forever_ = true;
    float delay_ = 0;
    float elapsed_ = 0;
};
