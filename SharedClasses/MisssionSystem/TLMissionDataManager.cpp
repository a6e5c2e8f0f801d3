/*
 * Turns the text of the mission list into MissionModel objects and hands them to the extracting
 * manager. Each entry is checked before its fields are read, and a damaged one is logged and left
 * out while the rest still load. Without a readable file the manager is still initialised, with
 * the default list.
 */
#include "SharedClasses/MisssionSystem/TLMissionDataManager.h"

#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Data/TLGameDataManager.h"
#include "SharedClasses/MisssionSystem/MSMissionExtractingManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "sdk/CDictionaryDataGather.h"

using namespace engine;
using FennickSDK::CDictionaryDataGather;

namespace {

std::string textOf(const CDictionaryDataGather& entry, const char* key) {
    return entry.GetItemStringValue(key).value_or("");
}

std::string textAt(const CDictionaryDataGather& entry, const char* key, int index) {
    return entry.GetStringValueFromArray(key, index).value_or("");
}

bool isGoalKind(const std::string& text) {
    return text == "coin" || text == "fish";
}

/// Null for an entry that could not be drawn or judged.
Ref<MissionModel> readMission(const CDictionaryDataGather& entry) {
    Ref<MissionModel> mission = makeRef<MissionModel>();
    mission->setID(toInt(textOf(entry, "id")));
    const int days = static_cast<int>(mission->extractOdds.size());
    // The first goal is the one that is judged, so its kind must be known and it needs a target
    // and a count. This also guarantees that goals is not empty below. Seven odds are required,
    // one for each weekday.
    if (!MissionModel::isValidID(mission->getID()) || entry.getArrayCount("extract_odds") < days ||
        !isGoalKind(textAt(entry, "com_condition", 0)) || entry.getArrayCount("com_condition_target") < 1 ||
        entry.getArrayCount("com_condition_count") < 1) {
        logError("Mission \"%s\" of the list is damaged", textOf(entry, "id").c_str());
        return nullptr;
    }

    mission->MName = textOf(entry, "m_name");
    mission->MKeyPic = textOf(entry, "m_key_png");
    mission->MKeyDes = textOf(entry, "m_key_des");
    mission->setCondition(textOf(entry, "condition"));
    mission->ConditionDetial = toInt(textOf(entry, "condition_detial"));
    mission->timeLimit = boundedAmount(entry.GetItemIntValue("time_limit", -1));
    mission->ExtractPriority = entry.GetItemIntValue("extract_priority", -1);
    // Codes and counts are parallel arrays paired by index, and the codes set how many rewards
    // there are.
    for (int i = 0; i < entry.getArrayCount("reward_type"); ++i) {
        mission->rewards.push_back(
            {toInt(textAt(entry, "reward_type", i)), boundedAmount(entry.GetIntValueFromArray("reward_count", i))});
    }
    for (int i = 0; i < entry.getArrayCount("com_condition"); ++i) {
        const std::string kind = textAt(entry, "com_condition", i);
        // A later goal of unknown kind is dropped without rejecting the mission. The index still
        // advances, so in "coin", "other", "fish" the fish goal reads target and count 2, not 1.
        if (!isGoalKind(kind)) continue;
        mission->goals.push_back({kind == "coin" ? REWARD_TYPE::Coin : REWARD_TYPE::Fish,
                                  toInt(textAt(entry, "com_condition_target", i)),
                                  boundedAmount(entry.GetIntValueFromArray("com_condition_count", i))});
    }
    for (int day = 0; day < days; ++day) {
        // A negative weight becomes 0, so that it cannot reduce a sum of weights.
        mission->extractOdds[day] = std::max(boundedAmount(entry.GetIntValueFromArray("extract_odds", day)), 0);
    }
    return mission;
}

}  // namespace

std::vector<Ref<MissionModel>> TLMissionDataManager::parseMissions(const std::string& json) {
    const CDictionaryDataGather list(json);
    std::vector<Ref<MissionModel>> missions;
    for (int i = 0; i < list.getArrayCount("root"); ++i) {
        const auto entry = list.GetSubItemFromArray("root", i);
        // Skipped entries leave no gap, and the others keep the order of the list.
        if (Ref<MissionModel> mission = entry ? readMission(*entry) : nullptr) missions.push_back(std::move(mission));
    }
    return missions;
}

void TLMissionDataManager::getMissionData() {
    const auto text = TLGameDataManager::readDataByFile("Mission.num");
    MSMissionExtractingManager::getInstance()->init(text ? parseMissions(*text) : getDefaultMissionData());
}
