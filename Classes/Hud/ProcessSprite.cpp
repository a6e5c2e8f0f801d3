/*
 * Drains a bar from a full gauge to zero, with the frame update running from reflesh() until the
 * cooldown is over.
 */
#include "Classes/Hud/ProcessSprite.h"

#include <algorithm>

#include "Classes/Data/GameSetting.h"

ProcessSprite* ProcessSprite::processWithTexture(engine::Texture* texture) {
    ProcessSprite* sprite = create();
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

void CooldownBar::reflesh() {
    elapsed_ = 0;
    setBloodValue(GameSetting::sharedGameSetting()->getNormalCoinCount());
    scheduleUpdate();
}

void CooldownBar::update(float dt) {
    elapsed_ = std::min(elapsed_ + dt, cooldown_);
    // Also catches a cooldown of zero, which is thus not divided by below.
    if (elapsed_ >= cooldown_) {
        setBloodValue(0);
        unscheduleUpdate();
        return;
    }
    const auto full = static_cast<float>(GameSetting::sharedGameSetting()->getNormalCoinCount());
    // With a gauge of 200 and a cooldown of 10, 4 seconds in leave 6 / 10 * 200 = 120.
    setBloodValue(static_cast<int>((cooldown_ - elapsed_) / cooldown_ * full));
}
