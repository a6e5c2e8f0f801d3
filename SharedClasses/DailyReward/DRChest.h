#pragma once

#include <array>
#include <string>
#include <vector>

/// What a daily chest can hold. The values are those of the table files.
enum DRRewardCode : int {
    kRewardGems = 10,
    kRewardExtraChests = 20,
    kRewardGemFish = 30,
    kRewardGoldenFish = 40,
    kRewardStarfish = 50,
    kRewardCannon7 = 60,
    kRewardCannon6 = 70,
    kRewardCannon5 = 80,
    kRewardCannon4 = 90,
    kRewardCannon3 = 100,
    kRewardCannon2 = 110,
    kRewardCannon1 = 120,
    kRewardCannon10 = 130,
    kRewardCoins = 140,
    kRewardStrengthenShells = 150,
    kRewardToxicFogShells = 160,
    kRewardAlreadyGiven = 900,
};

/// One reward of a chest table.
struct RewardStruct {
    int rewardType = 0;
    int rewardNum = 0;

    bool operator==(const RewardStruct&) const = default;
};

/// The tables of one chest kind: three weighted lists, for the first chest, later chests and the best chest.
struct DRChestRewardData {
    struct Entry {
        int weight = 0;
        /// The last reward is the entry's one-time prize, unless it is `kRewardAlreadyGiven`.
        std::vector<RewardStruct> rewards;

        bool operator==(const Entry&) const = default;
    };
    using List = std::vector<Entry>;

    std::array<List, 3> lists;

    bool operator==(const DRChestRewardData&) const = default;
};

/// The reward tables of the copper, silver and gold chests, in that order. `DRDataRequest` owns it.
class DRChest {
public:
    DRChest();

    /// Replaces the tables by those of a JSON document. What it lacks comes from the built-in tables.
    void wirteToLocal(const std::string& json);
    /// The document that ships with the game; empty when it is missing.
    void createDefaultDataFromFile(std::string& text) const;
    /// A whole file; empty when it cannot be opened.
    static std::string readInputTestFile(const std::string& path);

    /// Empty until a document has been read.
    const std::vector<DRChestRewardData>& getDRChestDataArray() const { return tables_; }
    void setDRChestDataArray(std::vector<DRChestRewardData> tables) { tables_ = std::move(tables); }

private:
    std::vector<DRChestRewardData> tables_;
    std::vector<DRChestRewardData> defaults_;
};
