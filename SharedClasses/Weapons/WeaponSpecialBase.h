#pragma once

#include "SharedClasses/Weapons/WeaponBase.h"

/// A super weapon. It stands in for the cannon until its energy is spent, which takes one shot unless the player has
/// more in the bank, and then asks its manager to bring the cannon back. Arrows beside it pick the other kind.
class WeaponSpecialBase : public WeaponBase {
public:
    using WeaponBase::initWeapon;

    ~WeaponSpecialBase() override;

    virtual bool initWeapon(const std::string& restFrame, const std::string& recoilFrame, engine::Point position,
                            float frameDelay, int energy, int energyPerShoot);

    /// Ignored while the weapon is firing.
    void setDirection(engine::Point target) override;
    void changeVisible(bool visible) override;

    void supperWeaponButtonLeft() { pressArrow(false); }
    void supperWeaponButtonRight() { pressArrow(true); }

    /// The rainbow that arches over a charged weapon.
    void addRainbow(engine::Point offset);
    virtual void removeRainbow();
    /// Clears the rainbow and the HUD's marks when the weapon has no more to fire.
    void switchButtonOff();

    int getCurrentEnergy() const { return currentEnergy_; }
    void setCurrentEnergy(int energy) { currentEnergy_ = energy; }
    int getEnergyPerShoot() const { return energyPerShoot_; }
    void setEnergyPerShoot(int energy) { energyPerShoot_ = energy; }
    bool getIsShooting() const { return isShooting_; }
    void setIsShooting(bool shooting) { isShooting_ = shooting; }
    ActorType getActorType() const { return seat_; }
    void setActorType(ActorType seat) { seat_ = seat; }

protected:
    static constexpr int kRainbowZ = 3;

    /// Shots leave the weapon only while a game is running.
    static bool isGameRunning();
    static bool hasBankedShot();

    /// Books a shot's laser charge and energy, and marks the weapon as firing.
    void beginShot();
    void checkAndCleanOldNormalGain();
    void takeBankedShot();
    void takeLaserCharge();
    /// Arms the weapon again for a banked shot.
    void setShoottingFlag();
    void specialShootingFinished(float);
    void startCameraAnimation();
    /// The unit vector along the barrel.
    engine::Point barrelDirection() const;

private:
    void buildArrows();
    void pressArrow(bool right);
    void showButtonAct(const std::string& name, bool right);
    void updateEnergy();

    engine::Ref<engine::Node> arrows_;
    int currentEnergy_ = 0;
    int energyPerShoot_ = 0;
    ActorType seat_ = kSeatSingle;
    bool isShooting_ = false;
};
