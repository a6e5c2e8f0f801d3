#include "bridge/GameCenterManager.h"

#include "app/ModuleCustomConfig.h"
#include "bridge/Java.h"

namespace wrapper {
namespace {

class GameCenterManager_android : public GameCenterManager {
public:
    bool isGameCenterAvailable() override { return !ModuleCustomConfig::disableGameCenter; }
    /// The host signs the player in by itself.
    void authenticateLocalPlayer() override {}

    void showGameCenterEntrance(bool show) override { send("showGameCenterEntrance", show); }
    void reportScore(int score, Text boardId) override { send("reportScore", score, boardId); }
    void submitAchievement(Text id, double percent) override { send("submitAchievement", id, percent); }
    void showLeaderboard(Text boardId) override { send("showLeaderboard", boardId); }
    void showAchievements() override { send("showAchievements"); }

private:
    template <class... Args>
    void send(const char* method, Args... args) {
        if (isGameCenterAvailable()) java::call(method, args...);
    }
};

std::unique_ptr<GameCenterManager> manager;

}  // namespace

GameCenterManager* GameCenterManager::sharedManager() {
    if (!manager) manager = std::make_unique<GameCenterManager_android>();
    return manager.get();
}

void GameCenterManager::purgeSharedManager() {
    manager.reset();
}

}  // namespace wrapper
