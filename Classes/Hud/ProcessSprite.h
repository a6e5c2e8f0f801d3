#pragma once

#include "SharedClasses/Hud/ProcessSpriteBase.h"

/// This edition's value bar.
class ProcessSprite : public ProcessSpriteBase {
public:
    static ProcessSprite* create() { return engine::make<ProcessSprite>(); }
    static ProcessSprite* processWithTexture(engine::Texture* texture);
};

/// A bar of one full energy gauge that empties over a cooldown.
class CooldownBar : public ProcessSprite {
public:
    /// Fills the bar and starts the cooldown.
    void reflesh();
    void update(float dt) override;

    float getCooldown() const { return cooldown_; }
    void setCooldown(float seconds) { cooldown_ = seconds; }

private:
    float cooldown_ = 0;
    float elapsed_ = 0;
};
