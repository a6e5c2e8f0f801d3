/*
 * Holds the single player's weapons and runs the changes between them. A change has two halves: a
 * starting method sets the flags, prepares the next weapon and sends the current one out, and
 * weaponSwitchOutFinished then reads the flags to decide what comes in. changeToWeapon_ holds the
 * weapon on its way in, and oldWeapon_ the cannon put aside while a super weapon is in use. New
 * requests are checked against the same flags, so a change to a method here has to keep flags and
 * slots in step.
 */
#include "Classes/Weapons/WeaponManager.h"

#include "Classes/Weapons/WeaponCannon.h"
#include "Classes/Weapons/WeaponSpecialLevinStorm.h"
#include "Classes/Weapons/WeaponSpecialRay.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/DailyReward/DRFreeWeaponSprite.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "bridge/Analytics.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

bool WeaponManager::initWithDefaults(Point position, float rotation, GXScene* scene) {
    // The base set-up goes first, because resetWeapon builds a cannon from the default position
    // and rotation.
    WeaponManagerBase::initWithDefaults(position, rotation, scene);
    resetWeapon();
    setIsShootable(true);
    return true;
}

void WeaponManager::adopt(WeaponBase* weapon) {
    weapon->setDelegate(this);
    weapon->setRotation(getWeaponRotation());
}

// The level must be 1 to 7: makeCannon gives null for others, and the result is used at once.
WeaponBase* WeaponManager::addCannon(int level) {
    constexpr int kCannonZ = 13;
    WeaponBase* cannon = makeCannon(level, getDefaultWeaponPosition(), kSeatSingle);
    adopt(cannon);
    GameSceneDelegate::current()->getUILayer()->addChild(cannon, kCannonZ);
    return cannon;
}

// Clears all three flags along with the weapons, so a change cut off halfway cannot block the next
// one. The player always restarts with the first cannon, aimed straight ahead.
void WeaponManager::resetWeapon() {
    isChangeToSpecial_ = false;
    isChangingBack_ = false;
    isSwitching_ = false;
    discardWeapons();

    currentWeapon_ = addCannon(kWeaponFirstCannon);
    currentWeapon_->aimStraightAhead();
    currentWeapon_->changeVisible(true);
    currentWeapon_->setButtonsEnable(true);
    currentWeapon_->setIsShootable(true);
}

// Level 0 stands for having no weapon. setWeaponButtonEnable relies on it not counting as a cannon
// before it touches currentWeapon_.
int WeaponManager::getCurrentWeaponLevel() {
    return currentWeapon_ ? currentWeapon_->getCannonLevel() : 0;
}

void WeaponManager::setWeaponButtonEnable(bool enable) {
    if (isCannonLevel(getCurrentWeaponLevel())) currentWeapon_->setButtonsEnable(enable);
}

void WeaponManager::setWeaponVisible(bool visible) {
    WeaponManagerBase::setWeaponVisible(visible);
    if (currentWeapon_) currentWeapon_->changeVisible(visible);
}

void WeaponManager::shootTo(Point target, ActorType seat) {
    if (currentWeapon_->getIsShootable()) {
        currentWeapon_->shootTo(target, seat);
    } else {
        // A weapon that may not fire yet still turns towards the target.
        currentWeapon_->setDirection(target);
    }
}

void WeaponManager::weaponSwitchNormalLevel(int level) {
    setIsShootable(false);
    performCannonSwitch(level);
}

void WeaponManager::performCannonSwitch(int level) {
    // Level 1 is the way out for a player who cannot pay, so it may overtake a change between two cannons.
    if (isSwitching_ && level != kWeaponFirstCannon) return;
    beginCannonSwitch(level);
}

void WeaponManager::beginCannonSwitch(int level) {
    if (level < kWeaponFirstCannon || level > kWeaponLastCannon) return;
    // A return from a super weapon, or a super weapon still on its way in, cannot be interrupted,
    // not even by level 1.
    if (isChangingBack_ || (isChangeToSpecial_ && isSwitching_)) return;

    if (isChangeToSpecial_) giveUpSuperWeapon();
    isSwitching_ = true;
    // When level 1 overtakes another change, the cannon that was waiting to come in is still here
    // and has to be removed.
    discard(changeToWeapon_);
    changeToWeapon_ = addCannon(level);
    changeToWeapon_->setDirection(currentWeapon_->getWeaponDirection());

    if (currentWeapon_->getCannonLevel() == kWeaponRay) {
        currentWeapon_->switchOut2(kSinkTime);
    } else {
        currentWeapon_->switchOut();
    }
}

