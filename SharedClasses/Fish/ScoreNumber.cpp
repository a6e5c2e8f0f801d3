/*
 * Builds a sign and a number for a payout, turns and places them to suit the seat, and gives both
 * the same action, which fades them in and out while they drift and then removes them.
 */
#include "SharedClasses/Fish/ScoreNumber.h"

#include "SharedClasses/Hud/HudParts.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kSignZOrder = 120;
constexpr float kPhaseSeconds = 0.35f;
constexpr float kDrift = 48;

}  // namespace

void ScoreNum(int number, Point position, ActorType seat, Node& parent, int numberZOrder) {
    Sprite* sign = hud::picture("prizesign1.png");
    AtlasLabel* digits = hud::prizeLabel(number);
    if (!digits) return;

    const Point half = sign->getContentSize().center();
    // With `half` at (40, 20) the number stands (40, -20) from the sign, (-40, -20) for the left
    // seat and (20, 40) for the right.
    Point offset{half.x, -half.y};
    Point drift{0, kDrift};
    if (seat == kSeatLeft) {
        offset = -half;
        drift = {kDrift, 0};
        sign->setRotation(90);
        digits->setRotation(90);
    } else if (seat == kSeatRight) {
        offset = {half.y, half.x};
        drift = {-kDrift, 0};
        sign->setRotation(270);
        digits->setRotation(270);
    } else if (seat < kSeatSingle) {
        sign->setRotation(90);
    }
    sign->setPosition(position);
    digits->setPosition(position + offset);
    parent.addChild(sign, kSignZOrder);
    parent.addChild(digits, numberZOrder);

    const Action fade =
        act::sequence(act::fadeIn(kPhaseSeconds), act::delay(kPhaseSeconds), act::fadeOut(kPhaseSeconds));
    // The drift lasts as long as the three fade phases, 3 * 0.35 = 1.05 seconds, so removal
    // follows both.
    const Action show = act::sequence(act::spawn(fade, act::moveBy(3 * kPhaseSeconds, drift)), act::removeSelf());
    for (Node* node : std::initializer_list<Node*>{sign, digits}) {
        node->setOpacity(0);
        node->runAction(show);
    }
}
