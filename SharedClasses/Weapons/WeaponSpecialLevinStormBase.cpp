/*
 * Fires the lightning storm without a charging time: shootTo turns the barrel, books the shot and
 * launches the bolt within one call. addLevinStormBullet then settles the laser charge and the
 * bank, and what is left in the bank decides which timer runs. One timer arms the weapon again for
 * the next banked shot, the other ends in the base class, which normally calls the cannon back.
 */
#include "SharedClasses/Weapons/WeaponSpecialLevinStormBase.h"

#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Weapons/BulletKinds.h"
#include "SharedClasses/Weapons/CreateGameObject.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"
#include "libs/Orchelle/GXGameController.h"

using namespace engine;

// Gives back the sheet that initWeapon loaded for the weapon's pictures.
WeaponSpecialLevinStormBase::~WeaponSpecialLevinStormBase() {
    hud::unloadSheet("weaponLevinStorm.plist");
}

// The sheet has to be loaded before the base set-up, which asks for its frames by name. The price
// is also handed to the scene, if there is one.
bool WeaponSpecialLevinStormBase::initWeapon(Point position, int energy, int energyPerShoot) {
    constexpr int kPriceInGems = 20;
    hud::loadSheet("weaponLevinStorm.plist");
    initWeapon("weaponLevinStorm.png", "weaponLevinStorm1.png", position, 0.5f, energy, energyPerShoot);
    setCannonLevel(kWeaponStorm);
    setWeaponPrice(kPriceInGems);
    if (GameSceneBase* scene = GameSceneBase::current()) scene->setWeaponPrice(kPriceInGems);
    getWeaponSprite()->setAnchorPoint({0.5f, 0.34f});
    return true;
}

// The barrel has to turn before beginShot, because setDirection is ignored once the weapon counts
// as firing. isPoweredUp_ is set and cleared within this call, so it keeps a second shot from
// starting while the first is being launched; after that the firing mark does so.
void WeaponSpecialLevinStormBase::shootTo(Point target) {
    if (getIsShooting() || isPoweredUp_ || getIsSwitching() || !isGameRunning()) return;
    setDirection(target);
    target_ = target;
    checkAndCleanOldNormalGain();
    beginShot();
    isPoweredUp_ = true;
    addLevinStormBullet(0);
    playShootAnimation();
}

void WeaponSpecialLevinStormBase::addLevinStormBullet(float) {
    constexpr float kRearmTime = 3;
    constexpr float kLeaveTime = 1;

    takeLaserCharge();
    shootingSound_ = Audio::shared().playEffect("LevinStorm_shooting_sound.ogg");
    takeBankedShot();
    createLevinStormBullet(target_);
    // Only the single player has a storm, and that scene empties its one gauge whichever seat is named.
    GameSceneDelegate::current()->cancelChange(kSeatLeft);

    // Asked after takeBankedShot has lowered the count. With 2 banked weapons 1 is left, and the
    // storm is armed again after 3 seconds; with 1 none is left, and the weapon finishes after 1
    // second with its marks cleared.
    if (hasBankedShot()) {
        scheduleOnce(&WeaponSpecialLevinStormBase::rearm, kRearmTime);
    } else {
        scheduleOnce(&WeaponSpecialLevinStormBase::specialShootingFinished, kLeaveTime);
        switchButtonOff();
    }
    isPoweredUp_ = false;
}

// The bolt is fully set up before it joins the scene, and without a bolt there is no flame either.
// Its direction is a unit vector from the weapon's position to the target, although the bolt
// starts a small offset away.
void WeaponSpecialLevinStormBase::createLevinStormBullet(Point target) {
    constexpr PerResolution<Point> kStartOffset{{{-26, 0}, {22, 0}, {26, 40}, {-26, 0}, {22, 0}}};
    constexpr PerResolution<float> kSpeed{300, 600, 600, 300, 600};
    constexpr int kBoltZ = 200;
    constexpr int kTrailZ = 3;

    auto* bolt = ActorFactoryBase::create<LevinStormBulletActor>("LevinStormBulletActor");
    if (!bolt) return;
    const Point direction = (target - getWeaponPosition()).normalized();
    bolt->resetState();
    bolt->updateInfo();
    bolt->setGroup(kGroupBullet);
    bolt->setMoveDirection(direction);
    bolt->setShootFlag(getShootFlag());
    bolt->setPosition(getWeaponPosition() + kStartOffset.get());
    bolt->setSpeed(kSpeed.get());
    bolt->setTargetPosition(target);
    bolt->setZOrder(kBoltZ);
    bolt->setParticle(CreateGameObject::BulletParticle(bolt));
    bolt->refreshBulletState();
    // The trail starts from the weapon itself; the bolt's first step takes it along.
    if (Particles* trail = bolt->getParticle()) trail->setPosition(getWeaponPosition());
    GameSceneDelegate::current()->getParticleLayer()->addChild(bolt->getParticle(), kTrailZ);
    GXGameController::currentScene()->addActor(bolt);
    addFlame(stage::headingOf(direction));
}

// Only the length of the barrel vector counts: {60, 60} puts the flame about 85 units from the
// pivot, whichever way the barrel points. The shared tag lets a new flame replace one that is
// still fading.
void WeaponSpecialLevinStormBase::addFlame(float heading) {
    constexpr PerResolution<Point> kBarrel{{{60, 60}, {100, 115}, {120, 120}, {60, 60}, {100, 115}}};
    constexpr PerResolution<float> kShift{-5, 0, -10, -5, 0};
    constexpr int kFlameTag = 23;

    Sprite* flame = hud::picture("weapon_flame.png");
    flame->setPosition(pivotInWorld() + barrelDirection() * kBarrel.get().length() + Point{kShift.get(), 0});
    flame->setRotation(heading);
    flame->runAction(act::sequence(act::fadeOut(0.3f), act::removeSelf()));
    stage::replaceChild(GameSceneDelegate::current()->getUILayer(), flame, kFlameTag);
}

// Stops the sound of the latest shot, as each shot overwrites the handle.
void WeaponSpecialLevinStormBase::stopLevinStormBulletSoundEffect() {
    Audio::shared().stopEffect(shootingSound_);
}
