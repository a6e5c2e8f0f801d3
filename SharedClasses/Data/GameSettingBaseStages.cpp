// The tables that change with the stage.

#include <algorithm>
#include <span>

#include "SharedClasses/Data/CSVFile.h"
#include "SharedClasses/Data/GameSettingBase.h"
#include "SharedClasses/Data/SceneSettingDataModel.h"

namespace {

// The order must match the columns of the file, because readTable pairs names with cells by
// position and never looks at the header.
constexpr const char* kAttackColumns[] = {
    "attackId",        "attackType",       "costMoney",        "cofficientA",     "cofficientB",     "energy",
    "judgeCountMax",   "shootIntervalMin", "maxShootDistance", "alfaPathWidth",   "alfaRadius",      "betaCannonRadius",
    "betaCannonAngle", "betaPathWidth",    "betaRadius",       "flySpeed",        "explodeSpeed",    "StimulateUnit1",
    "StimulateUnit2",  "StimulateUnit3",   "StimulateUnit4",   "StimulateUnit5",  "StimulateUnit6",  "StimulateUnit7",
    "StimulateUnit8",  "StimulateUnit9",   "StimulateUnit10",  "StimulateUnit11", "StimulateUnit12", "StimulateUnit13",
    "StimulateUnit14", "StimulateUnit15"};
constexpr const char* kFishColumns[] = {"fishId",         "fishName",       "fishScore",      "intrinsicValue",
                                        "weapon1Expect",  "weapon2Expect",  "weapon3Cluster", "weapon3Weight",
                                        "weapon4Cluster", "weapon4Weight",  "weapon5Expect",  "weapon6Cluster",
                                        "weapon6Weight",  "weapon7Cluster", "weapon7Weight"};
constexpr const char* kStimulateColumns[] = {"StimulateID", "NoFeedbackPro"};

// Turns each row after the header into a record keyed by column name. A file that cannot be opened
// gives an empty table. CSVRead yields only the first word of a cell, so a name containing a space
// is cut short.
std::vector<TextRecord> readTable(const std::string& fileName, std::span<const char* const> columns) {
    std::vector<TextRecord> rows;
    CSVFile file;
    if (!file.Open(fileName)) return rows;
    while (file.CSVReadNextRow()) {
        TextRecord& row = rows.emplace_back();
        for (int column = 0; column < std::ssize(columns); ++column) {
            // Indexing creates the key before the cell is read, so a short row still has an entry
            // for each column.
            file.CSVRead(column, row.values[columns[column]]);
        }
    }
    return rows;
}

}  // namespace

// Sets the baseline that a stage then overrides. Each fish list has kFishLevelCount entries and
// the cannon table has kCannonCount rows of that length, so a new level needs a value in all of
// them. For example, cannonFishRateTable[6][7] is 100: weapon level 7 against the fish at index 7.
void GameSettingBase::loadCommonStageTables() {
    fishRatioArray = {20, 30, 40, 50, 60, 70, 80, 90, 110, 120, 130, 20, 60};
    fishCatchRateArray = {300, 300, 400, 500, 600, 1000, 1500, 2000, 4000, 8000, 16000, 300, 600};
    // clang-format off
    cannonFishRateTable = {
        {80, 80, 80, 80, 80, 80, 80,  80,  80,  80, 100, 80, 80},
        {80, 80, 80, 80, 80, 80, 80,  80,  80, 100, 120, 80, 80},
        {80, 80, 80, 80, 80, 80, 80,  80,  80, 100, 120, 80, 80},
        {80, 80, 80, 80, 80, 80, 80,  80, 100, 120, 120, 80, 80},
        {80, 80, 80, 80, 80, 80, 80,  80, 100, 100, 120, 80, 80},
        {80, 80, 80, 80, 80, 80, 80,  80, 100, 120, 120, 80, 80},
        {80, 80, 80, 80, 80, 80, 80, 100, 120, 120, 120, 80, 80},
    };
    // clang-format on
    collideRateTable.assign(kFishLevelCount, {100, 50, 20, 10, 10});
    experienceMoney_ = 200;
    consumeMoney_ = 200;
}

void GameSettingBase::loadOldFishPathData(int stage) {
    // An unknown stage returns before the reset, which is what keeps the earlier tables in force.
    if (stage < 1 || stage > 3) return;
    // Starting from the baseline keeps stage 2's values from leaking into stage 1 or 3.
    loadCommonStageTables();
    if (stage == 2) {
        fishRatioArray.assign(kFishLevelCount, 190);
        fishCatchRateArray = {333, 200, 250, 300, 333, 1000, 2000, 1429, 2500, 5000, 10000, 150, 333};
        experienceMoney_ = 100;
        // Relies on the baseline having made the rows. Body part 2 of the first three levels rises
        // from 20 to 30 percent, while the other levels stay at 20.
        consumeMoney_ = 50;
    } else {
        // Sharks, rays and lantern fish are a little easier to hold by the tail.
        std::fill_n(collideRateTable.begin(), 3, std::vector{100, 50, 30, 20, 20});
    }
}

// Type 2 changes only the two spending thresholds, and type 3 gets its thresholds from
// loadStimulateIdArray. Other types change nothing. loadOldFishPathData writes the same
// thresholds, so whichever runs last wins.
void GameSettingBase::loadNewFishPathData(int type) {
    if (type == 3) {
        loadAttackArray();
        loadFishIdArray();
        loadStimulateIdArray();
    } else if (type == 2) {
        experienceMoney_ = 100;
        consumeMoney_ = 50;
    }
}

void GameSettingBase::loadAttackArray() {
    // The scene model supplies the file name, so it must already describe the wanted stage. The
    // old rows are replaced even when the file cannot be opened.
    attackIdArray_ = readTable(SceneSettingDataModel::sharedModel()->getAttackTableFileName(), kAttackColumns);
}

void GameSettingBase::loadFishIdArray() {
    fishIdArray_ = readTable(SceneSettingDataModel::sharedModel()->getFishTableFileName(), kFishColumns);
}

void GameSettingBase::loadStimulateIdArray() {
    stimulateIdArray_ = readTable(SceneSettingDataModel::sharedModel()->getIncentiveTableFileName(), kStimulateColumns);
    // Undoes the lower thresholds of 100 and 50 that an earlier stage may have left, whether or
    // not the table was read.
    experienceMoney_ = 200;
    consumeMoney_ = 200;
}

void GameSettingBase::releaseNewFishPathInfo() {
    attackIdArray_.clear();
    fishIdArray_.clear();
    stimulateIdArray_.clear();
    // The chest table is not part of what loadNewFishPathData reads, so loadLocalChestArray has to
    // fill it again before getChestFish is used.
    chestFishArray.clear();
}
