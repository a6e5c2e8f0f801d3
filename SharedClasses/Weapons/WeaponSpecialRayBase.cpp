/*
 * Fires the ray in timed steps: shootTo books the shot and starts the charge, addRayBullet
 * releases the beam 2 seconds later, and the base class finishes the shot 3 seconds after that.
 * The barrel can't turn during these 5 seconds, so the beam leaves along the aim taken at the
 * trigger. The remaining methods dress the barrel with light and glow.
 */
#include "SharedClasses/Weapons/WeaponSpecialRayBase.h"

#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Weapons/BulletKinds.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"
#include "libs/Orchelle/GXGameController.h"
#include "libs/Orchelle/GXScene.h"

using namespace engine;

// Undoes the setUpdatebySelf(true) of addSpriteX, so that the light doesn't go on updating itself
// after its weapon is gone.
WeaponSpecialRayBase::~WeaponSpecialRayBase() {
    hud::unloadSheet("caihong.plist");
    if (light_) light_->setUpdatebySelf(false);
}

// The anchor sets the point about which the barrel turns, a little below the middle of the
// picture, and its height depends on the artwork of each resolution.
bool WeaponSpecialRayBase::initWeapon(Point position, int energy, int energyPerShoot) {
    constexpr PerResolution<float> kPivotHeight{0.41667f, 0.4f, 0.41667f, 0.41667f, 0.4f};
    initWeapon("actor_cannon_jiguang_02.png", "actor_cannon_jiguang_01.png", position, 0.5f, energy, energyPerShoot);
    setCannonLevel(kWeaponRay);
    getWeaponSprite()->setAnchorPoint({0.5f, kPivotHeight.get()});
    return true;
}

// The player's record of the weapon level changes here, when the ray comes in, and not when it is
// built.
void WeaponSpecialRayBase::switchIn() {
    playEffect("bgm_change_cannon.ogg");
    switchIn2(1);
    PlayerActorBase::sharedActor()->setCurWeaponLevel(kWeaponRay);
}

void WeaponSpecialRayBase::switchOut() {
    if (isGameRunning()) switchOut2(2);
}

// Turning comes first, so a ray that can't shoot still follows the target. While it fires,
// setDirection ignores the call and the next test ends the method.
void WeaponSpecialRayBase::shootTo(Point target) {
    constexpr float kChargeTime = 2;
    setDirection(target);
    if (getIsShooting() || !getIsShootable()) return;
    beginShot();
    playShootAnimation();
    scheduleOnce(&WeaponSpecialRayBase::addRayBullet, kChargeTime);
}

void WeaponSpecialRayBase::addRayBullet(float) {
    constexpr float kBeamTime = 3;
    addBeamAlongBarrel();
    scheduleOnce(&WeaponSpecialRayBase::specialShootingFinished, kBeamTime);
}

// The beam starts at the muzzle, found from the length of the barrel vector: {11, 61} gives about
// 62 units from the pivot. The target merely lies further along the same direction.
void WeaponSpecialRayBase::addBeamAlongBarrel() {
    constexpr PerResolution<Point> kBarrel{{{11, 61}, {30, 85}, {22, 122}, {11, 61}, {30, 85}}};
    const Point direction = barrelDirection();
    addBeam(pivotInWorld() + direction * kBarrel.get().length(), pivotInWorld() + direction * 100, direction,
            getActorType(), RayBulletActor::kBeamAction);
}

// The sound plays even if no beam can be created. The action starts after the beam has joined the
// scene, with its position and rotation already set.
void WeaponSpecialRayBase::addBeam(Point origin, Point target, Point direction, ActorType seat, int action) {
    constexpr int kBeamZ = 200;
    playEffect("bgm_laser.ogg");
    auto* beam = ActorFactoryBase::create<RayBulletActor>("RayBulletActor");
    if (!beam) return;

    beam->resetState();
    beam->setGroup(kGroupBullet);
    beam->setMoveDirection(direction);
    beam->setShootFlag(getShootFlag());
    beam->setPosition(origin);
    beam->setTargetPosition(target);
    beam->setZOrder(kBeamZ);
    beam->setRotation(stage::headingOf(direction));
    beam->setActorType(seat);
    GXGameController::currentScene()->addActor(beam);
    beam->playOnce(action);
}

void WeaponSpecialRayBase::setXRayLightSprite(GXSprite* light) {
    light_ = light;
}

// The batch is a child of the weapon's sprite, so the light turns with the barrel. If either part
// fails to load, nothing is attached, but the earlier light has already been let go.
void WeaponSpecialRayBase::addSpriteX(const std::string& animationFile, const std::string& texture) {
    SpriteBatch* batch = SpriteBatch::create(CCResource::getName(texture));
    light_ = GXSprite::create(animationFile);
    if (!batch || !light_) return;
    batch->setPosition(getPosByPartic()->getPosition());
    getWeaponSprite()->addChild(batch);
    light_->setSpriteBN(batch);
    light_->setAction(0);
    light_->setUpdatebySelf(true);
}

// Five frames of 0.1 seconds make a loop of half a second, centred on the barrel and turning with
// it.
void WeaponSpecialRayBase::loadWeaponEffect() {
    Sprite* glow = hud::picture("xl01.png");
    glow->setPosition(getWeaponSprite()->getContentSize().center());
    glow->runAction(act::repeatForever(hud::playFrames("xl0%d.png", 1, 5, 0.1f)));
    getWeaponSprite()->addChild(glow);
}
