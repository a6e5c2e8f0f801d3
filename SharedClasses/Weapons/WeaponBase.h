#pragma once

#include <string>
#include <string_view>

#include "SharedClasses/Play/PlayTypes.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

class WeaponNotification;

/// The node at the edge of the sea that a player turns and fires: a cannon or a super weapon. It is built hidden and
/// unable to shoot; its seat's weapon manager owns it, shows it and hears when its switch animations end.
class WeaponBase : public engine::Node {
public:
    // Each family of weapons is built through one of these.
    virtual bool initWeapon(engine::Point) { return true; }
    virtual bool initWeapon(engine::Point, int /*seat*/) { return true; }
    virtual bool initWeapon(engine::Point, int /*energy*/, int /*energyPerShoot*/) { return true; }

    /// Builds the sprite, its recoil animation (rest, recoil, rest), the muzzle marker and the aim line.
    bool initWeapon(const std::string& restFrame, const std::string& recoilFrame, engine::Point position,
                    float frameDelay);

    /// One cannon replaces another by growing and shrinking.
    virtual void switchIn();
    void switchOut();
    /// Super weapons, and the cannon that makes room for them, rise and sink.
    virtual void switchIn2(float duration);
    void switchOut2(float duration);

    virtual void shootTo(engine::Point) {}
    virtual void shootTo(engine::Point, ActorType) {}

    /// Aims at a point of the scene, as far as the weapon lets itself be turned now.
    virtual void setDirection(engine::Point target);
    /// Turns the barrel and the aim line, whatever the weapon is doing.
    void turnTo(engine::Point target);
    void aimStraightAhead();
    virtual void setButtonsEnable(bool) {}
    virtual void changeVisible(bool visible);

    /// Stops whatever the sprite is doing, a switch included.
    void stopFunction();

    /// The last point aimed at.
    engine::Point getWeaponDirection() const { return weaponDirection_; }
    void setWeaponDirection(engine::Point target) { weaponDirection_ = target; }
    bool getIsShootable() const { return isShootable_; }
    void setIsShootable(bool shootable) { isShootable_ = shootable; }
    bool getIsSwitching() const { return isSwitching_; }
    void setIsSwitching(bool switching) { isSwitching_ = switching; }
    int getCannonLevel() const { return cannonLevel_; }
    void setCannonLevel(int level) { cannonLevel_ = level; }
    /// The muzzle: its marker on the sprite, and where that was in the scene at the last aim.
    engine::Node* getPosByPartic() const { return muzzle_; }
    void setPosByPartic(engine::Node* marker) { muzzle_ = marker; }
    engine::Point getPosByParticWorld() const { return muzzleInWorld_; }
    void setPosByParticWorld(engine::Point position) { muzzleInWorld_ = position; }
    engine::Point getWeaponPosition() const { return weaponPosition_; }
    void setWeaponPosition(engine::Point position) { weaponPosition_ = position; }
    WeaponNotification* getDelegate() const { return delegate_; }
    void setDelegate(WeaponNotification* delegate) { delegate_ = delegate; }
    engine::Sprite* getWeaponSprite() const { return weaponSprite_.get(); }
    void setWeaponSprite(engine::Sprite* sprite) { weaponSprite_ = sprite; }
    engine::Sprite* getWeaponLineSprite() const { return weaponLineSprite_; }
    void setWeaponLineSprite(engine::Sprite* sprite) { weaponLineSprite_ = sprite; }
    engine::Node* getWeaponLineLayer() const { return aimLine_.get(); }
    void setWeaponLineLayer(engine::Node* line) { aimLine_ = line; }
    const engine::Action& getShootAnimation() const { return shootAnimation_; }
    void setShootAnimation(const engine::Action& recoil) { shootAnimation_ = recoil; }
    /// The processor clock at the last shot.
    double getShootFlag() const { return shootFlag_; }
    void setShootFlag(double clock) { shootFlag_ = clock; }
    /// The gems that unlock the weapon.
    int getWeaponPrice() const { return weaponPrice_; }
    void setWeaponPrice(int gems) { weaponPrice_ = gems; }

protected:
    /// Where the sprite pivots, in the scene.
    engine::Point pivotInWorld() const;
    /// The unit vector from the pivot to a point of the scene.
    engine::Point directionTo(engine::Point target) const;
    void playShootAnimation();
    /// The fight's weapons are a little smaller.
    static float restScale();

private:
    void addAimLine();
    void runSwitch(const engine::Action& motion, int actionTag, std::string_view endName);
    void switchFinished(std::string_view endName);

    engine::Ref<engine::Sprite> weaponSprite_;
    engine::Ref<engine::Node> aimLine_;
    engine::Action shootAnimation_;
    engine::Sprite* weaponLineSprite_ = nullptr;
    engine::Node* muzzle_ = nullptr;
    WeaponNotification* delegate_ = nullptr;
    engine::Point weaponDirection_;
    engine::Point muzzleInWorld_;
    engine::Point weaponPosition_;
    double shootFlag_ = 0;
    int cannonLevel_ = 0;
    int weaponPrice_ = 0;
    bool isShootable_ = true;
    bool isSwitching_ = false;
};

/// Makes an autoreleased weapon from the arguments of its `initWeapon`; null when that refuses.
template <class Weapon, class... Args>
Weapon* makeWeapon(Args... args) {
    Weapon* weapon = engine::make<Weapon>();
    return weapon->initWeapon(args...) ? weapon : nullptr;
}

/// Whether a weapon may be turned and fired: those above the ray have to be bought first.
bool isWeaponUnlocked(int level);
/// Records the purchase of a super weapon.
void unlockWeapon(int level);
bool isWeaponBought(int level);
