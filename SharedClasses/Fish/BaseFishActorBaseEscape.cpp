// How a scared fish flees. Escapes are planned in a space of 1024 x 768.

#include <algorithm>

#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr Size kSpace{1024, 768};
constexpr int kLowestScaredLevel = 4;
constexpr int kScareOdds = 10;
constexpr float kEscapeSeconds = 3;
constexpr float kAfterEscapeSeconds = 9;
constexpr int kGroupScatter = 100;

enum Quadrant { kTopLeft, kTopRight, kBottomLeft, kBottomRight };

// The fish's half of the space and its heading share these four values, so `isRight` and `isTop`
// serve for both.
bool isRight(int quadrant) {
    return quadrant == kTopRight || quadrant == kBottomRight;
}

bool isTop(int quadrant) {
    return quadrant == kTopLeft || quadrant == kTopRight;
}

// Whole numbers only: the limit is cut to an int before the modulo, so it must be at least 1.
float randomBelow(float limit) {
    return static_cast<float>(random48() % static_cast<int>(limit));
}

/// An x beyond the side of the space.
float randomExitX(bool right) {
    // The left exit starts from -512 and the random part is below 256, so it stays left of -256;
    // the right exit starts from 1024.
    return (right ? kSpace.width : -kSpace.width / 2) + randomBelow(256);
}

float randomHeightIn(bool topHalf) {
    return (topHalf ? kSpace.height / 2 : 0) + randomBelow(kSpace.height / 2);
}

float randomScatter() {
    const float amount = randomBelow(kGroupScatter);
    return random48() % 2 == 0 ? amount : -amount;
}

/// A curve to the side that the heading points at. It starts in the half of the screen that the fish is in and ends in
/// the half that it is turned to; each control point lies in its own stretch of the way, so it never doubles back.
BezierSwim curveToSide(Point start, int area, int heading, float seconds) {
    BezierSwim curve{.duration = seconds};
    const float exitX = randomExitX(isRight(heading));
    curve.points.front() = start;
    for (int i = 1; i <= 4; ++i) {
        // Each point gets a fifth of the way to vary in: with a random part from 0 to 1, point 1
        // falls between 0.1 and 0.3 of the way and point 4 between 0.7 and 0.9.
        const float along = (static_cast<float>(i) - 0.5f + randomUnit()) / 5;
        curve.points[i] = {start.x + (exitX - start.x) * along, randomHeightIn(isTop(i <= 2 ? area : heading))};
    }
    curve.points.back() = {exitX, randomHeightIn(isTop(heading))};
    return curve;
}

}  // namespace

int BaseFishActorBase::inWitchArea() {
    const Point position = getPosition();
    // The middle itself counts as left and top, so a fish at (512, 384) is in `kTopLeft`.
    const bool right = position.x > kSpace.width / 2;
    if (position.y >= kSpace.height / 2) return right ? kTopRight : kTopLeft;
    return right ? kBottomRight : kBottomLeft;
}

// Reads the direction that `handleActorRotation` stored last. A level heading counts as bottom,
// and a fish that faces straight up or down gets `kBottomRight`.
int BaseFishActorBase::getForwardDir() const {
    if (facing_.x < 0) return facing_.y > 0 ? kTopLeft : kBottomLeft;
    return facing_.x > 0 && facing_.y > 0 ? kTopRight : kBottomRight;
}

BezierSwim BaseFishActorBase::planEscape() {
    return curveToSide(getPosition(), inWitchArea(), getForwardDir(), kEscapeSeconds);
}

void BaseFishActorBase::beScared() {
    if (fishLevel_ >= kLowestScaredLevel && random48() % kScareOdds == 0) runAway();
}

void BaseFishActorBase::runAway() {
    // The exchange sets the flag and tells whether it was set before, so a second scare during an
    // escape keeps the curve already under way. `checkEscapeEnd` clears the flag.
    if (std::exchange(escape_.running, true)) return;
    creatRunAwayMoveData();
}

void BaseFishActorBase::runAwayGroup(const BezierSwim& groupCurve) {
    if (std::exchange(escape_.running, true)) return;
    creatRunAwayGroupMoveData(groupCurve);
}

void BaseFishActorBase::creatRunAwayMoveData() {
    escape_.curve = planEscape();
}

// The fish keeps the group's shape but starts from its own place and takes `kEscapeSeconds`,
// whatever the group curve's duration. Each later point, the exit included, moves by its own
// random amount, which spreads the group out.
void BaseFishActorBase::creatRunAwayGroupMoveData(const BezierSwim& groupCurve) {
    escape_.curve = {groupCurve.points, kEscapeSeconds};
    escape_.curve.points.front() = getPosition();
    for (Point& point : std::span(escape_.curve.points).subspan(1)) {
        point += Point{randomScatter(), randomScatter()};
    }
}

void BaseFishActorBase::creatMoveDataAfterRunAway() {
    escape_.afterCurve = curveToSide(getPosition(), inWitchArea(), getForwardDir(), kAfterEscapeSeconds);
}

void BaseFishActorBase::cloneSimilarMoveData(const BezierSwim& curve) {
    // Two thirds of the given time: a curve of 9 seconds is swum in 6. The flag set below stops
    // `checkEscapeEnd` from planning another curve over this one.
    escape_.afterCurve = {curve.points, curve.duration * 2 / 3};
    escape_.afterCurve.points.front() = getPosition();
    escape_.afterCurveGiven = true;
}

void BaseFishActorBase::handleRunAway(float dt) {
    stepBezier(escape_.curve, dt);
}

void BaseFishActorBase::handleAfterRunAway(float dt) {
    stepBezier(escape_.afterCurve, dt);
}

void BaseFishActorBase::checkEscapeEnd() {
    // `checkMoveEnd` comes here while `running` or `after` is set, so a fish that is not running
    // is on its second curve, and the end of that curve removes it.
    if (!escape_.running) {
        if (escape_.afterCurve.isOver()) removeSelfFromScene();
        return;
    }
    if (!escape_.curve.isOver()) return;
    escape_.running = false;
    escape_.after = true;
    // The first curve may end with the fish still in view, for example when a group's scatter
    // moved its exit. Such a fish swims a second, slower curve, either one given earlier or one
    // planned from where it is now.
    if (outOfScreen()) {
        removeSelfFromScene();
    } else if (!escape_.afterCurveGiven) {
        creatMoveDataAfterRunAway();
    }
}
