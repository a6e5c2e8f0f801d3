/*
 * Adds to the shared chest layer only a factory for this class.
 */
#pragma once

#include "SharedClasses/Hud/ChestGameLayerBase.h"

/// This edition's chest layer.
class ChestGameLayer : public ChestGameLayerBase {
public:
    static ChestGameLayer* create() { return engine::make<ChestGameLayer>(); }
};
