/*
 * Decides how a fish moves each frame and what happens when a bullet or a net touches it. An
 * ordinary bullet catches nothing itself: it leaves a net at the point of impact, and the net's
 * own collision settles the catch. The stronger bullets end in `catchOutright`, which books the
 * catch and starts the death. The hit flag set here makes the path movement change the fish's
 * speed for a while, and in the tutorial it keeps a puffed-up puffer out of the net.
 */
#include "Classes/Fish/BaseFishActor.h"

#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/Data/TLDropDataManager.h"
#include "SharedClasses/Play/GameSceneDelegate.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Weapons/BulletActor.h"

namespace {

/// A storm bolt in flight passes over the fish of these levels: the puffer and all that are smaller.
constexpr int kFirstPassedOverLevel = 7;
// Both ends count, so levels 7, 8, 9 and 10 are passed over, while 6 and 11 are struck.
constexpr int kLastPassedOverLevel = 10;

// Without a running scene the answer is no, so callers need no null check of their own.
bool isPrizeGroupOn() {
    const GameSceneDelegate* scene = GameSceneDelegate::current();
    return scene && scene->getAddPrizeGroup();
}

}  // namespace

void BaseFishActor::update(float dt) {
    updateItemPos();
    if (swimsOnTracks()) {
        BaseFishActorBase::update(dt);
    } else {
        updateOld(dt);
    }
}

// Firecrackers replace the coins; a fish never pays both here.
void BaseFishActor::itemDrop() {
    const int shells = TLDropDataManager::sharedManager()->calculateFirecrackerDrop(this);
    if (shells > 0) {
        dropFirecracker(shells);
    } else {
        addGoldPrizeWithPlayAnimation(true);
    }
}

bool BaseFishActor::handleCollide(BaseActorBase* other) {
    // Nets are sorted out first so that the call reaches the override of the fish's own class,
    // such as the perch's or the trout's.
    if (auto* net = dynamic_cast<FishNetActor*>(other)) return handleCollideWithNet(net);
    return BaseFishActorBase::handleCollide(other);
}

bool BaseFishActor::handleCollideWithNet(FishNetActor* net) {
    // A net that is already bound to this fish gets no second try at it.
    if (net == getFishNetBound()) return false;
    const bool caught = BaseFishActorBase::handleCollideWithNet(net);
    // Toxic fog marks the fish either way: a caught one shows the poison, and one that got away
    // has a net bound to it instead.
    if (net->getCannonType() == kShellToxicFog) {
        if (caught) {
            addPoisonEffect();
        } else {
            addFishNetBound(kWeaponLastCannon);
        }
    }
    return caught;
}

// True means that the fish was caught by the bullet itself. An ordinary bullet, a storm bolt
// passing over and a whirlpool that is still turning all return false and leave the fish alive.
bool BaseFishActor::handleCollideWithBullet(BulletActor* bullet) {
    switch (bullet->getBulletType()) {
        case kBulletOrdinary: reactToOrdinaryBullet(bullet); return false;
        case kBulletStorm:
            if (isPassedOverBy(bullet)) return false;
            if (!bullet->finalEvent()) bullet->collisionEvent();
            break;
        case kBulletWhirlpool:
            // The fish spirals in until the whirlpool closes on it.
            bPassivityToRound(bullet->getPosition());
            if (!bullet->finalEvent()) return false;
            break;
        case kBulletRay:
        case kBulletHarpoon: break;
    }
    catchOutright(bullet);
    return true;
}

void BaseFishActor::reactToOrdinaryBullet(BulletActor* bullet) {
    // While a prize group is on, fish neither puff up nor get the hit flag, so they keep their
    // pace and formation. The net is cast all the same.
    if (!isPrizeGroupOn()) {
        if (getFishActorType() == kFishActorTypePuffer) puffUp();
        hitFlag_ = true;
    }
    addFishNetAt(bullet->getPosition(), bullet->getCurWeaponLevel(), bullet->getActorType(), bullet->getCannonType(),
                 bullet->getShootFlag());
    bullet->collisionEvent();
}

bool BaseFishActor::isPassedOverBy(BulletActor* bullet) {
    // In its final event the bolt spares no level, so a small fish that it flew over can still be
    // caught at the end.
    return !bullet->finalEvent() && fishLevel_ >= kFirstPassedOverLevel && fishLevel_ <= kLastPassedOverLevel;
}

void BaseFishActor::catchOutright(BulletActor* bullet) {
    // The fish takes over the shooter's seat first, because the test below reads it back to decide
    // whether the missions hear of the catch.
    setActorType(bullet->getActorType());
    if (getActorType() == kSeatSingle) {
        // Whatever is not a storm bolt is reported as the ray, the whirlpool and the harpoon
        // included.
        reportToMissions(bullet->getBulletType() == kBulletStorm ? kWeaponStorm : kWeaponRay);
    }
    bookCatch(false);
    startDying();
}

// With `catchAll` a net catches without any draw of chance, except for a puffer that is still
// puffed up. The money and the catch go to the seated player directly, not through `bookCatch`.
bool BaseFishActor::handleCollideForTutorial(bool catchAll, BaseActorBase* other) {
    if (auto* bullet = dynamic_cast<BulletActor*>(other)) return handleTutorialBullet(bullet);
    const bool puffedUp = getFishActorType() == kFishActorTypePuffer && hitFlag_;
    if (!catchAll || puffedUp || !dynamic_cast<FishNetActor*>(other)) return false;
    if (GameSceneDelegate* scene = GameSceneDelegate::current()) {
        scene->getSeatedPlayer()->updateTutorialCatchMoney(getPrizeScore());
        scene->getSeatedPlayer()->catchFish(getDef());
    }
    startDying();
    return true;
}

// The result does not say that the fish is dead: the ray and the storm bolt kill it, while other
// bullets return true and leave it swimming for the net to catch.
bool BaseFishActor::handleTutorialBullet(BulletActor* bullet) {
    const BulletType type = bullet->getBulletType();
    if (type == kBulletStorm) {
        if (isPassedOverBy(bullet)) return false;
        if (!bullet->finalEvent()) bullet->collisionEvent();
    }
    addFishNetAt(bullet->getPosition(), bullet->getCurWeaponLevel(), bullet->getCannonType());
    if (type == kBulletRay || type == kBulletStorm) {
        startDying();
        return true;
    }
    bullet->removeSelfFromScene();
    if (!isPrizeGroupOn() && getFishActorType() == kFishActorTypePuffer) {
        puffUp();
        // This flag is what makes the tutorial net refuse the puffer until it has deflated.
        hitFlag_ = true;
    }
    return true;
}
