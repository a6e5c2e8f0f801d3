#pragma once

#include <array>
#include <map>
#include <string>

#include "SharedClasses/MisssionSystem/MissionModel.h"
#include "engine/scene/Sprite.h"

class GameSceneBase;
class MSMissionLayer;

/// Runs the missions during play: counts what each weapon catches, judges the running mission, grants its rewards,
/// offers normal missions on a count-down and stops and resets them when the mission day changes. There is one for
/// the process; the mission layer of the current play scene shows what it decides.
///
/// Wherever an operation takes a `kind`, it is a `MissionKind`.
class MSController : public engine::Sprite {
public:
    static constexpr int kNormalMissionsPerDay = 3;

    static MSController* sharedMissionController();

    MSController();

    // The play scene.
    void initMissionLayer(GameSceneBase* scene);
    /// Called by the layer as it leaves its scene: the controller forgets it.
    void missionLayerDidExit(const MSMissionLayer* layer);
    void initCountDown();
    /// All that the missions do in a frame of play: `update`, the offer of a normal mission when one is due,
    /// `zeroClockStopMission` and `resetGameMissions`.
    void runFrame(float dt);
    void update(float dt) override;
    void zeroClockStopMission();
    void resetGameMissions();
    /// Drops the mission that runs when its stage is left. A session mission uses up the day's special mission.
    void abandonRunningMission();

    // Counting. A slot is a weapon level from 1 to 9; other slots and unknown kinds of fish add nothing.
    void setWeaponCoins(int slot, int coins);
    void setCannonAndFishCount(int slot, int fishId, int count);
    void judgedMission();
    int getProgress() const { return progress_; }
    void resetData();
    void missionDataClear();

    // The course of a mission.
    void startNormalMission();
    void extractMission(int kind);
    MissionModel* getCurrentMission(int kind = kNormalMission) const;
    void stopMission(int kind);
    /// Plays the title of a lost mission.
    void startMission();
    void specialMissionFailed();
    void specialMissionSuccess();
    void acceptSpecialMissionLayer();
    void isConnectNetworkSpecialMissionLayer();
    void getSpecialMissionLayerBonus();
    bool canGetSpecialMissionBonus();
    bool canAcceptSpecialMission() const { return false; }
    bool checkUserIsConnectNetwork() const { return true; }
    bool IsCanBlink() const { return false; }
    /// Makes the mission with this id the next one that is drawn.
    void testMission(int id);

    // Rewards.
    void getGift(int kind);
    void addGift(int code, int count, int kind);
    /// The icon of a gift code.
    engine::Sprite* getMissionBonus(int code) const;
    void playGoldAnimation(int coins, int kind);
    void deleteGoldAnimation(engine::Node* coin);
    void deleteAnimation(engine::Node* gift);
    void logFlurryEvent(int kind, bool bossMission) const;

    // These reach the mission layer or the play scene, and do nothing without one.
    void showBossCountDownUI(int hp);
    void removeBossCountDownUI();
    void hideUI();
    void showUI();
    void callBackTouchDispatcher(bool on);
    void updateNoticeState();
    void removeNormalMissionResource();

    /// Asks for the network time once a minute until it is known.
    void clockGetInternetTime(float dt);
    /// The weekday of a date, 1 for Monday to 7 for Sunday.
    static int caculateWeekDay(int year, int month, int day);

    MSMissionLayer* getMissionLayer() const { return layer_; }
    /// Seconds until the first normal mission of a stage is offered; -1 once it has been.
    int getCountDown() const { return countDown_; }
    void setCountDown(int seconds) { countDown_ = seconds; }
    bool getIsOnSecondDay() const { return isOnSecondDay_; }
    bool getIsSpecialComplete() const { return specialComplete_; }
    void setIsSpecialComplete(bool complete) { specialComplete_ = complete; }
    bool getIsTesting() const { return isTesting_; }
    int getTestMissionId() const { return testMissionId_; }
    bool getIsExecuteMission() const { return isExecuteMission_; }
    void setIsExecuteMission(bool executing) { isExecuteMission_ = executing; }
    // What is shown along with a flying gift, and removed when it arrives.
    engine::Node* getChestLight() const { return chestLight_.get(); }
    void setChestLight(engine::Node* light) { chestLight_ = light; }
    engine::Node* getIcon() const { return icon_.get(); }
    void setIcon(engine::Node* icon) { icon_ = icon; }
    engine::Node* getLabel() const { return label_.get(); }
    void setLabel(engine::Node* label) { label_ = label; }

private:
    static constexpr int kWeaponSlots = 9;

    void tickCountDown(float dt);
    int sumForGoal(const MissionModel::Goal& goal) const;
    int coinsForTarget(int target) const;
    void reachSpecialMission(MissionModel& mission);
    void extractSpecialMission();
    void clearActiveMarkers();
    void hideNoticeButton();
    /// The play scene that shows the mission layer, or null.
    GameSceneBase* playScene() const;
    bool isNewMissionDay() const;
    void grantFreeShots(int code, int count);
    void playBookAnimation(int kind);
    void playItemAnimation(const std::string& picture, float scale, engine::Point target, int kind);
    void playGemAnimation(int kind);
    void flyOnChestLayer(engine::Sprite* sprite, engine::Point start, engine::Point target);

    std::array<std::map<int, int>, kWeaponSlots> cannonFishCounts_;
    std::array<int, kWeaponSlots> weaponCoins_{};
    int progress_ = 0;
    int refreshTime_ = 0;  ///< The mission day of the last reset.
    bool isOnSecondDay_ = false;
    bool stopAllMission_ = false;
    bool specialComplete_ = false;
    int countDown_ = 0;
    MSMissionLayer* layer_ = nullptr;
    engine::Ref<MissionModel> specialMission_;
    int testMissionId_ = 0;
    bool isTesting_ = false;
    bool isExecuteMission_ = false;
    engine::Ref<engine::Node> chestLight_;
    engine::Ref<engine::Node> icon_;
    engine::Ref<engine::Node> label_;
};

/// Holds one mission.
class MSMissionController {
public:
    void initWithMission(MissionModel* mission) { mission_ = mission; }
    MissionModel* getMission() const { return mission_.get(); }

private:
    engine::Ref<MissionModel> mission_;
};
