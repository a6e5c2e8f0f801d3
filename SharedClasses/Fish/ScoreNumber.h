#pragma once

#include "SharedClasses/Play/PlayTypes.h"
#include "engine/core/Geometry.h"

namespace engine {
class AtlasLabel;
class Node;
}  // namespace engine

/// A number in the digits of the prizes; null when their picture is missing.
engine::AtlasLabel* createPrizeDigits(int number);

/// Shows what a catch has paid: a sign and a number that drift away from the seat, fade and remove themselves.
void ScoreNum(int number, engine::Point position, ActorType seat, engine::Node& parent, int numberZOrder = 130);
