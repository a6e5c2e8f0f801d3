#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A bar that shows the left part of a sprite's picture, by percent. Anchored at its centre.
class ProgressTimer : public Node {
public:
    /// Null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);

    /// Clamped to 0 to 100.
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }

    void draw(const Transform& world) override;

private:
    Ref<Sprite> sprite_;
    float percent_ = 0;
};

}  // namespace engine
