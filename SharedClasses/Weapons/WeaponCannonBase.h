#pragma once

#include "SharedClasses/Weapons/WeaponBase.h"
#include "engine/scene/MenuItem.h"

class BulletActor;
class PlayerActorBase;

/// An ordinary cannon of level 1 to 7 (or 10), between its minus and plus buttons.
class WeaponCannonBase : public WeaponBase {
public:
    using WeaponBase::initWeapon;
    using WeaponBase::shootTo;

    /// False for a level that is no cannon's.
    bool initWeapon(int level, engine::Point position);

    void switchIn() override;
    void switchIn2(float duration) override;
    void shootTo(engine::Point target) override;
    void setButtonsEnable(bool enable) override;
    void changeVisible(bool visible) override;

    static constexpr int kMinusButtonTag = 0;
    static constexpr int kPlusButtonTag = 1;

    /// The buttons' callback: one level up for a sender with the plus button's tag, else one down.
    virtual void changeWeapon(engine::Node* sender);
    /// Flashes the plus or the minus button with the frames that start with the name.
    virtual void showButtonAct(const std::string& name, bool plus) { showSpAct(name, plus); }

    ActorType getCurrentActorType() const { return seat_; }
    void setCurrentActorType(ActorType seat) { seat_ = seat; }
    engine::MenuItem* getDecreaseCannon() const { return minusButton_.get(); }
    void setDecreaseCannon(engine::MenuItem* button) { minusButton_ = button; }
    engine::MenuItem* getIncreaseCannon() const { return plusButton_.get(); }
    void setIncreaseCannon(engine::MenuItem* button) { plusButton_ = button; }

protected:
    /// Takes a bullet of this cannon's level from the pool and sets it off from the pivot toward the target.
    BulletActor* loadBullet(const char* typeName, ShellType shell, engine::Point target, engine::Point direction);
    /// The bullets of the seven cannons follow their seven nets in the animation file.
    int ordinaryBulletAction() const { return kWeaponLastCannon + getCannonLevel() - 1; }
    /// Who pays for a seat's shots; null for a seat that has no player.
    static PlayerActorBase* seatPlayer(ActorType seat);
    static engine::Action flashAnimation(const std::string& name);

private:
    void buildButtons();
    void showLevelChangeParticle();
    void showSpAct(const std::string& name, bool plus);
    void romoveSpAct();

    engine::Ref<engine::MenuItem> minusButton_;
    engine::Ref<engine::MenuItem> plusButton_;
    engine::Sprite* minusFlash_ = nullptr;
    engine::Sprite* plusFlash_ = nullptr;
    ActorType seat_ = kSeatSingle;
};

/// A cannon that knows neither shells nor seats. This edition builds the WeaponCannonExtBase family instead.
template <int Level>
class PlainCannon : public WeaponCannonBase {
public:
    using WeaponCannonBase::initWeapon;
    bool initWeapon(engine::Point position) override { return initWeapon(Level, position); }
};

using WeaponCannon1Base = PlainCannon<1>;
using WeaponCannon2Base = PlainCannon<2>;
using WeaponCannon3Base = PlainCannon<3>;
using WeaponCannon4Base = PlainCannon<4>;
using WeaponCannon5Base = PlainCannon<5>;
using WeaponCannon6Base = PlainCannon<6>;
using WeaponCannon7Base = PlainCannon<7>;
using WeaponCannon10Base = PlainCannon<kWeaponCannon10>;
