#pragma once

#include "SharedClasses/Weapons/WeaponSpecialLevinStormBase.h"

/// This edition's lightning storm.
class WeaponSpecialLevinStorm : public WeaponSpecialLevinStormBase {};
