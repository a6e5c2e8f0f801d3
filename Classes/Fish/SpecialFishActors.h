#pragma once

#include "Classes/Fish/FishKinds.h"

class CSpriteAnimationLayer;

/// A fish that the special-fish clock sends out. It pays no coins, sparkles, and wears a halo for its first seconds.
class SpecialFishActor : public FishKindActor {
public:
    ~SpecialFishActor() override;

    void resetState() override;
    void update(float dt) override;
    void removeSelfFromScene() override;

protected:
    /// The halo goes when it has looped `haloLoops` times.
    SpecialFishActor(const FishKind& kind, int haloLoops);

    CSpriteAnimationLayer* getSparkle() const { return sparkle_.get(); }

private:
    void moveEffects();

    int haloLoops_;
    engine::Ref<engine::Particles> glitter_;
    engine::Ref<CSpriteAnimationLayer> sparkle_;
    engine::Ref<CSpriteAnimationLayer> halo_;
};

/// The jade perch: any net catches it, and it drops a gem.
class JadePerchActor : public SpecialFishActor {
public:
    /// How many are in play.
    static int getFishNum();
    static void initFishNum();

    JadePerchActor();

    void resetState() override;
    bool handleCollideWithNet(FishNetActor* net) override;
    void itemDrop() override;
    void removeSelfFromScene() override;
};

/// The golden trout: it darts away from nets, comes back red from the side where it left, and can then be caught for
/// super-weapon energy. Its fish id is its growth stage.
class GoldenTroutActor : public SpecialFishActor {
public:
    /// How many are in play.
    static int getFishNum();
    static void initFishNum();

    GoldenTroutActor();

    void resetState() override;
    void setFishID(int stage) override;
    void update(float dt) override;
    bool handleCollideWithNet(FishNetActor* net) override;
    void itemDrop() override;
    void removeSelfFromScene() override;

private:
    bool isGrown() const;

    float speedBoost_ = 0;
    bool regrows_ = false;
};
