#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a part of a sprite's picture, by percent. Anchored at its centre.
class ProgressTimer : public Node {
public:
    enum class Type {
        /// A sector that grows from twelve o'clock.
        Clockwise,
        CounterClockwise,
        /// A bar.
        LeftToRight,
        BottomToTop,
    };

    /// Null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);

    Sprite* getSprite() const { return sprite_; }
    void setType(Type type) { type_ = type; }
    /// Clamped to 0 to 100.
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }

    void draw(const Transform& world) override;

private:
    Ref<Sprite> sprite_;
    Type type_ = Type::Clockwise;
    float percent_ = 0;
};

}  // namespace engine
