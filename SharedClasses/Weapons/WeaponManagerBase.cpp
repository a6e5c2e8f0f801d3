/*
 * Holds a seat's weapons, passes aim and fire to the one in hand, and reacts when a weapon has
 * finished switching in. That callback ends the switching state, gives the player the weapon's
 * level and, on the way back from a super weapon, restores the energy total. It also shows and
 * removes the notice for a super weapon that missed.
 */
#include "SharedClasses/Weapons/WeaponManagerBase.h"

#include <ctime>

#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "bridge/Store.h"
#include "engine/Engine.h"

using namespace engine;

WeaponManagerBase::~WeaponManagerBase() {
    clearMissNotice();
    discardWeapons();
    hud::unloadSheet("cannon.plist");
    hud::unloadSheet("cannon10.plist");
}

bool WeaponManagerBase::initWithDefaults(Point position, float rotation, GXScene* scene) {
    hud::loadSheet("cannon.plist");
    defaultPosition_ = position;
    weaponRotation_ = rotation;
    scene_ = scene;
    isChangeToSpecial_ = false;
    isWeaponVisible_ = true;
    return true;
}

// The delegate is cleared first, so that nothing during the teardown can call back into this
// manager. An empty reference is left alone, which lets discardWeapons run at any time.
void WeaponManagerBase::discard(Ref<WeaponBase>& weapon) {
    if (!weapon) return;
    weapon->setDelegate(nullptr);
    weapon->cleanup();
    weapon->removeFromParent();
    weapon.reset();
}

void WeaponManagerBase::discardWeapons() {
    discard(changeToWeapon_);
    discard(oldWeapon_);
    discard(currentWeapon_);
}

void WeaponManagerBase::updateWeaponDirection(Point target) {
    if (currentWeapon_) currentWeapon_->setDirection(target);
}

void WeaponManagerBase::shootTo(Point target) {
    // Paying for the shot may bring in a free cannon, so the weapon in hand can change under way.
    const Ref<WeaponBase> weapon = currentWeapon_;
    if (!weapon || !weapon->getIsShootable()) return;
    GameSceneDelegate::current()->setIsButtonOn(false);
    weapon->shootTo(target);
    weapon->setShootFlag(static_cast<double>(std::clock()));
}

// Works on currentWeapon_ and not on the weapon passed in, so the new weapon must already be in
// place when its switch ends.
void WeaponManagerBase::weaponSwitchInFinished(WeaponBase*) {
    isSwitching_ = false;
    if (GameSceneDelegate* scene = GameSceneDelegate::current()) {
        scene->setIsButtonOn(true);
        scene->getSeatedPlayer()->setCurWeaponLevel(currentWeapon_->getCannonLevel());
    }
    currentWeapon_->changeVisible(isWeaponVisible_);
    if (!isChangingBack_) return;

    // Cleared before the restore, so a later switch-in skips this part unless the flag is set
    // again.
    isChangingBack_ = false;
    setWeaponButtonEnable(true);
    if (isCannonLevel(currentWeapon_->getCannonLevel()) && GameSceneBase::current()) restoreAfterSuperWeapon();
}

void WeaponManagerBase::restoreAfterSuperWeapon() {
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    wrapper::setIntegerForKey(kKeyLaserUse, kLaserIdle);
    // Adds what was gained in the meantime to the saved total: 500 saved and 30 gained make 530.
    player->updateNormalGain(loadTotal(kKeyEnergyBeforeWeapon) + player->getNormalGain());
    if (CCannonType::sharedType()->getType(false) == kShellOrdinary) {
        DRFreeWeaponController::shareDRFreeWeaponController()->changeToFreeWeapon();
    }
}

void WeaponManagerBase::setWeaponShootable(bool shootable) {
    if (currentWeapon_) currentWeapon_->setIsShootable(shootable);
}

void WeaponManagerBase::playTintAction() {
    constexpr Color kRed{255, 80, 80};
    if (!currentWeapon_) return;
    currentWeapon_->getWeaponSprite()->runAction(act::sequence(act::tintTo(0.2f, kRed), act::tintTo(0.2f, kWhite)));
}

// Removes an earlier notice first, so at most one is held; each lasts 1.4 seconds from growing to
// the end of its fade.
void WeaponManagerBase::superWeaponMissed() {
    constexpr int kNoticeZ = 150;
    clearMissNotice();
    spriteMiss_ = hud::picture("LevinStorm_miss.png");
    spriteMiss_->setPosition(visibleRect().center());
    spriteMiss_->setScale(0);
    spriteMiss_->runAction(act::sequence(act::scaleTo(0.2f, 1), act::scaleTo(0.15f, 0.8f), act::scaleTo(0.15f, 1),
                                         act::delay(0.5f), act::fadeOut(0.4f),
                                         act::call(this, &WeaponManagerBase::clearMissNotice)));
    scene_->getScene()->addChild(spriteMiss_, kNoticeZ);
}

// Serves as the end of the notice's own animation, as the reset before a new one and as part of
// destruction, so it has to accept an empty spriteMiss_.
void WeaponManagerBase::clearMissNotice() {
    if (spriteMiss_) spriteMiss_->removeFromParent();
    spriteMiss_.reset();
}
