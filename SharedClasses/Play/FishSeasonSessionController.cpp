/*
 * Runs the prize season as a small state machine that update() moves from not begun, through an
 * optional first group, to the last group. begin() picks the opening from the player's recent
 * return on spending. Later steps wait for an empty sea, and the parades also wait for a minimum
 * time. seasonTimer_ restarts with each parade, so those times count from the latest one.
 */
#include "SharedClasses/Play/FishSeasonSessionController.h"

#include "Classes/Fish/FishGroup.h"
#include "SharedClasses/Fish/FishFactoryManager.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "engine/render/View.h"

bool FishSeasonSessionController::init() {
    phase_ = Phase::kNotBegun;
    seasonTimer_ = 0;
    isCirclePrize_ = false;
    fishSpeedFactor_ = 1;
    FishFactoryManager::shareFishFactoryManager()->setFishPathType(EFishPathType::Season);
    return BasicGameSessionController::init();
}

void FishSeasonSessionController::update(float dt) {
    constexpr float kFirstGroupTime = 10;
    constexpr float kLastGroupTime = 15;
    if (!isStarted()) return;
    if (PlayerActorBase::sharedActor()->isNewPath()) {
        endSession();
        return;
    }

    seasonTimer_ += dt;
    if (phase_ == Phase::kNotBegun) begin();

    // Both conditions must hold for a parade: with fish still swimming after 10 seconds, the
    // second group waits until the last of them has gone.
    if (countFish() == 0) {
        if (phase_ == Phase::kFirstGroup && seasonTimer_ >= kFirstGroupTime) {
            addPrizeFishGroup(true);
            phase_ = Phase::kLastGroup;
        } else if (isCirclePrize_ || (phase_ == Phase::kLastGroup && seasonTimer_ >= kLastGroupTime)) {
            isCirclePrize_ = false;
            endSession();
        }
    }
    updateAllActors(dt);
}

void FishSeasonSessionController::begin() {
    constexpr float kPoorReturn = 0.6f;
    const PlayerActorBase* player = PlayerActorBase::sharedActor();
    const auto spent = static_cast<float>(player->getCurConsume());
    // No spending counts as a poor return and also avoids dividing by zero. With 100 spent and 50
    // returned, the ratio 0.5 is below 0.6 and the circle is tried.
    if (spent == 0 || static_cast<float>(player->getCurReturn()) / spent < kPoorReturn) {
        // If no circle could be made the flag stays false, and the season ends through the 15
        // second limit, counted from its start.
        isCirclePrize_ = FishGroup::shareFishGroup()->createCirclePrize() != 0;
        phase_ = Phase::kLastGroup;
    } else {
        addPrizeFishGroup(false);
        phase_ = Phase::kFirstGroup;
    }
}

void FishSeasonSessionController::addPrizeFishGroup(bool fromLeft) {
    addPrizeFishGroup(fromLeft, fromLeft ? engine::visibleRect().left() : engine::visibleRect().right());
}

void FishSeasonSessionController::addPrizeFishGroup(bool fromLeft, engine::Point origin) {
    seasonTimer_ = 0;
    getPlayScene()->addPrizeFishGroup(fromLeft, origin);
}
