#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}
class GXScene;

/// Rising numbers and coin showers for coins that come from no fish. The scene is a play scene or the tutorial.
class TutorialAwardAnimationBase {
public:
    /// Shows the amount times the stage's odds, rising from a point.
    static void addScoreNumber(int amount, engine::Point position, GXScene* scene);
    /// Shares the amount out over `count` numbers across the screen. Coins granted without odds are shown without.
    static void addScoreNumber(int amount, int count, GXScene* scene, bool withOdds = true);
    /// Sends `count` coins to the counter and credits the amount.
    static void addGoldPrize(int amount, int count, GXScene* scene, bool banner = false, bool withOdds = true);

    /// A number with its sign, exactly as given, that rises, fades and removes itself.
    static void addRisingNumber(int number, engine::Point position, engine::Node& parent, int numberZOrder);
};
