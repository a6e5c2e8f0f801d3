#pragma once

#include "SharedClasses/Player/PlayerActorBase.h"

/// This edition's player. The accessors of the base class hand out these same three seats.
class PlayerActor : public PlayerActorBase {
public:
    /// Null after the purge.
    static PlayerActor* sharedActor() { return static_cast<PlayerActor*>(PlayerActorBase::sharedActor()); }
    static PlayerActor* sharedActorTL() { return static_cast<PlayerActor*>(PlayerActorBase::sharedActorTL()); }
    static PlayerActor* sharedActorTR() { return static_cast<PlayerActor*>(PlayerActorBase::sharedActorTR()); }
};
