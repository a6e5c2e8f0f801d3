#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// The way panels come and go. Both motions stop whatever the node was doing and end with the action `then`.
/// `fromTop` is true for a panel that hangs from above and false for one that rises from below.
class MotionSprite {
public:
    /// Drops the node onto the target with a short bounce, in 0.8 s.
    static void layer_Down(engine::Node* node, engine::Point target, const engine::Action& then = {},
                           bool fromTop = true);
    /// Lifts the node from its place with a small hop and sends it away, in 0.75 s.
    static void layer_upward(engine::Node* node, engine::Point from, engine::Point to, const engine::Action& then = {},
                             bool fromTop = true);
};
