/*
 * Fires the ray for the single player and for a fight seat. Both go through fireAt, which keeps
 * the target as text and calls the virtual addRayBullet, so the class decides how the beam is
 * drawn and how the shot ends. The single player's shot ends in beamEnded, while a fight shot
 * schedules specialShootingFinished and cancels the change at once.
 */
#include "Classes/Weapons/WeaponSpecialRay.h"

#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Weapons/BulletKinds.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

void WeaponSpecialRay::fireAt(Point target) {
    beginShot();
    lastTarget_ = toString(target);
    doAddRayBullet(0);
    playShootAnimation();
}

void WeaponSpecialRay::shootTo(Point target) {
    // Turning comes before the checks, so the ray still follows the target when it cannot fire.
    setDirection(target);
    if (getIsShooting() || !getIsShootable() || getIsSwitching() || !isGameRunning()) return;

    checkAndCleanOldNormalGain();
    fireAt(target);
}

void WeaponSpecialRay::addRayBullet(const std::string&) {
    constexpr float kUntilShake = 0.8f;
    constexpr float kAfterShake = 2.2f;

    takeBankedShot();
    takeLaserCharge();
    addBeamAlongBarrel();
    // The shake starts 0.8 seconds into the beam and beamEnded follows 2.2 seconds later, 3
    // seconds in all.
    runAction(act::sequence(act::delay(kUntilShake), act::call(this, &WeaponSpecialRay::startCameraAnimation),
                            act::delay(kAfterShake), act::call(this, &WeaponSpecialRay::beamEnded)));
}

void WeaponSpecialRay::beamEnded() {
    GameSceneDelegate* scene = GameSceneDelegate::current();
    if (!scene) return;
    // Another banked shot keeps the ray in hand, so neither the finish nor the cancelled change
    // below may run yet.
    if (hasBankedShot()) {
        setShoottingFlag();
        return;
    }
    doSpecialShootFinish();
    switchButtonOff();
    const bool keepsEnergy = GameSceneBase::current() && wrapper::getBooleanForKey(kKeyWeaponSaveBought);
    if (!keepsEnergy) scene->cancelChange(getActorType());
}

void WeaponSpecialRay::addRayBullet(const std::string& target, ActorType seat) {
    constexpr int kAction = 14;
    constexpr float kBeamTime = 3;
    const Point origin = getWeaponPosition() + Point{10, -20};
    const Point aim = pointFromString(target);
    addBeam(origin, aim, (aim - origin).normalized(), seat, kAction);
    scheduleOnce(&WeaponSpecialRay::specialShootingFinished, kBeamTime);
    GameSceneDelegate::current()->cancelChange(seat);
}

void WeaponSpecialRayFight::shootTo(Point target) {
    // Checked before turning, so the barrel stays in line with a beam that is still burning.
    if (getIsShooting()) return;
    turnTo(target);
    if (!getIsShootable() || !isGameRunning()) return;

    fireAt(target);
    removeRainbow();
}

void WeaponSpecialRayFight::addRayBullet(const std::string& target) {
    constexpr PerResolution<Point> kBarrel{{{4, -35}, {50, 105}, {8, -20}, {4, -35}, {50, 105}}};
    constexpr float kBeamTime = 2;
    const Point aim = pointFromString(target);
    const Point direction = directionTo(aim);
    // Only the length of the barrel offset counts: {4, -35} puts the start about 35.2 units from
    // the pivot, whichever way the ray points.
    addBeam(pivotInWorld() + direction * kBarrel.get().length(), aim, direction, getActorType(),
            RayBulletActor::kBeamAction);
    scheduleOnce(&WeaponSpecialRayFight::specialShootingFinished, kBeamTime);
    GameSceneDelegate::current()->cancelChange(getActorType());
}

void WeaponSpecialRayFight::addRainbow(Point offset, bool mirrored) {
    // Both seats use the same layer, so the tag includes the seat; removing first leaves this seat
    // with one rainbow at most.
    removeRainbow();
    Sprite* rainbow = hud::rainbow();
    rainbow->setRotation(mirrored ? -90 : 90);
    rainbow->setPosition(getPosition() + offset);
    GameSceneDelegate::current()->getMiddleLayer()->addChild(rainbow, kRainbowZ, rainbowTag());
}

void WeaponSpecialRayFight::removeRainbow() {
    GameSceneDelegate::current()->getMiddleLayer()->removeChildByTag(rainbowTag());
}
