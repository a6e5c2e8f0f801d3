/*
 * Runs a session on mission fish and ends it when they are gone. `init` puts the shared player and
 * fish factories into mission mode, and `setFishTrackIdx` then picks a track or a circle group.
 * `update` watches for the end by a different sign in each mode, and `endCurrentSession` restores
 * the player's flags.
 */
#include "SharedClasses/MisssionSystem/MSFishSessionController.h"

#include "Classes/Fish/FishGroup.h"
#include "SharedClasses/Fish/FishFactoryManager.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/Player/PlayerActorBase.h"

namespace {

constexpr float kShortestCircleSeconds = 15;

}  // namespace

bool MSFishSessionController::init() {
    if (!BasicGameSessionController::init()) return false;
    fishSpeedFactor_ = 1;
    PlayerActorBase::sharedActor()->setManyFish(true);
    FishFactoryManager* factories = FishFactoryManager::shareFishFactoryManager();
    factories->setFishPathType(EFishPathType::Mission);
    factories->setBossFishGroup(false);
    return true;
}

// 55001 / 100 is 550, whose last digit 0 means a track. 55101 / 100 is 551, which means a circle
// group.
void MSFishSessionController::setFishTrackIdx(int index) {
    trackIndex_ = index;
    newPathMode_ = index / 100 % 10 == 0;
    PlayerActorBase::sharedActor()->setUseNewPath(newPathMode_);
    FishFactoryManager::shareFishFactoryManager()->setBossPathIndex(index);
}

void MSFishSessionController::startSession() {
    MSController* missions = MSController::sharedMissionController();
    missions->resetData();
    BasicGameSessionController::startSession();
    if (MissionModel* mission = missions->getCurrentMission()) mission->setIsOnGoing(true);
}

void MSFishSessionController::update(float dt) {
    if (!isStarted()) return;
    elapsed_ += dt;
    if (newPathMode_) {
        // The flag set in `init` tells that the track is still running.
        if (!PlayerActorBase::sharedActor()->getManyFish()) return endCurrentSession();
        FishFactoryManager::shareFishFactoryManager()->refresh(dt);
    } else if (!prizeGroupMade_) {
        prizeGroupMade_ = true;
        FishGroup::shareFishGroup()->createPrizeFishGroupByIndex(trackIndex_);
    } else if (elapsed_ >= kShortestCircleSeconds && countFish() == 0) {
        return endCurrentSession();
    }
    BasicGameSessionController::update(dt);
}

void MSFishSessionController::endCurrentSession() {
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    player->setUseNewPath(true);
    player->setManyFish(false);
    MSController::sharedMissionController()->specialMissionFailed();
    endSession();
}
