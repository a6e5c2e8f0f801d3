/*
 * Runs the weapon of one seat in a two-player fight. The seat is stored before the shared setup,
 * and the cannons and rays made here are given it. Both kinds of change start in the inherited
 * switching steps, and weaponSwitchInFinished ends them by clearing the flags that
 * changeToSpecialWeapon checks.
 */
#include "Classes/Weapons/WeaponManagerFight.h"

#include "Classes/Weapons/WeaponCannon.h"
#include "Classes/Weapons/WeaponSpecialRay.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "bridge/Store.h"
#include "engine/Engine.h"

using namespace engine;

bool WeaponManagerFight::initWithDefaults(Point position, float rotation, GameSceneBase* scene, ActorType seat) {
    // Stored first, so that any cannon the setup builds through addCannon already belongs to this
    // seat.
    seat_ = seat;
    return initWithDefaults(position, rotation, scene);
}

WeaponBase* WeaponManagerFight::addCannon(int level) {
    constexpr int kCannonZ = 110;
    WeaponBase* cannon = makeCannon(level, getDefaultWeaponPosition(), seat_);
    adopt(cannon);
    scene_->getScene()->addChild(cannon, kCannonZ);
    return cannon;
}

void WeaponManagerFight::performCannonSwitch(int level) {
    if (level != getCurrentWeaponLevel()) beginCannonSwitch(level);
}

void WeaponManagerFight::changeToSpecialWeapon(int level) {
    constexpr int kRayZ = 13;
    // From the left seat's weapon to the middle of the arch over its gauge; the right seat is its mirror image.
    constexpr Point kRainbowOffset{40, -25};
    // A ray is refused while any change is still under way, so two weapons never compete for the
    // seat.
    if (isChangeToSpecial_ || isChangingBack_ || isSwitching_ || !isSuperWeaponLevel(level)) return;

    auto* ray = makeWeapon<WeaponSpecialRayFight>(getDefaultWeaponPosition(), kSuperWeaponEnergy, kSuperWeaponEnergy);
    ray->setActorType(seat_);
    const bool isRight = seat_ == kSeatRight;
    // Negating the offset flips both coordinates: the right seat gets {-40, 25}.
    ray->addRainbow(isRight ? -kRainbowOffset : kRainbowOffset, isRight);
    beginSuperWeaponSwitch(ray, kRayZ);
}

void WeaponManagerFight::updateWeaponDirection(Point target) {
    currentWeapon_->turnTo(target);
}

void WeaponManagerFight::weaponSwitchInFinished(WeaponBase*) {
    isSwitching_ = false;
    PlayerActorBase::forSeat(seat_)->setCurWeaponLevel(getCurrentWeaponLevel());
    // An ordinary cannon switch is complete here; only the return from a super weapon has the
    // button and visibility to restore.
    if (!isChangingBack_) return;

    isChangingBack_ = false;
    setWeaponButtonEnable(true);
    currentWeapon_->changeVisible(true);
    if (getCurrentWeaponLevel() <= kWeaponLastCannon) wrapper::setIntegerForKey(kKeyLaserUse, kLaserIdle);
}
