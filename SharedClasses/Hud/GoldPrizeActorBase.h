#pragma once

#include "SharedClasses/Hud/ChestActorBase.h"

namespace engine {
class Node;
class Particles;
}  // namespace engine

/// A coin that flies from a catch to the coin counter, trailing sparks. It is only for show: whoever launches it
/// credits the player. The actor pool owns it.
class GoldPrizeActorBase : public BaseActor {
public:
    /// Takes a coin from the pool and sends it on its way, with its trail in `trailParent`. Null when there is none.
    static GoldPrizeActorBase* launch(GXScene& scene, engine::Point from, engine::Point to, int value,
                                      engine::Node& trailParent, int trailZOrder);
    /// Where the single player's coins go: the foot of the coin counter.
    static engine::Point collectionPoint();
    static GoldPrizeActorBase* sharedActor();

    bool initWithDef(const std::string& name) override;
    int getBaseActortype() override { return 4; }
    void update(float dt) override;
    void removeSelfFromScene() override;

    /// Aims the coin so that it passes `to` after 1.5 s. It flies on until it leaves the screen.
    void dropGoldPrizeWithFishPoint(engine::Point from, engine::Point to);

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    engine::Point getDir() const { return direction_; }
    void setDir(engine::Point direction) { direction_ = direction; }
    int getPoint() const { return point_; }
    void setPoint(int value) { point_ = value; }
    engine::Particles* getParticle() const { return trail_; }
    void setParticle(engine::Particles* trail);

    /// The last coin of a big chest finishes that chest when it leaves the screen.
    bool getBDeleteBigChest() const { return deleteBigChest_; }
    void setBDeleteBigChest(bool last) { deleteBigChest_ = last; }
    void setBigChest(ChestActorBase* chest) { bigChest_ = chest; }

private:
    float speed_ = 0;
    engine::Point direction_;
    int point_ = 0;
    bool deleteBigChest_ = false;
    engine::Ref<ChestActorBase> bigChest_;
    engine::Ref<engine::Particles> trail_;
};

/// The neon sign of a big prize. The play scene places and removes it.
class BigPrizeActorBase : public BaseActor {
public:
    bool initWithDef(const std::string& name) override;
    int getBaseActortype() override { return 6; }

    void replayAction();
};
