#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"

/// Normal missions come three a day, on a timer. The one special mission of a day has to be accepted.
enum class MISSION_TYPE { Normal = 0, Special = 1 };
/// The pool that a mission is drawn from: open to every player, or only from some level on.
enum class MISSION_REAL_TYPE { Plain = 0, LevelGated = 1 };
/// What a mission counts.
enum class REWARD_TYPE { Coin = 0, Fish = 1 };

/// The two kinds of mission as the controller and the daily counts of the Java side number them.
enum MissionKind : int { kNormalMission = 1, kSpecialMission = 2 };

/// The goal of the boss mission: the kind id of the boss fish.
inline constexpr int kBossMissionTarget = 14001;

/// One timed goal of the mission list, with its rewards. The `MSMissionExtractingManager` owns it.
class MissionModel : public engine::Object {
public:
    struct Reward {
        int code = 0;
        int count = 0;
    };
    struct Goal {
        REWARD_TYPE kind = REWARD_TYPE::Coin;
        int target = 0;
        int count = 0;
    };

    /// 1 once a level-gated mission has been loaded.
    static inline int type_count = 0;

    /// Whether `id` lies in the ranges of the normal and the special missions.
    static bool isValidID(int id);
    static bool isSpecialID(int id);
    /// The mission that ends every pool. It has no kinds and no odds.
    static MissionModel* getEndMission();

    int getID() const { return id_; }
    /// The id also fixes the type.
    void setID(int id) { id_ = id; }
    MISSION_TYPE getType() const { return isSpecial() ? MISSION_TYPE::Special : MISSION_TYPE::Normal; }
    bool isSpecial() const { return isSpecialID(id_); }
    /// The special missions played as a session of their own. They are not stored when drawn, nor stopped at night.
    bool isSessionMission() const { return id_ >= 72007 && id_ <= 72009; }

    const std::string& getCondition() const { return condition_; }
    /// Takes the kinds from a text such as "n,level".
    void setCondition(const std::string& condition);
    const std::vector<MISSION_REAL_TYPE>& getRealTypes() const { return realTypes_; }
    bool hasRealType(MISSION_REAL_TYPE kind) const;
    bool isOpenAtLevel(int level) const;
    bool hasKeyPic() const { return !MKeyPic.empty() && MKeyPic != "0"; }
    /// The first of the goals, which is the one that is judged.
    Goal getGoal() const { return goals.empty() ? Goal{} : goals.front(); }

    bool getIsCompleted() const { return isCompleted_; }
    void setIsCompleted(bool completed) { isCompleted_ = completed; }
    bool getIsOnGoing() const { return isOnGoing_; }
    void setIsOnGoing(bool onGoing) { isOnGoing_ = onGoing; }

    std::string MName;
    std::string MKeyPic;      ///< The picture of the goal, or "0" for none.
    std::string MKeyDes;      ///< Shown when there is no picture.
    int ConditionDetial = 0;  ///< The lowest player level of a level-gated mission.
    std::vector<Reward> rewards;
    std::vector<Goal> goals;
    int timeLimit = -1;
    int ExtractPriority = -1;
    int MissionTime = 0;
    std::array<int, 7> extractOdds{};  ///< The weight in the draw, from Monday to Sunday.

private:
    int id_ = 0;
    std::string condition_;
    std::vector<MISSION_REAL_TYPE> realTypes_;
    bool isCompleted_ = false;
    bool isOnGoing_ = false;
};
