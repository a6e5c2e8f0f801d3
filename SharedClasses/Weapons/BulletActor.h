#pragma once

#include <string>

#include "SharedClasses/Play/PlayTypes.h"
#include "SharedClasses/Shell/BaseActor.h"
#include "engine/scene/Particles.h"

/// A shot in flight, trailing particles. It flies the full range of its level, whatever was aimed at, and opens a net
/// where it stops or touches a fish. Bullets come from the actor pool, and the play session moves them.
class BulletActor : public BaseActor {
public:
    bool initWithDef(const std::string& name) override;
    int getBaseActortype() override { return kActorKindBullet; }
    void resetState() override;
    /// Takes range and speed from the tuning tables.
    void updateInfo() override;
    void update(float dt) override;
    /// Sets off the shell's effect and returns to the pool; nothing for a bullet that is already out of play.
    void removeSelfFromScene() override;

    virtual BulletType getBulletType() const { return kBulletOrdinary; }
    /// The bullet has hit a fish.
    virtual void collisionEvent() { removeSelfFromScene(); }
    /// Whether a bullet that outlives its hit has done its work.
    virtual bool finalEvent() const { return false; }

    /// Opens this bullet's net where it is.
    void addFishNet();
    /// Sets off the special shell's effect where the bullet is.
    void addFishNetBuff();

    engine::Particles* getParticle() const { return particle_.get(); }
    void setParticle(engine::Particles* particle) { particle_ = particle; }
    int getCurWeaponLevel() const { return weaponLevel_; }
    void setCurWeaponLevel(int level) { weaponLevel_ = level; }
    ActorType getActorType() const { return seat_; }
    void setActorType(ActorType seat) { seat_ = seat; }
    ShellType getCannonType() const { return shell_; }
    void setCannonType(ShellType shell) { shell_ = shell; }
    float getSpeed() const { return speed_; }
    void setSpeed(float pointsPerSecond) { speed_ = pointsPerSecond; }
    engine::Point getTargetPosition() const { return target_; }
    void setTargetPosition(engine::Point target) { target_ = target; }
    engine::Point getMoveDirection() const { return direction_; }
    void setMoveDirection(engine::Point unit) { direction_ = unit; }
    double getShootFlag() const { return shootFlag_; }
    void setShootFlag(double clock) { shootFlag_ = clock; }
    bool getBeLive() const { return beLive_; }
    void setBeLive(bool live) { beLive_ = live; }
    bool getBeHit() const { return beHit_; }
    void setBeHit(bool hit) { beHit_ = hit; }
    float getDamage() const { return damage_; }
    void setDamage(float damage) { damage_ = damage; }
    float getStartSize() const { return startSize_; }
    void setStartSize(float size) { startSize_ = size; }
    float getEndSize() const { return endSize_; }
    void setEndSize(float size) { endSize_ = size; }
    int getGroupFlag() const { return groupFlag_; }
    void setGroupFlag(int flag) { groupFlag_ = flag; }

protected:
    bool initBullet(const std::string& name, const char* animationFile, const char* texture, int level, int action);
    /// Moves on, or leaves play when the bullet is off the screen.
    void flyOrLeave(float dt);
    void advance(float dt);
    /// Turns the bullet along its course and brings its trail along.
    void faceCourse();
    void dropParticle();
    /// Counts the bullet's level toward the next update of the return ratio.
    void countConsumption() const;

    float travelled_ = 0;
    float distance_ = 0;

private:
    static constexpr int kActorKindBullet = 2;

    engine::Ref<engine::Particles> particle_;
    engine::Point target_;
    engine::Point direction_;
    double shootFlag_ = 0;
    float speed_ = 0;
    float damage_ = 0;
    float startSize_ = 0;
    float endSize_ = 0;
    int weaponLevel_ = kWeaponFirstCannon;
    int groupFlag_ = 0;
    ActorType seat_ = kSeatSingle;
    ShellType shell_ = kShellOrdinary;
    bool beLive_ = true;
    bool beHit_ = false;
};
