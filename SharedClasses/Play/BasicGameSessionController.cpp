/*
 * Runs the play scene's frame once the session has started. Bullets move and strike first, then
 * coins and nets are handled, a queued shot is fired, and the fish move near the end, so hits are
 * tested where the fish stood before this frame's move. Nets take hit points from the fish they
 * touch and then judge the catch, fish by fish or all together, losing some of their ratio for
 * each fish touched.
 */
#include "SharedClasses/Play/BasicGameSessionController.h"

#include "Classes/Data/GameSetting.h"
#include "Classes/Fish/BossFishActor.h"
#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/MisssionSystem/MSBossSessionController.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Weapons/BulletActor.h"
#include "SharedClasses/Weapons/FishNetCollideHandler.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Coins are decided on the hit points before this hit. At a rate of 1 a boss with 351 still pays
// and one with 350 does not. A level 3 cannon at odds 2 then takes 6 points, and the controller is
// told the new value. A protected boss neither pays nor loses any.
void hurtBoss(BossFishActor& boss, int cannonLevel, int odds) {
    // The boss pays for hits only until it is down to this much, before the stage's factor.
    constexpr float kPayingHP = 350;
    if (boss.getBeProtected()) return;
    if (static_cast<int>(MSBossSessionController::getBossHPRate() * kPayingHP) < boss.getHP()) {
        boss.dropCoins(cannonLevel);
    }
    boss.setHP(boss.getHP() - cannonLevel * odds);
    MSBossSessionController::setBossHP(boss.getHP());
}

}  // namespace

// Null when the current scene is of another class.
GameSceneBase* BasicGameSessionController::getPlayScene() {
    return dynamic_cast<GameSceneBase*>(getScene());
}

int BasicGameSessionController::countFish() {
    return static_cast<int>(getScene()->getActors(kGroupFish).size());
}

void BasicGameSessionController::update(float dt) {
    if (isStarted()) updateAllActors(dt);
}

void BasicGameSessionController::updateAllActors(float dt) {
    if (!isStarted()) return;
    GXScene* scene = getScene();
    if (!GameSetting::sharedGameSetting()->getShowBuyItem()) scene->getScene()->removeChildByTag(kRootTagMoneyEffect);

    // One list serves the bullets, the nets and the movement, so all three work on the same fish.
    // The nets are fetched only after the bullets' pass, so they include any net that pass has
    // added to the group.
    const Fishes fishes = scene->getActors<BaseFishActorBase>(kGroupFish);
    updateBullets(scene->getActors<BulletActor>(kGroupBullet), fishes, dt);
    updateAllGolds(scene->getActors<BaseActorBase>(kGroupGoldPrize), dt);
    updateAllFishes(fishes, scene->getActors<FishNetActor>(kGroupNet), dt);
    updateBullets(dt);
    for (const Ref<BaseFishActorBase>& fish : fishes) {
        fish->update(dt * fishSpeedFactor_);
    }
    updateShellActor(dt);
}

void BasicGameSessionController::updateBullets(const Bullets& bullets, const Fishes& fishes, float dt) {
    for (const Ref<BulletActor>& bullet : bullets) {
        bullet->update(dt);
        // The storm and the whirlpool catch by their own reach; any other bullet has to touch the fish.
        const int level = bullet->getCurWeaponLevel();
        const bool hasOwnReach = level == kWeaponStorm || level == kWeaponWhirlpool;
        // The loop does not stop at the first hit: one bullet can strike several fish in a frame,
        // with a sound for each unless it is the storm.
        for (const Ref<BaseFishActorBase>& fish : fishes) {
            if (!(hasOwnReach ? bullet->collideWith(fish.get()) : fish->collideWith(bullet.get()))) continue;
            fish->handleCollide(bullet);
            if (level != kWeaponStorm) playEffect("bgm_net.ogg");
        }
    }
}

void BasicGameSessionController::updateAllGolds(const Golds& golds, float dt) {
    for (const Ref<BaseActorBase>& gold : golds) {
        gold->update(dt);
    }
}

