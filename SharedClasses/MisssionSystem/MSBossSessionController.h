#pragma once

#include "SharedClasses/Play/BasicGameSessionController.h"

namespace engine {
class Node;
}

class BossFishActor;

/// The boss mission: two minutes in which the boss crosses the screen again and again, in patches, and has to lose
/// all its hit points. It gains an escort as it weakens, and at last turns on the cannon. The play scene owns it.
class MSBossSessionController : public BasicGameSessionController {
public:
    enum class Result { None = 0, Failed = 1, Won = 2 };

    /// The length of the fight, in seconds.
    static constexpr float kTimeLimit = 120;

    // There is one fight at a time, so these belong to the class.
    static int getBossHP();
    static void setBossHP(int hp);
    static Result getBossBattleResult();
    static void setBossBattleResult(Result result);
    /// The coins spent on shots during the fight; half come back when it is lost.
    static int getBossBattleTotalConsume();
    static void setBossBattleTotalConsume(int coins);
    /// The factor on the boss's hit points for the odds of the stage.
    static float getBossHPRate();

    int getSessionType() override { return kSessionBoss; }
    bool initWithDelegate(CCSesstionControllerDelegate* delegate, GXScene* scene) override;
    void startSession() override;
    void update(float dt) override;
    void nextPatch();
    void endCurrentSession();

    void calculateBossHP();
    void loadBossFishResource();
    void unloadBossFishResource() { loading_ = false; }
    BossFishActor* getCurrentBossFish();
    void playscreenShakeAction();
    void playBossAppearedAction();
    void recoverTimeScale(float dt);
    void recoverTimeScaleAtOnce(float dt);
    void shakeFinished(engine::Node* node);

    int getPatchId() const { return patchId_; }

private:
    enum class Phase { Fresh, Escorted, Enraged };
    enum class GroupState { None, FirstSent, SecondSent };

    int nextEnragedTrack();
    bool isBossGroupDue() const;
    int advancePatch();
    void watchBossGroup(BossFishActor& boss);

    float elapsed_ = 0;
    int patchId_ = 0;
    Phase phase_ = Phase::Fresh;
    Phase nextPhase_ = Phase::Fresh;
    GroupState groupState_ = GroupState::None;
    int secondGroupId_ = 0;
    int patchesSinceGroup_ = 0;
    int lastPatchHP_ = 0;
    bool shakeDone_ = false;
    bool appearDone_ = false;
    int initialHP_ = 0;
    int secondHP_ = 0;
    int thirdHP_ = 0;
    bool loading_ = false;
};
