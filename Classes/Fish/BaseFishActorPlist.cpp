// How a fish swims the five kinds of plist path that groups and special fish use.

#include <algorithm>

#include "Classes/Fish/BaseFishActor.h"
#include "engine/render/View.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

constexpr PerResolution<float> kEllipseExitMargin{128, 286, 286, 128, 286};
constexpr float kHitSeconds = 3;
// Beeline steps are shortened by this factor, so the same speed covers less ground on a straight
// path than on the others.
constexpr float kBeelineFactor = 0.4f;
// Right is written as 360, not 0, because the beeline treats an angle below 180 as heading
// upwards.
constexpr float kRightwards = 360;
constexpr float kLeftwards = 180;
constexpr int kCirclesBeforeExit = 3;
constexpr float kCircleExitSpeed = 200;
constexpr float kPullSpeed = 20;

/// The smaller the fish, the faster it darts off when it is hit.
float speedScaleWhenHit(_FishType size) {
    if (size == _FishType::Small) return 1.2f;
    return size == _FishType::Middle ? 0.8f : 0.6f;
}

}  // namespace

// A dead fish stays where it is. A whirlpool's pull takes the place of the path for as long as it
// is active, and the hit timer stands still meanwhile.
void BaseFishActor::updateOld(float dt) {
    if (!getIsAlive()) return;
    if (pull_.active) return passivityMoveToRoundPositon(dt);
    if (hitFlag_) updateHitSpeed(dt);

    const bool right = getBeRightDir();
    switch (plist_.move) {
        case PlistMove::Beeline: fishMoveByBeeline(dt, right); break;
        case PlistMove::Ellipse: {
            fishMovebyEllipse(dt, right);
            // The distance past the edge that the fish is swimming towards. It is negative while
            // the fish has yet to reach that edge, so a fish entering from the opposite side is
            // not removed.
            const float beyond =
                right ? getPosition().x - visibleRect().maxX() : visibleRect().minX() - getPosition().x;
            if (beyond > kEllipseExitMargin.get()) removeSelfFromScene();
            break;
        }
        case PlistMove::Wheel: fishWheelMove(dt, right); break;
        case PlistMove::CircleScreen: turningInCircles(dt, false); break;
        // One circle is the limit here; the overload with a count circles the place of creation,
        // the other one the screen's centre.
        case PlistMove::CircleOrigin: turningInCircles(dt, false, 1); break;
    }
}

// For three seconds after a hit the speed scale depends on the size class, then the fish's own
// scale returns. A puffer has a size class of its own and so gets 0.6, the slowest, until it
// deflates.
void BaseFishActor::updateHitSpeed(float dt) {
    hitTimer_ += dt;
    speedScale_ = speedScaleWhenHit(getFishType());
    if (hitTimer_ < kHitSeconds) return;
    hitFlag_ = false;
    hitTimer_ = 0;
    speedScale_ = getSpeedScale();
    if (getFishActorType() == kFishActorTypePuffer) playThenSwim(kFishActionDeflate);
}

void BaseFishActor::fishMoveByBeeline(float dt, bool travelRight) {
    float& angle = plist_.angle;
    // A path without an angle gets one from the travel direction. Being a reference, it is stored
    // in the path and holds for the later frames.
    if (angle >= kNoAngle) angle = travelRight ? kRightwards : kLeftwards;
    // At speed 100, scale 1 and a frame of 0.1 seconds, the step is 100 * 0.1 * 0.4 = 4 units.
    swimTo(getPosition() + Point::fromAngle(toRadians(angle)) * (speed_ * speedScale_ * dt * kBeelineFactor));

    const Rect visible = visibleRect();
    const Size size = getKSprite()->getSize();
    const Point position = getPosition();
    // This test serves the angles between 180 and 360, which head down; the branches replace it
    // for the rest. The comparisons are exact, so 179.9 counts as up and 180.1 as down. Each test
    // leaves a margin of the sprite's size, so the fish is out of sight before it goes.
    bool gone = position.y < visible.minY() - size.height;
    if (angle == kLeftwards) {
        gone = position.x < visible.minX() - size.width;
    } else if (angle == kRightwards) {
        gone = position.x > visible.maxX() + size.width;
    } else if (angle < kLeftwards) {
        gone = position.y > visible.maxY() + size.height;
    }
    if (gone) removeSelfFromScene();
}

