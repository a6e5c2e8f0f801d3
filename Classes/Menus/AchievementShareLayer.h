#pragma once

#include "SharedClasses/Menus/AchievementShareLayerBase.h"

/// This edition's achievement card.
class AchievementShareLayer : public AchievementShareLayerBase {
public:
    /// An empty card, for `initWithIndex` to fill.
    static AchievementShareLayer* create() { return engine::make<AchievementShareLayer>(); }
};
