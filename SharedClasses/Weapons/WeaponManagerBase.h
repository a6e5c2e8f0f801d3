#pragma once

#include "SharedClasses/Weapons/WeaponBase.h"
#include "SharedClasses/Weapons/WeaponNotification.h"

class GXScene;

/// Owns the weapons of one seat: the one in hand, the one that is about to replace it, and the cannon kept aside
/// while a super weapon is out. The scene owns the manager; aiming, firing and every change of weapon go through it.
class WeaponManagerBase : public engine::Object, public WeaponNotification {
public:
    ~WeaponManagerBase() override;

    virtual bool initWithDefaults(engine::Point position, float rotation, GXScene* scene);

    /// Changes to the cannon of a level.
    virtual void performCannonSwitch(int /*level*/) {}
    /// Brings in the ray or the storm.
    virtual void changeToSpecialWeapon(int /*level*/) {}
    /// Drops every weapon for a fresh cannon of level 1.
    virtual void resetWeapon() {}
    virtual void setWeaponButtonEnable(bool) {}
    virtual void setWeaponVisible(bool visible) { isWeaponVisible_ = visible; }
    virtual void updateWeaponDirection(engine::Point target);
    virtual void shootTo(engine::Point target);
    virtual int getCurrentWeaponLevel() { return 0; }
    /// Shows the storm's locked or unlocked face.
    virtual void setSpColor() {}

    void weaponSwitchInFinished(WeaponBase* weapon) override;

    /// Shows "miss" in the middle of the screen for a moment.
    void superWeaponMissed();
    void clearMissNotice();
    /// Lets the weapon in hand pulse red.
    void playTintAction();
    void setWeaponShootable(bool shootable);

    WeaponBase* getCurrentWeapon() const { return currentWeapon_.get(); }
    void setCurrentWeapon(WeaponBase* weapon) { currentWeapon_ = weapon; }
    WeaponBase* getChangeToWeapon() const { return changeToWeapon_.get(); }
    void setChangeToWeapon(WeaponBase* weapon) { changeToWeapon_ = weapon; }
    WeaponBase* getOldWeapon() const { return oldWeapon_.get(); }
    void setOldWeapon(WeaponBase* weapon) { oldWeapon_ = weapon; }
    engine::Point getDefaultWeaponPosition() const { return defaultPosition_; }
    void setDefaultWeaponPosition(engine::Point position) { defaultPosition_ = position; }
    float getWeaponRotation() const { return weaponRotation_; }
    void setWeaponRotation(float degrees) { weaponRotation_ = degrees; }
    GXScene* getCurScene() const { return scene_; }
    void setCurScene(GXScene* scene) { scene_ = scene; }
    engine::Sprite* getSpriteMiss() const { return spriteMiss_.get(); }
    void setSpriteMiss(engine::Sprite* sign) { spriteMiss_ = sign; }

    /// True from the request for a super weapon until the cannon starts to rise again.
    bool getIsChangeToSpecialWeapon() const { return isChangeToSpecial_; }
    void setIsChangeToSpecialWeapon(bool changing) { isChangeToSpecial_ = changing; }
    /// True from a super weapon's end until the cannon is back in place.
    bool getIsSpecialChangeBackNormal() const { return isChangingBack_; }
    void setIsSpecialChangeBackNormal(bool changing) { isChangingBack_ = changing; }
    bool getIsWeaponSwitching() const { return isSwitching_; }
    void setIsWeaponSwitching(bool switching) { isSwitching_ = switching; }
    /// Shots do not look at this flag, only at the weapon's own.
    bool getIsShootable() const { return isShootable_; }
    void setIsShootable(bool shootable) { isShootable_ = shootable; }
    bool getIsWeaponVisible() const { return isWeaponVisible_; }
    void setIsWeaponVisible(bool visible) { isWeaponVisible_ = visible; }

protected:
    /// Takes a weapon off the screen, whatever it is doing, and forgets it.
    static void discard(engine::Ref<WeaponBase>& weapon);
    void discardWeapons();

    engine::Ref<WeaponBase> currentWeapon_;
    engine::Ref<WeaponBase> changeToWeapon_;
    engine::Ref<WeaponBase> oldWeapon_;
    GXScene* scene_ = nullptr;
    bool isChangeToSpecial_ = false;
    bool isChangingBack_ = false;
    bool isSwitching_ = false;

private:
    void restoreAfterSuperWeapon();

    engine::Ref<engine::Sprite> spriteMiss_;
    engine::Point defaultPosition_;
    float weaponRotation_ = 0;
    bool isShootable_ = true;
    bool isWeaponVisible_ = true;
};
