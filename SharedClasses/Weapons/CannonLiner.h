#pragma once

#include "engine/scene/Layer.h"

/// The line of dots that runs out from a weapon along its aim. The weapon owns and turns it.
class CannonLiner : public engine::Layer {
public:
    bool init() override;
};