void BaseFishActor::fishMovebyEllipse(float dt, bool travelRight) {
    swimTo(ellipse_.advance(controlRadii_, travelRight, speed_ * speedScale_ * dt));
}

// Moves along one arc of an ellipse, with the angle falling until it passes -180. The step is the
// distance swum as a share of the perimeter, times 180: with a perimeter of 1800, 10 units of
// swimming turn the fish by 1 degree.
void BaseFishActor::fishWheelMove(float dt, bool travelRight) {
    const Point radius = getControlRadius(ellipse_.radiusIndex);
    arcAngle_ -= speed_ * speedScale_ * 180 * dt / getEllipsePerimeter(radius.x, radius.y);
    const Point unit = Point::fromAngle(toRadians(arcAngle_));
    // Travel to the left is the same arc mirrored about the centre. The offset widens both radii
    // alike, which keeps the members of a group on separate arcs.
    const float x = (radius.x + getOffset().x) * unit.x;
    swimTo(ellipse_.centre + Point{travelRight ? x : -x, (radius.y + getOffset().x) * unit.y});
    if (arcAngle_ < -180) removeSelfFromScene();
}

void BaseFishActor::turningInCircles(float dt, bool) {
    const Rect visible = visibleRect();
    // Once this holds it keeps holding, because the exit branch no longer touches the count or the
    // angle. Leaving from this part of the circle needs a count of at least 4.
    const bool leaving =
        plist_.circleCount > kCirclesBeforeExit && plist_.circlingAngle > 190 && plist_.circlingAngle < 220;
    if (!leaving) return circleRound(visible.center(), dt);

    const Point exit{100, visible.size.height + 200};
    swimTo(getPosition() + (exit - getPosition()).normalized() * (kCircleExitSpeed * dt));
    // The fish goes 100 units before it would reach the exit point, so the direction above never
    // shrinks to nothing.
    if (getPosition().y > visible.size.height + 100) removeSelfFromScene();
}

void BaseFishActor::turningInCircles(float dt, bool, int maximumCircles) {
    // With a maximum of 1 the fish goes when its count reaches 2. The count rises when the angle
    // wraps, not after a measured full turn, so the starting angle affects the length of the swim.
    if (plist_.circleCount > maximumCircles) return removeSelfFromScene();
    circleRound(getCreatePosition(), dt);
}

void BaseFishActor::circleRound(Point centre, float dt) {
    const Point radius = getControlRadius(ellipse_.radiusIndex);
    float& angle = plist_.circlingAngle;
    // The hit scale is left out, so a hit does not change the pace of a circling fish.
    angle -= speed_ * 180 * dt / getEllipsePerimeter(radius.x, radius.y);
    // Keeps the angle from 0 up to 360 and counts the wrap: 0.5 less 2 is -1.5, which becomes
    // 358.5 and adds one circle. The exit test relies on this range.
    if (angle >= 360 || angle < 0) {
        angle += angle < 0 ? 360 : -360;
        ++plist_.circleCount;
    }
    const Point unit = Point::fromAngle(toRadians(angle));
    swimTo(centre + Point{(getRadiusOffset() + radius.x) * unit.x, (getRadiusOffset() + radius.y) * unit.y});
}

// Spirals inwards with the angle in radians: a quarter turn and 20 units of radius each second.
// From a radius of 60 the centre is reached in three seconds, and the clamp then holds the fish
// there instead of letting it come out on the other side.
void BaseFishActor::passivityMoveToRoundPositon(float dt) {
    pull_.angle -= dt * kPi / 2;
    pull_.radius = std::max(0.0f, pull_.radius - kPullSpeed * dt);
    setPosition(pull_.centre + Point::fromAngle(pull_.angle) * pull_.radius);
}
