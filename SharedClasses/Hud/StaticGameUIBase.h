#pragma once

#include "extern/CCBReader/CObject.h"

/// Draws a still picture of a play HUD, as a ground for explanations. Nothing in this edition asks for one.
class StaticGameUIBase : public CObject {
public:
    /// Adds the pictures to a node of the size of the visible screen. `scale` spaces those that adjoin each other.
    void dowsStaticGameUI(engine::Node* canvas, float scale);
};
