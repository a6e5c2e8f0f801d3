/*
 * Turns the deciphered text of a data file into the list of chest fish, with their prizes, and
 * falls back on a built-in table when that yields no fish. Positions in the list matter, because a
 * stage refers to its chest fish by index.
 */
#include "SharedClasses/Data/TLChestDataManager.h"

#include "SharedClasses/Data/Limits.h"
#include "sdk/CDictionaryDataGather.h"

using FennickSDK::CDictionaryDataGather;

namespace {

// Hit points and prize amounts are held within a million either way, so a Num of 5000000 becomes
// 1000000.
ChestFishData readChestFish(const CDictionaryDataGather& entry) {
    ChestFishData fish{
        .maximum = boundedAmount(entry.GetItemIntValue("Maximum")),
        .fishName = entry.GetItemStringValue("FishName").value_or(""),
        .isColor = entry.GetItemBoolValue("isColor"),
        .colorRandom = entry.GetItemIntValue("ColorRandom"),
        .captureRandom = static_cast<float>(entry.GetItemFloatValue("CaptureRandom")),
    };
    for (int i = 0; i < entry.getArrayCount("Reward"); ++i) {
        // An entry that cannot be read becomes a prize made from an empty dictionary, with no
        // type, instead of ending the loop.
        const auto reward = entry.GetSubItemFromArray("Reward", i).value_or(CDictionaryDataGather());
        fish.rewards.push_back({reward.GetItemIntValue("Random"), boundedAmount(reward.GetItemIntValue("Num")),
                                reward.GetItemIntValue("GetRandom"), reward.GetItemStringValue("Type").value_or("")});
    }
    return fish;
}

}  // namespace

// A file that is missing or cannot be deciphered is treated as empty text, so the loop adds
// nothing and the built-in table is returned.
std::vector<ChestFishData> TLChestDataManager::getChestData() {
    const CDictionaryDataGather document(readDataByFile("ChestFish.num").value_or(""));
    std::vector<ChestFishData> table;
    for (int i = 0; i < document.getArrayCount("root"); ++i) {
        // An unreadable entry still takes up its place; skipping it would shift every later fish
        // to another index.
        table.push_back(readChestFish(document.GetSubItemFromArray("root", i).value_or(CDictionaryDataGather())));
    }
    return table.empty() ? getDefaultChestData() : table;
}

std::vector<ChestFishData> TLChestDataManager::getDefaultChestData() {
    // Each prize lists its offer weight, amount, winning weight and type. The two weights differ
    // on purpose-built prizes such as 500 gold, which has 10 in the offer but 2 in the winning
    // draw. Here 1000 gold has 0 in both.
    const std::vector<ChestFishReward> modest = {
        {10, 10, 10, "Gold"}, {10, 50, 10, "Gold"}, {10, 50, 10, "Gold"}, {8, 100, 8, "Gold"},
        {5, 150, 5, "Gold"},  {3, 200, 3, "Gold"},  {2, 300, 2, "Gold"},  {10, 500, 2, "Gold"},
        {0, 1000, 0, "Gold"}, {10, 100, 10, "Exp"}, {10, 1, 2, "Laser"},  {20, 3, 5, "ToxicWeapon"},
    };
    // Differs mainly at the top end: 1000 gold now weighs 10 in the offer and 2 in the winning
    // draw, and 500 experience joins the list.
    const std::vector<ChestFishReward> rich = {
        {10, 10, 10, "Gold"}, {10, 50, 10, "Gold"}, {8, 100, 8, "Gold"},  {5, 150, 5, "Gold"},
        {3, 200, 3, "Gold"},  {2, 300, 2, "Gold"},  {15, 500, 5, "Gold"}, {10, 1000, 2, "Gold"},
        {10, 100, 10, "Exp"}, {5, 500, 5, "Exp"},   {10, 1, 2, "Laser"},  {20, 5, 5, "ToxicWeapon"},
    };
    return {
        {120, "SharkActor", true, 50, 1.1f, modest},
        {150, "MarlinsFishActor", true, 50, 1.1f, rich},
        {150, "SharkActor", true, 50, 1.1f, rich},
    };
}
