#pragma once

#include <string>
#include <vector>

#include "SharedClasses/Data/TLGameDataManager.h"

/// One prize that a treasure chest may hold.
struct ChestFishReward {
    int random = 0;     ///< Weight in the draw of the chests on offer.
    int num = 0;        ///< How much of it.
    int getRandom = 0;  ///< Weight in the draw of the chest that the player gets.
    std::string type;   ///< "Gold", "Exp", "Laser" or "ToxicWeapon".
};

/// A fish that carries a treasure chest, and what the chest may hold. A stage picks one by its chest-fish index.
struct ChestFishData {
    int maximum = 0;  ///< The fish's hit points.
    std::string fishName;
    bool isColor = false;
    int colorRandom = 0;
    float captureRandom = 0;
    std::vector<ChestFishReward> rewards;
};

/// Reads the chest-fish table, which the game settings then keep.
class TLChestDataManager : public TLGameDataManager {
public:
    /// The table of "ChestFish.num", or the built-in one. It is never empty.
    static std::vector<ChestFishData> getChestData();
    static std::vector<ChestFishData> getDefaultChestData();
};
