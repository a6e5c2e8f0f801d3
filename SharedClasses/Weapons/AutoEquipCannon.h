#pragma once

#include "SharedClasses/Play/PlayTypes.h"
#include "engine/core/Object.h"

/// Loads the cannon with the toxic-fog or strengthen shells that the player has just gained.
class AutoEquipCannon : public engine::Object {
public:
    static AutoEquipCannon* sharedAutoEquipCannon();

    /// Nothing outside the play scene.
    void autoEquip(ShellType type);

private:
    bool judgeConditions(ShellType) const { return true; }
};
