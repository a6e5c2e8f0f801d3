#pragma once

#include "bridge/Text.h"

namespace wrapper {

/// The host's achievements and high-score boards. One instance lives from first use until the shutdown.
class GameCenterManager {
public:
    static GameCenterManager* sharedManager();
    static void purgeSharedManager();

    virtual ~GameCenterManager() = default;

    virtual bool isGameCenterAvailable() = 0;
    virtual void showGameCenterEntrance(bool show) = 0;
    virtual void authenticateLocalPlayer() = 0;
    virtual void reportScore(int score, Text boardId) = 0;
    virtual void submitAchievement(Text achievementId, double percent) = 0;
    virtual void showLeaderboard(Text boardId) = 0;
    virtual void showAchievements() = 0;
};

}  // namespace wrapper
