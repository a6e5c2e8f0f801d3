#pragma once

#include "SharedClasses/Menus/StartMenuLayerBase.h"

/// This edition's start menu. It has no creator of its own, so a layout that names it gets the base class.
class StartMenuLayer : public StartMenuLayerBase {
private:
    static CGenDynamic StartMenuLayergd;
};
