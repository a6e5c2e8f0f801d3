#pragma once

#include "SharedClasses/Fish/StarfishBase.h"

/// This edition's bonus starfish.
class Starfish : public StarfishBase {};
