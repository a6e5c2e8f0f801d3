#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class FishNetActor;

/// What a special shell does where its bullet ends. An instance is a burst of nets that is still going off; its timer
/// keeps it alive until the last net is out or the stage is left. Nothing happens outside a one-player game.
class CCannonBuff : public engine::Object {
public:
    /// A cloud that clings to the fish it fails to catch.
    static void addToxicFogNet(engine::Point position, int level);
    /// A strong net, and four to six more all over the sea.
    static void addStrengthenNet(engine::Point position, int level);
    /// A big net with six small ones around it.
    static void addFirecrackerNet(engine::Point position, int level);

    /// The looping cloud on a fish, which moves it along and removes it. Null outside a one-player game.
    static FishNetActor* addToxicFogNetToFishBody(engine::Point position, int level);

private:
    static void addFullSceneStrengthenNet();
    static void addFirecrackerSubNet(engine::Point centre);

    void randFishNet(float);
    void addFirecrackerSubNetSelector(float);

    engine::Point centre_;
    double baseAngle_ = 0;
    int netsLeft_ = 0;
};
