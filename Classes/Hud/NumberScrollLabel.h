/*
 * Adds to the shared rolling number only a factory for this class.
 */
#pragma once

#include "SharedClasses/Hud/NumberScrollLabelBase.h"

/// This edition's rolling number.
class NumberScrollLabel : public NumberScrollLabelBase {
public:
    static NumberScrollLabel* create() { return engine::make<NumberScrollLabel>(); }
};
