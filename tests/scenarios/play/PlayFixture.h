#pragma once

#include "Classes/Play/GameScene.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/BaseActorBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "tests/support/GameFixture.h"

/// A running game, with the pad's buttons and the play scene's parts at hand.
class PlayFixture : public GameFixture {
protected:
    static constexpr double kFrame = 1.0 / 60;

    /// Starts a stage without the fog shells that a new player is given.
    void start(int stage = 1) {
        run(engine::format("stage %d; wait 0.5; pad 334 0", stage));
        player().minusToxicFogNumber(player().getToxicFogNumber());
    }

    static GameScene& scene() { return *static_cast<GameScene*>(GameSceneBase::current()); }
    static engine::Node& root() { return *scene().getScene(); }
    static PlayerActorBase& player() { return *PlayerActorBase::sharedActor(); }
    static WeaponManagerBase& weapons() { return *scene().getCannonActor(); }
    static int count(const char* group) { return static_cast<int>(scene().getActors(group).size()); }
    static int played(const char* sound) { return engine::Audio::shared().getPlayCount(sound); }

    void fire() { run("pad 335; wait 0.05"); }
    void levelUp() { run("pad 336; wait 0.5"); }
    void levelDown() { run("pad 337; wait 0.5"); }

    /// Runs the game with no fish to hit, so that nothing is caught.
    void waitInEmptySea(
        double seconds, const std::function<void()>& eachFrame = [] {}) {
        waitUntil(
            [&] {
                for (const auto& fish : scene().getActors<BaseActorBase>(kGroupFish)) {
                    fish->removeSelfFromScene();
                }
                eachFrame();
                return false;
            },
            seconds);
    }

    bool waitForWeapon(int level, double seconds = 8) {
        return waitUntil(
            [&] { return weapons().getCurrentWeaponLevel() == level && !weapons().getIsWeaponSwitching(); }, seconds);
    }

    /// The weapons anywhere under a node, hidden ones included.
    static int countWeapons(const engine::Node& node = root()) {
        int found = dynamic_cast<const WeaponBase*>(&node) ? 1 : 0;
        for (const auto& child : node.getChildren()) {
            found += countWeapons(*child);
        }
        return found;
    }
};
