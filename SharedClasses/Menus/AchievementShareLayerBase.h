#pragma once

#include "engine/scene/Sprite.h"

/// The card of one achievement, drawn around its origin. The play scene shows one when it is reached, and owns it.
class AchievementShareLayerBase : public engine::Sprite {
public:
    enum Tag { kTagFrame = 111, kTagIcon, kTagTitle, kTagDescription, kTagReward };

    ~AchievementShareLayerBase() override;

    /// `index` is 0 to 47. A card that is not achieved is grey and shows no reward.
    bool initWithIndex(int index, bool achieved);
};
