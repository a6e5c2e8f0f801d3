#pragma once

#include <vector>

#include "libs/Orchelle/CCSessionController.h"

class BaseActorBase;
class BaseFishActorBase;
class BulletActor;
class FishNetActor;
class GameSceneBase;

/// One frame of play, whatever the phase: bullets fly and hit, coins travel, new nets are tried on the fish under
/// them, a queued shot is fired, and the fish swim on. Its subclasses decide which fish come and when the phase ends.
class BasicGameSessionController : public CCSessionController {
public:
    using Fishes = std::vector<engine::Ref<BaseFishActorBase>>;
    using Bullets = std::vector<engine::Ref<BulletActor>>;
    using Nets = std::vector<engine::Ref<FishNetActor>>;
    using Golds = std::vector<engine::Ref<BaseActorBase>>;

    void update(float dt) override;
    int getSessionType() override { return kSessionBasicGame; }

    virtual void updateAllActors(float dt);
    /// Fires the oldest queued shot and runs the clock between shots.
    virtual void updateBullets(float dt);
    virtual void updateBullets(const Bullets& bullets, const Fishes& fishes, float dt);
    virtual void updateAllGolds(const Golds& golds, float dt);
    virtual void updateAllFishes(const Fishes& fishes, const Nets& nets, float dt);
    virtual void updateShellActor(float) {}

    float getFishSpeedFactor() const { return fishSpeedFactor_; }

protected:
    GameSceneBase* getPlayScene();
    int countFish();

    /// How fast time passes for the fish. Every subclass sets it up as 1.
    float fishSpeedFactor_ = 0;

private:
    void judgeEachFish(FishNetActor* net, const Fishes& fishes);
    void judgeFishTogether(FishNetActor* net, const Fishes& fishes);
    bool touchFish(FishNetActor* net, BaseFishActorBase* fish);
    int ratioLostPerFish();
};
