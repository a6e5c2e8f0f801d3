#pragma once

#include <string>

#include "SharedClasses/MisssionSystem/MissionModel.h"
#include "engine/scene/Layer.h"

class MSBossCountDown;
class MSTaskCountDown;

/// The missions' layer of the play scene, which owns it. It shows the prompts, results and count-downs, plays the
/// titles of special missions and leads the player through accepting one and collecting its rewards.
class MSMissionLayer : public engine::Layer {
public:
    /// The tags of the layer's children.
    enum Tag : int {
        kResultBoxTag = 1,
        kWinTitleTag = 2,
        kLostTitleTag = 3,
        kGoldTag = 8001,
        kScreenParticlesTag = 10000,
        kRandomParticlesTag = 10001,
        kSpecialCountDownTag = 10101,
    };
    /// How long a tip stays: 5 or 7 seconds.
    enum TipKind : int { kShortTip = 1, kLongTip = 2 };

    static MSMissionLayer* create();

    MSMissionLayer();
    ~MSMissionLayer() override;

    void update(float dt) override;
    void onExit() override;
    /// While on, the layer swallows every touch that its dialogs do not take.
    void callBackTouchDispatcher(bool on);
    bool ccTouchBegan(const engine::Touch&) override { return true; }

    // Normal missions.
    void newCommonTask();
    void showCurTaskSchedule();
    void callBackNextNormalMission();
    void callNextNormalMissionBridge(float dt);
    void showTaskComplete(int count);
    void showTaskFailed();
    void openSpecialMission();
    MSTaskCountDown* getMSTaskCountDown() const { return taskCountDown_.get(); }
    void stopAndHideCountDown();
    void releaseUnCompleteMissionResource();

    // Accepting the special mission.
    void acceptSpecialMission(MissionModel* mission);
    /// Opens the accept dialog for the running special mission in the next frame.
    void acceptSpecialMissionDetial(MissionModel* mission);
    /// Takes up a special mission that was accepted earlier, without asking again.
    void acceptSpecialMissionDetial();
    void acceptSpecialMissionDetialMainThread(float dt);
    void http_ErrorBack(float dt);
    void promptNotConnectNetwork();
    void closeSureButton(engine::Object* sender);
    void clearResourceTextures();
    void startSpecilaMission();
    void showBossCountDownUI(int hp);
    void removeBossCountDownUI();

    // The end of the special mission.
    void showSpecialMissionComplete();
    void showSpecialMissionFailed();
    /// Drops a title in. `kind` is `kWinTitleTag` or `kLostTitleTag`.
    void playMissionCompleteOrLoseAnim(const std::string& picture, int kind);
    void playMissionCompleteParticleAnim(float dt);
    void removeParticleResource(float dt);
    void removeSpecialMissionFailed();
    void showSpecialMissionBonus();
    void promptAcceptSpecialMissionBox(const std::string& textKey, int kind);
    void removeTipMissionBonus();
    void resetMissionActiveType();

    MissionModel* getCurrentMission() const { return mission_.get(); }
    void setCurrentMission(MissionModel* mission) { mission_ = mission; }
    bool isSpecialMissionActive() const { return specialMissionActive_; }
    bool isSpecialBonusPending() const { return specialBonusPending_; }

private:
    void showPromptBox(engine::Node* box);
    void removePromptBox();
    void addTaskCountDown(int tag);
    /// Closes the waiting dialog and takes the running special mission; false when there is none any more.
    bool activateSpecialMission();

    engine::Ref<engine::Node> promptBox_;
    engine::Ref<engine::Node> tipBox_;
    engine::Ref<MissionModel> mission_;
    engine::Ref<MSTaskCountDown> taskCountDown_;
    engine::Ref<MSBossCountDown> bossCountDown_;
    bool touchRegistered_ = false;
    bool specialMissionActive_ = false;
    bool specialBonusPending_ = false;
};
