#pragma once

#include "SharedClasses/Play/PlayTypes.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

/// Shows what a catch has paid: a sign and a number that drift away from the seat, fade and remove themselves.
void ScoreNum(int number, engine::Point position, ActorType seat, engine::Node& parent, int numberZOrder = 130);