// Used when a cannon is chosen while a super weapon is in hand. With the flag cleared,
// weaponSwitchOutFinished takes its plain cannon branch, and the cannon put aside is discarded
// because the chosen one replaces it.
void WeaponManager::giveUpSuperWeapon() {
    isChangeToSpecial_ = false;
    discard(oldWeapon_);
    if (auto* weapon = dynamic_cast<WeaponSpecialBase*>(currentWeapon_.get())) weapon->switchButtonOff();
    removeButton();
}

void WeaponManager::changeToSpecialWeapon(int level) {
    constexpr int kSuperWeaponZ = 20;
    constexpr PerResolution<Point> kRainbowOffset{{{-30, 33}, {22, 40}, {40, 105}, {22, 40}, {36, 68}}};
    // Stricter than a cannon change: while any change is running, no super weapon can be asked
    // for.
    if (isChangingBack_ || isSwitching_ || !isSuperWeaponLevel(level)) return;

    auto* freeCannons = DRFreeWeaponController::shareDRFreeWeaponController();
    // The free weapon's badge is taken down only when leaving a cannon, not when going from one
    // super weapon to another.
    if (!isChangeToSpecial_ && freeCannons->beHaveFreeWeapon(PlayerActorBase::sharedActor()->getCurWeaponLevel())) {
        DRFreeWeaponSprite* badge = DRFreeWeaponSprite::shareDRFreeWeaponSprite();
        badge->removeAllSprite();
        badge->removeFreeWeaponSprite();
    }

    playEffect("bgm_change_cannon.ogg");
    setIsShootable(false);
    const Point position = getDefaultWeaponPosition();
    WeaponSpecialBase* weapon = nullptr;
    if (level == kWeaponRay) {
        weapon = makeWeapon<WeaponSpecialRay>(position, kSuperWeaponEnergy, kSuperWeaponEnergy);
    } else {
        weapon = makeWeapon<WeaponSpecialLevinStorm>(position, kSuperWeaponEnergy, kSuperWeaponEnergy);
    }
    beginSuperWeaponSwitch(weapon, kSuperWeaponZ);
    weapon->addRainbow(kRainbowOffset.get());
    addButtonUnlock(level);
    wrapper::FlurryAPI::logEvent(hud::text("SwitchToSuperConnon"));
}

void WeaponManager::beginSuperWeaponSwitch(WeaponBase* weapon, int zOrder) {
    isSwitching_ = true;
    isChangeToSpecial_ = true;
    // currentWeapon_ is still the outgoing weapon here. If that is a super weapon, the level check
    // inside leaves its buttons alone.
    setWeaponButtonEnable(false);
    changeToWeapon_ = weapon;
    adopt(weapon);
    scene_->getScene()->addChild(weapon, zOrder);
    weapon->setDirection(currentWeapon_->getWeaponDirection());
    currentWeapon_->switchOut2(kSinkTime);
}

// Does nothing unless a super weapon is in hand and not already leaving. It may interrupt a change
// between two super weapons: going from the ray to the storm, the waiting storm is discarded and
// the ray makes way for the cannon.
void WeaponManager::weaponSwitchBackNormal(WeaponBase*) {
    constexpr float kLeaveTime = 2;
    if (isChangingBack_ || !isSuperWeaponLevel(getCurrentWeaponLevel())) return;
    isSwitching_ = true;
    isChangingBack_ = true;
    setIsShootable(false);
    discard(changeToWeapon_);
    currentWeapon_->switchOut2(kLeaveTime);
}

void WeaponManager::weaponSwitchOutFinished(WeaponBase*) {
    // isChangeToSpecial_ is still set during the way back, so this test has to come first;
    // otherwise the super weapon branch would run with an empty changeToWeapon_.
    if (isChangingBack_) {
        bringCannonBack();
    } else if (isChangeToSpecial_) {
        bringSuperWeaponIn();
    } else if (changeToWeapon_) {
        takeInHand(changeToWeapon_);
        currentWeapon_->switchIn();
    }
}

