/*
 * Builds a weapon's node, turns it toward a target, and animates it in and out of play. Aiming
 * runs from setDirection through turnTo, which rotates the barrel and the aim line together, and
 * then refreshes the stored muzzle point. Each of the four switch animations goes through
 * runSwitch, which blocks shooting while the motion runs, and ends in switchFinished, which tells
 * the delegate. initWeapon has to come first, because the other steps use the sprite, aim line and
 * muzzle it creates. The unlock state of the higher weapons is kept in the key-value store.
 */
#include "SharedClasses/Weapons/WeaponBase.h"

#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/DailyReward/DRFreeWeaponSprite.h"
#include "SharedClasses/Play/GameSceneDelegate.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Weapons/CannonLiner.h"
#include "SharedClasses/Weapons/WeaponNotification.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

constexpr std::string_view kSwitchInFinished = "WEAPON_SwitchIn_Finished";
constexpr std::string_view kSwitchOutFinished = "WEAPON_SwitchOut_Finished";
constexpr std::string_view kSinkFinished = "WEAPON_SwitchOut2_Finished";

enum ActionTag { kGrowAction = 111, kShootAction = 444, kShrinkAction = 777, kRiseAction = 1111, kSinkAction = 7777 };

constexpr Point kPivot{0.5f, 0.3f};
constexpr Point kSinkDepth{0, 120};
constexpr float kScaleTime = 0.2f;
constexpr char kExplosionTexture[] = "Levin_explosion.png";

// One entry per supported resolution; the fight table differs from the single one only in its last
// entry, 125 instead of 128 across.
Point spriteRestPosition() {
    constexpr PerResolution<Point> kSingle{{{67, 46}, {120, 35}, {134, 92}, {67, 46}, {128, 35}}};
    constexpr PerResolution<Point> kFight{{{67, 46}, {120, 35}, {134, 92}, {67, 46}, {125, 35}}};
    return stage::isFight() ? kFight.get() : kSingle.get();
}

std::string unlockKey(int level) {
    return format("unlockweapon_%d", level);
}

// Numbering starts after the ray, so the first level above kWeaponRay gives
// "k_idSupperWeaponUnlock1".
std::string purchaseKey(int level) {
    return format("k_idSupperWeaponUnlock%d", level - kWeaponRay);
}

}  // namespace

// Levels up to and including the ray pass without a look at the store.
bool isWeaponUnlocked(int level) {
    return level <= kWeaponRay || wrapper::getBooleanForKey(unlockKey(level));
}

void unlockWeapon(int level) {
    wrapper::setBooleanForKey(unlockKey(level), true);
    wrapper::setBooleanForKey(purchaseKey(level), true);
}

// Needs both flags, so a level that is free to use still counts as not bought until unlockWeapon
// has recorded it.
bool isWeaponBought(int level) {
    return wrapper::getBooleanForKey(purchaseKey(level)) && wrapper::getBooleanForKey(unlockKey(level));
}

// The sprite must exist before addAimLine, which copies its position, and before the muzzle, which
// is its child. The node stays hidden and unable to shoot until a caller shows it and a switch-in
// ends.
bool WeaponBase::initWeapon(const std::string& restFrame, const std::string& recoilFrame, Point position,
                            float frameDelay) {
    constexpr int kSpriteZ = 300;
    constexpr int kMuzzleZ = 20;
    constexpr int kMuzzleTag = 9982;
    constexpr PerResolution<Point> kMuzzle{{{23, 30}, {35, 50}, {44, 60}, {20, 30}, {44, 60}}};
    constexpr float kFightScale = 0.85f;

    hud::loadSheet("cannon.plist");
    isShootable_ = false;
    isSwitching_ = false;
    weaponPosition_ = position;
    setVisible(false);
    setContentSize({200, 100});
    setAnchorPoint(kAnchorCentre);
    setPosition(position);

    weaponSprite_ = hud::picture(restFrame);
    weaponSprite_->setAnchorPoint(kPivot);
    weaponSprite_->setPosition(spriteRestPosition());
    if (stage::isFight()) weaponSprite_->setScale(kFightScale);
    addChild(weaponSprite_, kSpriteZ);
    addAimLine();

    Animation recoil;
    recoil.delay = frameDelay;
    for (const std::string& name : {restFrame, recoilFrame, restFrame}) {
        recoil.add(SpriteFrameCache::shared().get(name));
    }
    shootAnimation_ = act::animate(recoil);

    muzzle_ = Node::create();
    muzzle_->setPosition(kMuzzle.get());
    weaponSprite_->addChild(muzzle_, kMuzzleZ, kMuzzleTag);
    muzzleInWorld_ = muzzle_->convertToWorldSpace({});
    return true;
}

// Prefers a line that the scene's middle layer already holds under the tag, and otherwise makes
// one as a child of this weapon. Either way aimLine_ is set afterwards, so later code uses it
// without a null check.
void WeaponBase::addAimLine() {
    constexpr int kAimLineTag = 11109;
    GameSceneDelegate* scene = GameSceneDelegate::current();
    if (scene && scene->getMiddleLayer()) aimLine_ = scene->getMiddleLayer()->getChildByTag(kAimLineTag);
    if (!aimLine_) {
        aimLine_ = make<CannonLiner>();
        addChild(aimLine_, 0, kAimLineTag);
    }
    aimLine_->setPosition(weaponSprite_->getPosition());
}

