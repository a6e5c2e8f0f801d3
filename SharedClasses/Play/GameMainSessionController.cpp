/*
 * Runs an ordinary wave from its first fish group to the empty sea. update() moves the actors,
 * then either lets the fish factory feed the sea or advances the wave's own clocks. While the wave
 * lasts, updateWave() brings in groups at a fixed interval, each spread over six entry points by
 * delayed calls. Once its time is up, hasWaveEnded_ stops new groups and hurryFish() speeds up the
 * fish that are left. Starfish have a separate clock and their own hit test against the bullets.
 */
#include "SharedClasses/Play/GameMainSessionController.h"

#include "Classes/Data/GameSetting.h"
#include "Classes/Fish/FishGroup.h"
#include "SharedClasses/Fish/FishFactoryManager.h"
#include "SharedClasses/Fish/StarfishBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Weapons/BulletActor.h"
#include "bridge/Store.h"
#include "engine/Engine.h"

using namespace engine;
using stage::Side;

namespace {

enum Lane { kLowLane = -1, kMiddleLane = 0, kHighLane = 1 };

Point laneEntry(Side side, Lane lane) {
    // Lanes lie around the middle of the screen. With a visible height of 320 and a lane height of
    // 20, they are at 140, 160 and 180.
    const float laneHeight = CCFileUtils_wrapper::isPad() ? 80 : 20;
    return stage::fishEntry(side, visibleRect().size.height / 2 + static_cast<float>(lane) * laneHeight);
}

}  // namespace

bool GameMainSessionController::init() {
    if (!BasicGameSessionController::init()) return false;
    const GameSetting* setting = GameSetting::sharedGameSetting();
    waveDuration_ = setting->getChangeBgTimeInterval();
    groupInterval_ = setting->getAddGroupInterval();
    // The first group comes at once.
    groupTimer_ = groupInterval_;
    waveTimer_ = 0;
    speedTimer_ = 0;
    hasWaveEnded_ = false;
    FishFactoryManager::shareFishFactoryManager()->setFishPathType(EFishPathType::Season);
    return true;
}

bool GameMainSessionController::initWithDelegate(CCSesstionControllerDelegate* delegate, GXScene* scene) {
    // init() does not set these two fields, so this method has to give them their starting values.
    starfishTimer_ = 0;
    fishSpeedFactor_ = 1;
    return BasicGameSessionController::initWithDelegate(delegate, scene);
}

void GameMainSessionController::update(float dt) {
    if (!isStarted()) return;
    updateAllActors(dt);
    updateStarFish(dt);

    PlayerActorBase* player = PlayerActorBase::sharedActor();
    if (hasWaveEnded_ && countFish() == 0) {
        // The flag outlives this session. The next wave of a player on the new paths therefore
        // opens in the factory's branch below, until something clears it.
        player->setManyFish(true);
        endSession();
        return;
    }
    if (player->getManyFish() && player->isNewPath()) {
        FishFactoryManager::shareFishFactoryManager()->refresh(dt);
    } else {
        // Two separate checks instead of an else: the update that ends the wave already counts
        // towards the first speed-up.
        if (!hasWaveEnded_) updateWave(dt);
        if (hasWaveEnded_) hurryFish(dt);
    }
    updateStarFishTime(dt);
}

void GameMainSessionController::updateWave(float dt) {
    constexpr float kFirstHurry = 3;
    groupTimer_ += dt;
    waveTimer_ += dt;
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    // Whole seconds are shown, rounded down and kept from going negative. A duration of 120 with
    // 30.5 elapsed gives 89.
    player->setManyFishCountdown(std::max(0, static_cast<int>(waveDuration_ - waveTimer_)));
    player->setManyFish(false);

    if (waveTimer_ >= waveDuration_) {
        hasWaveEnded_ = true;
        fishSpeedFactor_ = kFirstHurry;
        getPlayScene()->prepareForNextWave();
    }
    // A group that falls due in the very update that ends the wave still comes in. After that this
    // method is no longer called.
    if (groupTimer_ >= groupInterval_) addFishGroup();
}

