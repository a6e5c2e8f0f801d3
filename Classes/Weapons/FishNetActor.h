#pragma once

#include "SharedClasses/Weapons/FishNetActorBase.h"

/// The pooled net of this edition. Its kinds differ in their art and their level.
class FishNetActor : public FishNetActorBase {};

template <int Level>
class CannonNet : public FishNetActor {
public:
    bool initWithDef(const std::string& name) override {
        return initNet(name, "Item-chaojiwuqi", "Item-chaojiwuqi.png", Level, Level - 1);
    }
};

using FishNetActor1 = CannonNet<1>;
using FishNetActor2 = CannonNet<2>;
using FishNetActor3 = CannonNet<3>;
using FishNetActor4 = CannonNet<4>;
using FishNetActor5 = CannonNet<5>;
using FishNetActor6 = CannonNet<6>;
using FishNetActor7 = CannonNet<7>;

/// The net of the level-10 cannon, which this edition does not offer: its set-up reports failure.
class FishNetActor10 : public FishNetActor {
public:
    bool initWithDef(const std::string& name) override {
        initNet(name, "bullet10", "bullet10.png", kWeaponCannon10, 0);
        return false;
    }
};

/// One of the six small nets around a firecracker's burst.
class FishNetActor13 : public FishNetActor {
public:
    bool initWithDef(const std::string& name) override {
        return initNet(name, "firecracker-subnet", "firecracker-subnet.png", kWeaponLastCannon, kBurstAction);
    }
    void playCatchAction() override { playOnce(kBurstAction); }

private:
    static constexpr int kBurstAction = 1;
};
