#pragma once

#include "SharedClasses/Menus/AboutLayerBase.h"
#include "SharedClasses/Menus/OptionsLayerBase.h"

/// This edition's options. It has no creator of its own, so a layout that names it gets the base class.
class OptionsLayer : public OptionsLayerBase {
private:
    static CGenDynamic OptionsLayergd;
};

/// This edition's about screen.
class AboutLayer : public AboutLayerBase {};
