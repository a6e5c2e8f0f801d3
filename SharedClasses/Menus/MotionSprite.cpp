/*
 * Builds both panel motions as one action sequence each, with every offset multiplied by the sign
 * from arrival, so a single formula serves both directions.
 */
#include "SharedClasses/Menus/MotionSprite.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kJumpHeight = 8;

/// The way that an arriving panel travels.
float arrival(bool fromTop) {
    return fromTop ? -1.f : 1.f;
}

}  // namespace

void MotionSprite::layer_Down(Node* node, Point target, const Action& then, bool fromTop) {
    const float way = arrival(fromTop);
    node->stopAllActions();
    // For a target at y 100 and fromTop, the stops are y 90, 100, 95 and 100.
    node->runAction(act::sequence(act::easeIn(act::moveTo(0.4f, target + Point(0, 10 * way)), 3),
                                  act::jumpTo(0.15f, target, kJumpHeight * way, 1),
                                  act::moveTo(0.15f, target + Point(0, 5 * way)), act::moveTo(0.1f, target), then));
}

void MotionSprite::layer_upward(Node* node, Point from, Point to, const Action& then, bool fromTop) {
    const float way = arrival(fromTop);
    node->stopAllActions();
    // With fromTop and y 100 it first rises to 105, then hops back to 100 before it leaves.
    node->runAction(act::sequence(act::easeOut(act::moveTo(0.05f, from - Point(0, 5 * way)), 2),
                                  act::jumpTo(0.3f, from, kJumpHeight * way, 1), act::delay(0.1f),
                                  act::moveTo(0.3f, to), then));
}
