#pragma once

#include "engine/scene/Node.h"

class FishNetActor;

/// What a special shell does where its bullet ends. An instance is a burst of nets that is still going off. The
/// scene's particle layer owns it, so it ends with the stage. Nothing happens outside a one-player game.
class CCannonBuff : public engine::Node {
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
    static CCannonBuff* startBurst(int nets, void (CCannonBuff::*castOne)(float), float interval);
    static void addFullSceneStrengthenNet();
    static void addFirecrackerSubNet(engine::Point centre);

    void randFishNet(float);
    void addFirecrackerSubNetSelector(float);

    engine::Point centre_;
    double baseAngle_ = 0;
    int netsLeft_ = 0;
};
