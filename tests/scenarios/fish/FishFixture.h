#pragma once

#include "Classes/Fish/FishGroup.h"
#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Weapons/CreateGameObject.h"
#include "tests/scenarios/play/PlayFixture.h"

/// A running stage whose fish the test chooses.
class FishFixture : public PlayFixture {
protected:
    using Fish = BaseFishActorBase;

    static std::vector<engine::Ref<Fish>> fishes() { return scene().getActors<Fish>(kGroupFish); }

    static bool isInSea(const Fish* fish) {
        const auto all = fishes();
        return std::find(all.begin(), all.end(), fish) != all.end();
    }

    static void clearSea() {
        for (const auto& fish : fishes()) {
            fish->removeSelfFromScene();
        }
    }

    /// A stage to which no groups come.
    void startEmpty(int stage = 1) {
        start(stage);
        wait(1);
        FishGroup::shareFishGroup()->setNameDict({});
        clearSea();
    }

    /// A fish in the middle of the screen that hardly moves.
    static Fish* addFish(const std::string& name) {
        engine::Value path;
        path.set("speed", 1);
        Fish* fish = FishGroup::shareFishGroup()->createFishActorWithName(name, {}, path, {}, 0);
        fish->setPosition(engine::visibleRect().center());
        fish->setCurCollideIndex(0);
        scene().addActor(fish);
        return fish;
    }

    /// A net that is in no scene, for trying on a fish directly.
    static FishNetActor* looseNet(int level = 1) {
        return CreateGameObject::FishNet({}, level, kShellOrdinary, kSeatSingle);
    }

    /// Catches a fish with a net, whatever the luck.
    static void land(Fish* fish, int netLevel = 1) {
        fish->setHP(-1);
        FishNetActor* net = looseNet(netLevel);
        EXPECT_TRUE(fish->handleCollide(net));
        net->removeSelfFromScene();
    }
};
