/*
 * Supplies the reward tables of the daily chests. The constructor builds three default tables in
 * code, and wirteToLocal rebuilds the working tables from a JSON document, walking chest, list,
 * entry and reward in turn. The matching built-in piece is passed down at each level, so a gap in
 * the document is filled from the same place in the defaults. Until wirteToLocal or the setter has
 * run, the working tables are empty.
 */
#include "SharedClasses/DailyReward/DRChest.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "SharedClasses/Data/Limits.h"
#include "engine/files/Files.h"
#include "extern/CCFileData.h"
#include "sdk/CDictionaryDataGather.h"

using FennickSDK::CDictionaryDataGather;

namespace {

using Entry = DRChestRewardData::Entry;
using List = DRChestRewardData::List;

// The order must match that of defaults_ in the constructor, because wirteToLocal uses one index
// for both.
constexpr const char* kChestKeys[] = {"copperChest", "silverChest", "goldChest"};
constexpr const char* kListKeys[] = {"randList1", "randList2", "randList3"};
constexpr char kDefaultFile[] = "1.8.0chestRandData";

// Closes an entry that has no one-time prize, since the last reward of an entry is read as that
// prize.
constexpr RewardStruct kNoPrize{kRewardAlreadyGiven, 0};

constexpr RewardStruct coins(int amount) {
    return {kRewardCoins, amount};
}

// The weights of each list add up to 100, as in 20 + 30 + 50 for the first; keep that sum when
// changing one. An entry that does not end in kNoPrize has a real one-time prize: the first entry
// of the second list repeats 30 coins and holds 5 of kRewardCannon5 as its prize.
DRChestRewardData copperTables() {
    return {{List{{20, {{kRewardCannon3, 7}, kNoPrize}},
                  {30, {{kRewardCannon1, 10}, kNoPrize}},
                  {50, {coins(10), coins(15), kNoPrize}}},
             List{{5, {coins(30), {kRewardCannon5, 5}}},
                  {5, {coins(30), {kRewardStrengthenShells, 1}}},
                  {10, {coins(25), {kRewardCannon4, 7}}},
                  {10, {coins(20), kNoPrize}},
                  {20, {{kRewardStrengthenShells, 1}, kNoPrize}},
                  {20, {coins(15), kNoPrize}},
                  {30, {coins(10), {kRewardCannon2, 10}}}},
             List{{100, {coins(50), {kRewardCannon6, 5}, kNoPrize}}}}};
}

// Several rewards may stand before the closing one: the entry of weight 50 has three ordinary
// rewards, then kNoPrize.
DRChestRewardData silverTables() {
    return {{List{{20, {coins(30), kNoPrize}},
                  {30, {{kRewardCannon3, 7}, kNoPrize}},
                  {50, {coins(15), coins(20), {kRewardCannon2, 10}, kNoPrize}}},
             List{{5, {coins(50), {kRewardStarfish, 1}}},
                  {5, {coins(45), {kRewardExtraChests, 1}}},
                  {10, {{kRewardStrengthenShells, 1}, {kRewardCannon6, 5}}},
                  {10, {coins(40), {kRewardCannon5, 5}}},
                  {20, {coins(30), {kRewardStrengthenShells, 2}, kNoPrize}},
                  {20, {coins(25), coins(35), kNoPrize}},
                  {30, {coins(15), coins(20), {kRewardCannon4, 7}}}},
             List{{100, {coins(80), {kRewardCannon7, 5}, {kRewardGoldenFish, 1}, kNoPrize}}}}};
}

// Here even the first list has real one-time prizes, at the end of its entries of weight 30 and
// 50.
DRChestRewardData goldTables() {
    return {{List{{20, {{kRewardStrengthenShells, 2}, kNoPrize}},
                  {30, {coins(40), {kRewardCannon4, 7}}},
                  {50, {coins(30), {kRewardCannon3, 7}}}},
             List{{5, {{kRewardGems, 2}, {kRewardGems, 1}, kNoPrize}},
                  {5, {{kRewardToxicFogShells, 3}, {kRewardExtraChests, 1}}},
                  {10, {coins(60), {kRewardStarfish, 1}}},
                  {10, {{kRewardGems, 1}, {kRewardGoldenFish, 1}}},
                  {20, {coins(50), {kRewardCannon7, 5}}},
                  {20, {{kRewardStrengthenShells, 2}, {kRewardCannon6, 5}}},
                  {30, {coins(45), {kRewardCannon5, 5}}}},
             List{{100, {coins(100), {kRewardGems, 2}, {kRewardToxicFogShells, 3}, kNoPrize}}}}};
}

// A missing object turns into an empty one, so the readers need no special case and simply get
// their fallback values.
CDictionaryDataGather orEmpty(std::optional<CDictionaryDataGather> item) {
    return std::move(item).value_or(CDictionaryDataGather());
}

/// The built-in value at a place; zeros where the document is longer than the built-in table.
template <typename T>
T builtInAt(const std::vector<T>& values, int index) {
    // std::ssize is signed, so the int index is compared without conversion. The index must not be
    // negative.
    return index < std::ssize(values) ? values[index] : T{};
}

/// An object's "arraycount", held to a size that a damaged document cannot exhaust the memory with.
template <typename T>
int countOf(const CDictionaryDataGather& object, const std::vector<T>& builtIn) {
    constexpr int kLongestArray = 1000;
    // Without a count the built-in length is used, so an empty object yields the whole built-in
    // list. A count of 5000 is cut to 1000, and a negative one makes the callers' loops end at
    // once.
    return std::min(object.GetItemIntValue("arraycount", static_cast<int>(builtIn.size())), kLongestArray);
}

Entry readEntry(const CDictionaryDataGather& object, const Entry& builtIn) {
    Entry entry{object.GetItemIntValue("randnum", builtIn.weight), {}};
    for (int i = 0, count = countOf(object, builtIn.rewards); i < count; ++i) {
        const CDictionaryDataGather reward = orEmpty(object.GetSubItemFromArray("reward", i));
        // The fallback works field by field: a reward that gives only its type keeps the built-in
        // amount at the same index. Past the end of the built-in rewards both fields fall back to
        // 0.
        const RewardStruct fallback = builtInAt(builtIn.rewards, i);
        entry.rewards.push_back({reward.GetItemIntValue("rewardType", fallback.rewardType),
                                 boundedAmount(reward.GetItemIntValue("rewardNum", fallback.rewardNum))});
    }
    return entry;
}

List readList(const CDictionaryDataGather& object, const List& builtIn) {
    List list;
    for (int i = 0, count = countOf(object, builtIn); i < count; ++i) {
        // An entry beyond the built-in list falls back to weight 0 and no rewards, so it must
        // bring its own count and values.
        list.push_back(readEntry(orEmpty(object.GetSubItemFromArray("randdata", i)), builtInAt(builtIn, i)));
    }
    return list;
}

}  // namespace

DRChest::DRChest() : defaults_{copperTables(), silverTables(), goldTables()} {}

void DRChest::wirteToLocal(const std::string& json) {
    const CDictionaryDataGather document(json);
    // Each load starts afresh from the built-in tables; nothing of an earlier document survives.
    tables_.clear();
    for (std::size_t kind = 0; kind < defaults_.size(); ++kind) {
        const CDictionaryDataGather chest = orEmpty(document.GetSubDictionary(kChestKeys[kind]));
        // The reference stays valid because tables_ does not grow again until this chest is
        // filled.
        DRChestRewardData& data = tables_.emplace_back();
        for (std::size_t list = 0; list < data.lists.size(); ++list) {
            data.lists[list] = readList(orEmpty(chest.GetSubDictionary(kListKeys[list])), defaults_[kind].lists[list]);
        }
    }
}

void DRChest::createDefaultDataFromFile(std::string& text) const {
    CCFileData file;
    file.reset(engine::files::jsonPath(kDefaultFile), "r", true);
    text = file.getText();
}

std::string DRChest::readInputTestFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Stream buffer iterators copy every byte, white space included. If the file did not open, the
    // first one already equals the end, which gives the empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
