#pragma once

// This edition's coins and chests, which the actor pool builds by these names.

#include "SharedClasses/Hud/GoldPrizeActorBase.h"
#include "SharedClasses/Hud/MaxChestActorBase.h"

class GoldPrizeActor : public GoldPrizeActorBase {};

class BigPrizeActor : public BigPrizeActorBase {};

class ChestActor : public ChestActorBase {};

class MaxChestActor : public MaxChestActorBase {};