void BasicGameSessionController::updateBullets(float dt) {
    GameSceneBase* scene = getPlayScene();
    if (!scene) return;
    ShotQueue& shots = scene->getPendingShots();
    // Fires at most one queued shot a frame. Its bullet is not in the list moved above, so its
    // first update comes in a later frame.
    if (const std::optional<Point> target = shots.take()) scene->shootBulletTo(*target);
    shots.advance(dt, GameSetting::sharedGameSetting()->getShootInterval());
}

void BasicGameSessionController::updateAllFishes(const Fishes& fishes, const Nets& nets, float dt) {
    const bool judgesTogether = FishNetCollideHandler::shareFishNetCollideHandler()->getTested();
    for (const Ref<FishNetActor>& net : nets) {
        net->update(dt);
        // The flag is cleared after judging, so a net is judged once each time it is set, however
        // many frames it stays on screen.
        if (!net->getBeginAnimation()) continue;
        if (judgesTogether) {
            judgeFishTogether(net, fishes);
        } else {
            judgeEachFish(net, fishes);
        }
        net->setBeginAnimation(false);
    }
}

void BasicGameSessionController::judgeEachFish(FishNetActor* net, const Fishes& fishes) {
    for (const Ref<BaseFishActorBase>& fish : fishes) {
        if (!touchFish(net, fish)) continue;
        fish->handleCollide(net);
        // Lowered after the fish is judged, so the first fish meets the full ratio. At a loss of
        // 13 the third meets 26 less.
        net->setCurRatio(net->getCurRatio() - ratioLostPerFish());
    }
}

void BasicGameSessionController::judgeFishTogether(FishNetActor* net, const Fishes& fishes) {
    FishNetCollideHandler::Fishes touched;
    for (const Ref<BaseFishActorBase>& fish : fishes) {
        if (!touchFish(net, fish)) continue;
        // touchFish has already taken the hit points, so a fish that this very net brought below 0
        // is caught here without going to the shared handler. One at exactly 0 still goes to it.
        if (fish->getHP() < 0) {
            fish->grapedByFishNet(net);
        } else {
            touched.push_back(fish);
        }
        net->setCurRatio(net->getCurRatio() - ratioLostPerFish());
    }
    // Called after the loop, so the ratio is already reduced for every touched fish: three of them
    // at a loss of 13 make it 39 lower.
    for (BaseFishActorBase* fish : FishNetCollideHandler::shareFishNetCollideHandler()->handleCollide(net, touched)) {
        fish->grapedByFishNet(net);
    }
}

/// Whether the net lies on the fish. If so, the fish learns where, and one that has hit points loses some.
bool BasicGameSessionController::touchFish(FishNetActor* net, BaseFishActorBase* fish) {
    const int bodyPart = net->collideIndexWith(fish);
    // A negative index means no contact. A fish already bound to this net is passed over, so it
    // costs neither hit points nor ratio again.
    if (bodyPart < 0 || fish->getFishNetBound() == net) return false;
    fish->setCurCollideIndex(bodyPart);

    const int cannonLevel = PlayerActorBase::sharedActor()->getCurWeaponLevel();
    if (fish->getIsChangeColor() && net->getCannonType() == kShellOrdinary) fish->setHP(fish->getHP() - cannonLevel);
    if (fish->getFishActorType() == kFishActorTypeBoss) {
        hurtBoss(*static_cast<BossFishActor*>(fish), cannonLevel, getPlayScene()->getOddsNumber());
    }
    return true;
}

// Needs the play scene to be current, as the stage is read from it without a null check.
int BasicGameSessionController::ratioLostPerFish() {
    const bool isTablet = CCFileUtils_wrapper::isPad();
    switch (getPlayScene()->getCurStage()) {
        case 1: return isTablet ? 15 : 13;
        case 2: return isTablet ? 20 : 18;
        case 3: return isTablet ? 15 : 0;
        default: return 0;
    }
}
