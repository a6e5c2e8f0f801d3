#pragma once

#include "Classes/Hud/ScoreBarLayer.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "bridge/KestovaController.h"
#include "engine/Engine.h"
#include "tests/support/GameFixture.h"

/// For scenarios that work the HUD of a running stage.
class StageFixture : public GameFixture {
protected:
    static GameSceneBase& scene() { return *GameSceneBase::current(); }
    static GameSceneUIMgr& ui() { return *scene().getSceneUIMgr(); }
    static PlayerActorBase& player() { return *PlayerActorBase::sharedActor(); }
    static int weaponLevel() { return scene().getCannonActor()->getCurrentWeaponLevel(); }

    /// Starts the first stage with enough coins that none are topped up, and without a new player's gift of shells.
    void start() {
        run("menu");
        player().setSpecialCannonTeaching(kTeachingDone);
        run("stage 1; coins 1000; wait 1");
    }
    /// Fires one shot and waits until the next may be fired.
    void fire() { run(engine::format("pad %d 0; pad %d; wait 0.5", kPadAim, kPadFire)); }
    void key(RemoteKey code) { run(engine::format("key %d", code)); }

    void tap(engine::Point world) {
        const engine::Point pixel = engine::View::shared().designToFrame(world);
        run(engine::format("tap %.0f %.0f; wait 0.05", pixel.x, pixel.y));
    }
    void tap(const engine::Node* node) { tap(node->getParent()->convertToWorldSpace(node->getPosition())); }
};