void GameMainSessionController::hurryFish(float dt) {
    constexpr float kSpeedUpInterval = 2;
    speedTimer_ += dt;
    if (speedTimer_ < kSpeedUpInterval) return;
    // Subtracting keeps the time beyond the interval, so the steps do not drift. Starting from 3,
    // the factor is 4 after about two seconds and 5 after about four.
    speedTimer_ -= kSpeedUpInterval;
    fishSpeedFactor_ += 1;
}

void GameMainSessionController::updateStarFish(float dt) {
    const auto starfishes = getScene()->getActors<StarfishBase>(kGroupStarfish);
    if (starfishes.empty()) return;
    for (const Ref<StarfishBase>& starfish : starfishes) {
        starfish->update(dt);
    }

    // The vectors hold their own references, so actors can leave the scene inside the loops
    // without upsetting the iteration or being destroyed too early.
    const Bullets bullets = getScene()->getActors<BulletActor>(kGroupBullet);
    for (const Ref<StarfishBase>& starfish : starfishes) {
        for (const Ref<BulletActor>& bullet : bullets) {
            const BulletType type = bullet->getBulletType();
            // Storm and ray bullets pass over starfish without effect.
            if (type == kBulletStorm || type == kBulletRay || !bullet->collideWith(starfish.get())) continue;
            starfish->DeleteStarfish();
            bullet->removeSelfFromScene();
        }
    }
}

void GameMainSessionController::updateStarFishTime(float dt) {
    constexpr float kStarfishInterval = 260;
    // Two-player fights get no starfish. Elsewhere this clock also runs during a many-fish phase,
    // because update() calls this method after either branch.
    if (getScene()->getGXSceneType() == kGXSceneFight) return;
    starfishTimer_ += dt;
    if (starfishTimer_ < kStarfishInterval) return;
    starfishTimer_ = 0;
    // The stored switch is looked up, but the starfish come whatever it says.
    wrapper::getBooleanForKey("addStarfish");
    getPlayScene()->addStarfish();
}

void GameMainSessionController::addFishGroup() {
    // With a last delay of 0.5 the fifth and sixth entries fall due together.
    addFishGroup(laneEntry(Side::kRight, kHighLane), 0.5f);
}

void GameMainSessionController::addFishGroup(Point origin, float lastDelay) {
    // The interval to the next group counts from the first of the six entries, not from the last.
    groupTimer_ = 0;
    ActorFactoryBase::loadStatus();
    addFishAtPosition(origin);
    scheduleOnce(&GameMainSessionController::addSec, 0.2f);
    scheduleOnce(&GameMainSessionController::addThird, 0.3f);
    scheduleOnce(&GameMainSessionController::addForth, 0.4f);
    scheduleOnce(&GameMainSessionController::addFifth, 0.5f);
    scheduleOnce(&GameMainSessionController::addSixth, lastDelay);
}

void GameMainSessionController::addFishAtPosition(Point origin) {
    GameSceneBase* scene = getPlayScene();
    // The delayed entries can still fire after the game is over, and then must add nothing.
    if (scene->getGameover()) return;
    // The entry point is shared state of the fish group, so it has to be set again before each
    // creation.
    FishGroup::shareFishGroup()->setInitPoint(origin);
    FishGroup::shareFishGroup()->createFishGroup(scene->getCurStage());
}

void GameMainSessionController::addSec(float) {
    addFishAtPosition(laneEntry(Side::kRight, kLowLane));
}

void GameMainSessionController::addThird(float) {
    addFishAtPosition(laneEntry(Side::kLeft, kHighLane));
}

void GameMainSessionController::addForth(float) {
    addFishAtPosition(laneEntry(Side::kLeft, kLowLane));
}

void GameMainSessionController::addFifth(float) {
    addFishAtPosition(laneEntry(Side::kRight, kMiddleLane));
}

void GameMainSessionController::addSixth(float) {
    addFishAtPosition(laneEntry(Side::kLeft, kMiddleLane));
}
