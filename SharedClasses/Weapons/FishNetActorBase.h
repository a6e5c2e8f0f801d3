#pragma once

#include <string>

#include "SharedClasses/Play/PlayTypes.h"
#include "SharedClasses/Shell/BaseActor.h"
#include "engine/scene/Particles.h"

enum FishNetSource : int { kNetFromCannon = 0 };

/// A net that opens where a bullet ends. In its opening frame the play session lets every fish under it try its luck;
/// then it plays out its animation and returns to the pool. A looping net opens again and again until its owner, the
/// fish it clings to, removes it. CreateGameObject makes all nets.
class FishNetActorBase : public BaseActor {
public:
    bool initWithDef(const std::string& name) override;
    int getBaseActortype() override { return kActorKindNet; }
    void resetState() override;
    void update(float dt) override;
    /// Nothing for a net that is already out of play.
    void removeSelfFromScene() override;

    /// Plays the animation of the net's weapon level once.
    virtual void playCatchAction();
    void playCatchActionLoop();

    int getHitRandomFromLevel(int) const { return 1; }
    bool canSecKilling() const { return weaponLevel_ == kWeaponLastCannon && source_ == kNetFromCannon; }

    engine::Particles* getParticle() const { return particle_.get(); }
    void setParticle(engine::Particles* particle) { particle_ = particle; }
    /// True until the net has been tried on the fish under it.
    bool getBeginAnimation() const { return isOpening_; }
    void setBeginAnimation(bool opening) { isOpening_ = opening; }
    int getCurWeaponLevel() const { return weaponLevel_; }
    void setCurWeaponLevel(int level) { weaponLevel_ = level; }
    /// The percentage of its strength that the net has left for the next fish.
    int getCurRatio() const { return ratio_; }
    void setCurRatio(int percent) { ratio_ = percent; }
    /// Multiplies the chance of a catch.
    float getRandomScale() const { return randomScale_; }
    void setRandomScale(float scale) { randomScale_ = scale; }
    ShellType getCannonType() const { return shell_; }
    void setCannonType(ShellType shell) { shell_ = shell; }
    ActorType getActorType() const { return seat_; }
    void setActorType(ActorType seat) { seat_ = seat; }
    float getShootFlag() const { return shootFlag_; }
    void setShootFlag(float clock) { shootFlag_ = clock; }
    FishNetSource getFishNetSource() const { return source_; }
    void setFishNetSource(FishNetSource source) { source_ = source; }
    int getPlayerAnimationLevel() const { return loopLevel_; }
    void setPlayerAnimationLevel(int level) { loopLevel_ = level; }
    int getGroupFlag() const { return groupFlag_; }
    void setGroupFlag(int flag) { groupFlag_ = flag; }
    int getNetLevel() const { return netLevel_; }
    void setNetLevel(int level) { netLevel_ = level; }

protected:
    bool initNet(const std::string& name, const char* animationFile, const char* texture, int level, int action);
    void playOnce(int action);

private:
    static constexpr int kActorKindNet = 3;
    static constexpr int kFullRatio = 100;

    engine::Ref<engine::Particles> particle_;
    int weaponLevel_ = kWeaponFirstCannon;
    int loopLevel_ = 0;
    int groupFlag_ = 0;
    int netLevel_ = 0;
    int ratio_ = kFullRatio;
    float randomScale_ = 1.0f;
    float shootFlag_ = 0;
    FishNetSource source_ = kNetFromCannon;
    ActorType seat_ = kSeatSingle;
    ShellType shell_ = kShellOrdinary;
    bool isOpening_ = true;
};
