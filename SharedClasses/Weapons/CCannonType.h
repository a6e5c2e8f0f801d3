#pragma once

#include "SharedClasses/Play/PlayTypes.h"

namespace engine {
class Node;
}

/// The kind of shell that the single player's cannon is loaded with. There is one for the whole program.
class CCannonType {
public:
    static CCannonType* sharedType();

    /// Loads a kind of shell, with a tip where one is due. Outside the one-player game only ordinary shells load.
    void setType(ShellType type);

    /// The loaded kind, which falls back to ordinary shells once the player has none of it left. With `consume`, one
    /// shell is taken from the player.
    ShellType getType(bool consume);

    /// Takes a tip away once it has slid back.
    static void removeFromParentAndCleanup(engine::Node* tip);

private:
    void fallBack();

    ShellType type_ = kShellOrdinary;
};
