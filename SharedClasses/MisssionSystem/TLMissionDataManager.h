#pragma once

#include <string>
#include <vector>

#include "SharedClasses/MisssionSystem/MissionModel.h"

/// Reads the mission list, once, while the logos show.
class TLMissionDataManager {
public:
    /// Loads "Mission.num" into the `MSMissionExtractingManager`.
    static void getMissionData();
    /// The list that stands in for a missing file: there are no built-in missions.
    static std::vector<engine::Ref<MissionModel>> getDefaultMissionData() { return {}; }
    /// The sound entries of a deciphered list.
    static std::vector<engine::Ref<MissionModel>> parseMissions(const std::string& json);
};