// Takes the slot by reference and moves the weapon out of it, so oldWeapon_ or changeToWeapon_ is
// free for the next change. The aim has to be copied before currentWeapon_ is replaced, as it
// comes from the outgoing weapon.
void WeaponManager::takeInHand(Ref<WeaponBase>& weapon) {
    // The player may have turned while the last weapon was leaving.
    weapon->setDirection(currentWeapon_->getWeaponDirection());
    currentWeapon_ = std::move(weapon);
    currentWeapon_->changeVisible(getIsWeaponVisible());
}

void WeaponManager::bringCannonBack() {
    // If no cannon was put aside, the player gets the first one.
    if (!oldWeapon_) oldWeapon_ = addCannon(kWeaponFirstCannon);
    removeButton();
    takeInHand(oldWeapon_);
    currentWeapon_->switchIn2(returnTime());
    // Cleared only at the end, when the cannon is back in hand and cannon changes no longer have a
    // super weapon to give up.
    isChangeToSpecial_ = false;
}

void WeaponManager::bringSuperWeaponIn() {
    // Only the step away from a cannon fills this slot. Going from cannon 5 to the ray and on to
    // the storm keeps cannon 5 here, and the way back returns to it. It is hidden, not removed.
    if (!oldWeapon_) {
        oldWeapon_ = currentWeapon_;
        oldWeapon_->changeVisible(false);
    }
    takeInHand(changeToWeapon_);
    currentWeapon_->switchIn2(kSinkTime);
    setSpColor();
}

void WeaponManager::setSpColor() {
    const int level = getCurrentWeaponLevel();
    // The ray and the cannons keep their pictures. Weapons above the ray show one of two frames,
    // depending on whether they are unlocked, and the sheet has to be loaded before the frame is
    // looked up.
    if (level <= kWeaponRay) return;
    hud::loadSheet("weaponLevinStorm.plist");
    currentWeapon_->getWeaponSprite()->setDisplayFrame(
        SpriteFrameCache::shared().get(isWeaponUnlocked(level) ? "weaponLevinStorm.png" : "weaponLevinStorm2.png"));
}

void WeaponManager::addButtonUnlock(int level) {
    GameSceneBase* playScene = GameSceneBase::current();
    if (isWeaponUnlocked(kWeaponStorm) && !wrapper::getBooleanForKey(kKeyStormAnnounced)) {
        // The key is stored even when the tip is not drawn, because there is no play scene or the
        // storm itself was chosen, so the tip has a single chance to appear.
        wrapper::setBooleanForKey(kKeyStormAnnounced, true);
        if (playScene && level < kWeaponStorm) playScene->drawUnlock_First_Tip();
    }
    GameSceneDelegate* scene = GameSceneDelegate::current();
    scene->setSuperWeapon(level);

    Node* root = scene_->getScene();
    // The padlock of the previous weapon goes before the early return, so an unlocked weapon is
    // left without one.
    root->removeChildByTag(kRootTagWeaponLock);
    if (isWeaponUnlocked(level)) return;

    MenuItem* padlock =
        stage::button("ui_canon_suo.png", "ui_canon_suo.png",
                      playScene ? callback(playScene, &GameSceneBase::buttonUnlockWeaponLayer) : nullptr);
    Menu* menu = Menu::create({padlock});
    menu->setPosition(scene->getNodePos(false));
    menu->setOpacity(0);
    // The padlock stays invisible for one second and then fades in for another, so it is fully
    // visible after two.
    menu->runAction(act::sequence(act::delay(1), act::fadeIn(1)));
    stage::replaceChild(root, menu, kRootTagWeaponLock);
}

// Called whenever a super weapon is given up or replaced by a cannon, since the arrows and the
// padlock belong to the root and would outlast the weapon.
void WeaponManager::removeButton() {
    scene_->getScene()->removeChildByTag(kRootTagWeaponArrows);
    scene_->getScene()->removeChildByTag(kRootTagWeaponLock);
}
