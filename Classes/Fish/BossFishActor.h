#pragma once

#include "Classes/Fish/FishKinds.h"

/// The boss of the boss mission. It shares its hit points with the boss session, trails a glow and pays while it is
/// being hit, not when it dies.
class BossFishActor : public FishKindActor {
public:
    BossFishActor();
    ~BossFishActor() override;

    void resetState() override;
    void update(float dt) override;
    void itemDrop() override {}

    void updateParticle();
    /// Pays for one net of a cannon of that level.
    void dropCoins(int cannonLevel);
    void showScoreNum(int coins);

    /// A protected boss takes no damage.
    bool getBeProtected() const { return beProtected_; }
    void setBeProtected(bool beProtected) { beProtected_ = beProtected; }
    engine::Particles* getParticle() const { return particle_.get(); }
    void setParticle(engine::Particles* particle);

private:
    bool beProtected_ = false;
    engine::Ref<engine::Particles> particle_;
};