Point WeaponBase::pivotInWorld() const {
    // The resting place, so that a weapon that is sinking or rising keeps its aim.
    return convertToWorldSpace(spriteRestPosition());
}

Point WeaponBase::directionTo(Point target) const {
    return (target - pivotInWorld()).normalized();
}

void WeaponBase::turnTo(Point target) {
    // The sprite is a child of this node, so the node's own rotation is taken off: a heading of 30
    // on a node turned by 180 gives a sprite rotation of -150.
    const float angle = stage::headingOf(directionTo(target)) - getRotation();
    weaponSprite_->setRotation(angle);
    aimLine_->setRotation(angle);
    weaponDirection_ = target;
}

void WeaponBase::aimStraightAhead() {
    constexpr float kFarAway = 1000;
    setDirection(pivotInWorld() + stage::directionOf(getRotation()) * kFarAway);
}

// A locked weapon keeps its barrel at rotation 0 but still remembers the target.
void WeaponBase::setDirection(Point target) {
    if (isWeaponUnlocked(cannonLevel_)) {
        turnTo(target);
    } else {
        weaponSprite_->setRotation(0);
        weaponDirection_ = target;
    }
    // Must follow the rotation, since the marker hangs on the sprite and moves with it.
    muzzleInWorld_ = muzzle_->convertToWorldSpace({});

    Sprite* glow = DRFreeWeaponSprite::shareDRFreeWeaponSprite()->getpfreeWeaponSprite();
    if (glow && DRFreeWeaponController::shareDRFreeWeaponController()->getbeOnFreeWeapon()) {
        glow->setPosition(muzzleInWorld_);
    }
}

void WeaponBase::changeVisible(bool visible) {
    setVisible(visible);
    weaponSprite_->setVisible(visible);
}

// The end callback is part of the stopped sequence, so an interrupted switch never reaches
// switchFinished: isSwitching_ stays true and the aim line stays hidden until something else
// resets them.
void WeaponBase::stopFunction() {
    weaponSprite_->stopAllActions();
}

void WeaponBase::playShootAnimation() {
    // Restarts the recoil by tag, so quick shots do not pile up and other actions on the sprite go
    // on.
    weaponSprite_->stopActionByTag(kShootAction);
    weaponSprite_->runAction(shootAnimation_, kShootAction);
}

void WeaponBase::switchIn() {
    weaponSprite_->setScale(0.3f);
    runSwitch(act::scaleTo(kScaleTime, restScale()), kGrowAction, kSwitchInFinished);
}

void WeaponBase::switchOut() {
    runSwitch(act::scaleTo(kScaleTime, 0.1f), kShrinkAction, kSwitchOutFinished);
}

void WeaponBase::switchIn2(float duration) {
    if (cannonLevel_ >= kWeaponStorm) TextureCache::shared().addImage(CCResource::getName(kExplosionTexture));
    // Starts 120 below the resting place, so the rise ends exactly where spriteRestPosition puts
    // the sprite.
    weaponSprite_->setPosition(spriteRestPosition() - kSinkDepth);
    runSwitch(act::moveTo(duration, spriteRestPosition()), kRiseAction, kSwitchInFinished);
}

void WeaponBase::switchOut2(float duration) {
    runSwitch(act::moveTo(duration, spriteRestPosition() - kSinkDepth), kSinkAction, kSinkFinished);
}

float WeaponBase::restScale() {
    return stage::isFight() ? 0.8f : 1.0f;
}

void WeaponBase::runSwitch(const Action& motion, int actionTag, std::string_view endName) {
    // A switch that is overtaken must not report its end: the manager waits for the later one.
    for (int tag : {kGrowAction, kShrinkAction, kRiseAction, kSinkAction}) {
        weaponSprite_->stopActionByTag(tag);
    }
    aimLine_->setVisible(false);
    isSwitching_ = true;
    isShootable_ = false;
    // The lambda copies only the view, which is enough because the end names are constants that
    // outlive every action.
    weaponSprite_->runAction(act::sequence(motion, act::call(this, [this, endName] { switchFinished(endName); })),
                             actionTag);
}

void WeaponBase::switchFinished(std::string_view endName) {
    // removeFromParent may drop the last other reference, and the delegate is still called with
    // this weapon after it.
    const Ref<WeaponBase> alive = this;
    aimLine_->setVisible(true);
    isSwitching_ = false;

    if (endName == kSwitchInFinished) {
        isShootable_ = true;
        if (delegate_) delegate_->weaponSwitchInFinished(this);
        return;
    }

    weaponSprite_->setVisible(false);
    if (isSuperWeaponLevel(cannonLevel_)) TextureCache::shared().remove(CCResource::getName(kExplosionTexture));
    // Only a cannon that has sunk comes back.
    if (endName == kSwitchOutFinished || isSuperWeaponLevel(cannonLevel_)) removeFromParent();
    if (delegate_) delegate_->weaponSwitchOutFinished(this);
}
