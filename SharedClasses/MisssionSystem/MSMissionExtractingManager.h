#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "SharedClasses/MisssionSystem/MissionModel.h"

/// Keeps the missions in pools, draws one by the odds of the weekday, and remembers the one that is running.
/// A completed mission stays out of the draw until the day changes or all of its type are done.
class MSMissionExtractingManager {
public:
    static MSMissionExtractingManager* getInstance();
    static void purged();
    /// Today's column of the odds: 0 on Monday, 6 on Sunday.
    static int getWeekly();

    void init(const std::vector<engine::Ref<MissionModel>>& missions);
    void destroy();

    /// The running mission, or else a newly drawn one, which then runs. Null when nothing can be drawn.
    MissionModel* getExtractedMission(int level, MISSION_TYPE type);
    MissionModel* getOnGoingMission() const { return onGoing_.get(); }
    void setOnGoingMission(MissionModel* mission) { onGoing_ = mission; }
    void finishOnGoingMission();
    void completMission(MissionModel* mission);

    MissionModel* getMissionByID(int id) const;
    MissionModel* getMissionByID(const std::string& id) const;
    MissionModel* getMissionByIDMD5(const std::string& signedId) const;

    /// Opens the normal missions that unlock at exactly this level.
    void updateUserLevel(int level);
    void reset();

private:
    struct Pool {
        std::vector<engine::Ref<MissionModel>> missions;  ///< Closed by the end mission.
        int availableWeight = 0;
    };

    Pool& pool(MISSION_TYPE type, MISSION_REAL_TYPE kind);
    int availableWeight(MISSION_TYPE type);
    void resetWeights(bool full);
    /// By the weekday of the weights, or another day's column.
    int oddsOf(const MissionModel& mission) const;
    int oddsOf(const MissionModel& mission, int weekday) const;
    MissionModel* walk(const Pool& pool, int position) const;

    std::array<std::array<Pool, 2>, 2> pools_;
    std::map<std::string, engine::Ref<MissionModel>> byId_;
    std::map<std::string, engine::Ref<MissionModel>> bySignedId_;
    engine::Ref<MissionModel> onGoing_;
    int weekday_ = 0;
    int level_ = 0;
};
