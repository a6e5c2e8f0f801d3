#pragma once

#include "SharedClasses/Play/PlayTypes.h"
#include "engine/scene/Particles.h"

class BulletActor;
class FishNetActor;

/// Makes the nets, and the particles of bullets and of special nets. The caller adds what it gets to the scene.
class CreateGameObject : public engine::Object {
public:
    static CreateGameObject* shareCreate();

    /// An opened net of a level, or null when there is no such net. The shell only picks the art: the net's own
    /// cannon type stays ordinary. A net that is not enabled is invisible, but still catches.
    static FishNetActor* FishNet(engine::Point position, int level, ShellType shell, ActorType seat,
                                 bool enabled = true, bool looping = false);

    /// The trail of a bullet, placed at it; null for a shell that has none.
    static engine::Particles* BulletParticle(BulletActor* bullet);
    /// The burst of a net, by its cannon type.
    static engine::Particles* PrizeNetParticle(FishNetActor* net);
};
