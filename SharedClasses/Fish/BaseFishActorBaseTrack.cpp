// How a fish swims the six kinds of path that track files hold.

#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "engine/render/View.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

constexpr PerResolution<float> kTrackSpeedScale{0.3f, 0.6f, 0.6f, 0.6f, 0.6f};

/// By `MoveDataUtype::Direction`.
constexpr Point kFirstLegs[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};

}  // namespace

float BaseFishActorBase::getSpeedScaleForNewTrack() {
    return kTrackSpeedScale.get();
}

// Clears what the last path left behind and must come before `unwindMoveData`. If `compound_`
// stayed set, that method would take the fish for one in the middle of a compound path and would
// not look at the new track.
void BaseFishActorBase::setMoveData(ActorTrackData* track) {
    track_ = track;
    currentData_ = nullptr;
    moveKind_ = MoveKind::None;
    compound_ = false;
    pathBroken_ = false;
    partIndex_ = 0;
    bezier_ = {};
    // A pooled fish still holds the offset of its last group, which would widen a U-turn.
    offset_ = {};
}

// Starts a path, in two situations. For a new track it takes the track's own data and puts the
// fish at `initPos`. For a part of a compound path, `runCompagesLogic` has already set
// `currentData_`, and the fish goes on from where the last part left it, unless the new part sets
// a start of its own.
void BaseFishActorBase::unwindMoveData() {
    if (!compound_) currentData_ = track_ ? track_->moveData.get() : nullptr;
    // A kind that has no move data, or data that cannot be swum, gives no path: the fish leaves at once, since
    // nothing else would remove it in an endless track.
    moveKind_ = currentData_ && currentData_->isSwimmable() ? currentData_->kind() : MoveKind::None;
    if (moveKind_ == MoveKind::None) pathBroken_ = true;
    if (track_ && !compound_) setPosition(track_->initPos);

    switch (moveKind_) {
        case MoveKind::Straight: {
            const auto& data = static_cast<const MoveDataStraight&>(*currentData_);
            speed_ = data.speed;
            beginLine(data.startPosition, data.startPosition, data.endPosition);
            break;
        }
        case MoveKind::Ellipse: beginEllipse(static_cast<const MoveDataEllipse&>(*currentData_)); break;
        case MoveKind::UTurn: beginUTurn(static_cast<const MoveDataUtype&>(*currentData_)); break;
        case MoveKind::Pulsed: beginPulsed(static_cast<const MoveDataCuttleStyle&>(*currentData_)); break;
        case MoveKind::Bezier: beginBezier(static_cast<const MoveDataBezier&>(*currentData_)); break;
        // Nothing moves yet: the next `runMoveKind` reaches `runCompagesLogic`, which starts the
        // first part.
        case MoveKind::Compound: compound_ = true; break;
        case MoveKind::None: break;
    }
    // Taken after the switch, because some kinds move the fish to their own start.
    createPosition_ = getPosition();
}

// `from` is where the fish is put and gives direction and length; `start` is the point that
// `isPathOver` measures from. A straight path passes one point for both: from (0, 0) to (300, 400)
// the direction is (0.6, 0.8) and the path is over 500 away from the start. A line of length zero
// is over at once.
void BaseFishActorBase::beginLine(Point from, Point start, Point end) {
    setPosition(from);
    line_ = {start, end, (end - from).normalized(), from.distanceTo(end)};
}

void BaseFishActorBase::beginEllipse(const MoveDataEllipse& data) {
    controlRadii_.assign(1, data.radius);
    speed_ = data.speed;
    beRightDir_ = data.beRightDir;
    ellipse_.onUpperHalf = data.onTheRrc;
    // The ellipse is laid out from where the fish is now, so the position must be set before;
    // `unwindMoveData` does that for a new track.
    ellipse_.start(getPosition(), data.radius, beRightDir_);
}

void BaseFishActorBase::beginUTurn(const MoveDataUtype& data) {
    speed_ = data.speed;
    playAction(data.action);
    const Point leg = kFirstLegs[data.initDir];
    // The first leg turned by 90 degrees clockwise. For a fish going down, (0, -1), it is (-1, 0),
    // so a clockwise turn has its centre to the left on the screen and a counter-clockwise one to
    // the right.
    const Point rightHand{leg.y, -leg.x};
    uTurn_.phase = UTurnSwim::Phase::FirstLeg;
    uTurn_.firstLeg = leg;
    uTurn_.centreOffset = rightHand * (data.clockwise ? data.radius : -data.radius);
    // The arc angle always falls; a counter-clockwise turn mirrors it in x.
    if (leg.x == 0) {
        // The angle at which the centre sees the fish when the arc starts. Going down clockwise,
        // the fish is right of the centre, at 0; the angle then falls through -90, the lowest
        // point, to -180.
        uTurn_.startAngle = leg.y < 0 ? 0 : 180;
    } else {
        uTurn_.startAngle = uTurn_.centreOffset.y < 0 ? 90 : -90;
    }
}

void BaseFishActorBase::beginPulsed(const MoveDataCuttleStyle& data) {
    // The slow-down is stored negated, so that gliding can add it just as the stroke adds its
    // acceleration. The step in `runCuttleStyleLogic` multiplies `pulsed_.speed` by the time
    // alone, so `speedScale_` has to be in the starting speed.
    pulsed_ = {data.originalSpeed * speedScale_, data.acceleration * speedScale_,
               -data.minusAcceleration * speedScale_};
    beginLine(getPosition(), data.startPosition, data.endPosition);
}

void BaseFishActorBase::beginBezier(const MoveDataBezier& data) {
    setPosition(data.startPosition);
    bezier_ = {data.points(), data.time};
}

void BaseFishActorBase::runMoveKind(float dt) {
    switch (moveKind_) {
        case MoveKind::Straight: runStraightNormalLogic(dt); break;
        case MoveKind::Ellipse: runEllipseNormalLogic(dt); break;
        case MoveKind::UTurn: runUTypeNormalLogic(dt); break;
        case MoveKind::Pulsed: runCuttleStyleLogic(dt); break;
        case MoveKind::Bezier: runBezierLogic(dt); break;
        case MoveKind::Compound: runCompagesLogic(dt); break;
        case MoveKind::None: break;
    }
}

void BaseFishActorBase::handleActorRotation(float degrees) {
    setRotation(degrees);
}

void BaseFishActorBase::handleActorRotation(Point direction) {
    // The stored direction is what `getForwardDir` reads later to choose the side for an escape.
    facing_ = direction;
    handleActorRotation(rotationForDirection(direction));
}

void BaseFishActorBase::simpleUpdate(float) {
    setPosition(getPosition() - Point{10, 0});
}

void BaseFishActorBase::runStraightNormalLogic(float dt) {
    runStraight(dt, line_.direction);
}

void BaseFishActorBase::runStraight(float dt, Point direction) {
    swimTo(getPosition() + direction * (speed_ * speedScale_ * dt));
    // A step can overshoot, so the fish is set back to the exact end. The legs of a U-turn pass
    // through here as well and have no such end; without the test of the kind, a second leg that
    // is over would jump to an old line's end.
    if (moveKind_ == MoveKind::Straight && isPathOver()) setPosition(line_.end);
}

void BaseFishActorBase::runEllipseNormalLogic(float dt) {
    swimTo(ellipse_.advance(controlRadii_, beRightDir_, 2 * speed_ * speedScale_ * dt));
}

// `straightDistance` is a coordinate on the screen and not a length: with 200, a fish going down
// finishes its first leg once y is 200 or less. The test of the kind comes first because the cast
// relies on it.
bool BaseFishActorBase::checkUTypeCondition(int initDir) {
    if (moveKind_ != MoveKind::UTurn) return false;
    const float limit = static_cast<const MoveDataUtype&>(*currentData_).straightDistance;
    const Point position = getPosition();
    switch (initDir) {
        case MoveDataUtype::kDown: return position.y <= limit;
        case MoveDataUtype::kUp: return position.y >= limit;
        case MoveDataUtype::kRight: return position.x >= limit;
        case MoveDataUtype::kLeft: return position.x <= limit;
        default: return false;
    }
}

void BaseFishActorBase::runUTypeNormalLogic(float dt) {
    const auto& data = static_cast<const MoveDataUtype&>(*currentData_);
    switch (uTurn_.phase) {
        case UTurnSwim::Phase::FirstLeg:
            runStraight(dt, uTurn_.firstLeg);
            if (!checkUTypeCondition(data.initDir)) return;
            uTurn_.phase = UTurnSwim::Phase::Arc;
            // The centre is taken from where the leg really ended, so an overshoot shifts the arc
            // and the fish does not jump.
            uTurn_.centre = getPosition() + uTurn_.centreOffset;
            arcAngle_ = uTurn_.startAngle;
            playAction(kFishActionSwim);
            return;
        case UTurnSwim::Phase::Arc: {
            // Half a turn takes perimeter divided by speed, for example 6 seconds for 600 at speed
            // 100. The plain radius is used here and `offset_.x` only in the spoke, so group
            // members on wider or narrower arcs turn through the same angle in the same time.
            arcAngle_ -= speed_ * 180 * dt / getEllipsePerimeter(data.radius, data.radius);
            const Point spoke = Point::fromAngle(toRadians(arcAngle_)) * (data.radius + offset_.x);
            // The x is mirrored for a counter-clockwise turn, to match the start angle chosen in
            // `beginUTurn`.
            swimTo(uTurn_.centre + Point{data.clockwise ? spoke.x : -spoke.x, spoke.y});
            if (arcAngle_ >= uTurn_.startAngle - 180) return;
            playAction(kFishActionSwim);
            uTurn_.phase = UTurnSwim::Phase::SecondLeg;
            return;
        }
        case UTurnSwim::Phase::SecondLeg: runStraight(dt, -uTurn_.firstLeg); return;
    }
}

void BaseFishActorBase::runCuttleStyleLogic(float dt) {
    const auto& data = static_cast<const MoveDataCuttleStyle&>(*currentData_);
    GXSprite& sprite = *getKSprite();
    const int step = sprite.getSequenceIndex();
    // The fish speeds up from `speedUpFrameStart` to the frame before `speedUpFrameEnd` and glides
    // in the others.
    const bool gliding = step < data.speedUpFrameStart || step >= data.speedUpFrameEnd;
    if (gliding) {
        // The sprite is held on `speedUpFrameEnd`, a gliding frame, so the glide lasts until the
        // speed has dropped far enough and not just as long as the animation would.
        sprite.setUpdatebySelf(false);
        if (step != data.speedUpFrameEnd) sprite.setFrame(data.speedUpFrameEnd);
        pulsed_.speed += 2 * pulsed_.deceleration * dt;
    } else {
        // The push fades during a stroke: an acceleration of 100 with a step of 0.1 falls to 90
        // and adds 18 to the speed.
        pulsed_.acceleration -= pulsed_.acceleration * dt;
        pulsed_.speed += 2 * pulsed_.acceleration * dt;
    }
    swimTo(getPosition() + line_.direction * (pulsed_.speed * dt));

    if (gliding && pulsed_.speed <= data.originalSpeed) {
        // Back to the first frame with the animation running again, which leads to the next
        // stroke.
        sprite.setFrame(0);
        sprite.setUpdatebySelf(true);
        pulsed_.acceleration = data.acceleration;
    }
    if (isPathOver()) setPosition(line_.end);
}

void BaseFishActorBase::runBezierLogic(float dt) {
    stepBezier(bezier_, dt);
}

// Position depends on time alone, so `speedScale_` has no effect here. With a duration of 3 and
// steps of 0.1, a fish that reaches 1.5 seconds is put at 0.5 of the curve and looks towards
// 0.533.
void BaseFishActorBase::stepBezier(BezierSwim& swim, float dt) {
    swim.elapsed += dt;
    const float ahead = (swim.elapsed + dt) / swim.duration;
    // Must be read before the fish moves, as it points from the old position to one step beyond
    // the new one.
    const Point heading = swim.pointAt(ahead) - getPosition();
    // Near the end there is no point ahead to look at, and a zero heading has no direction, so in
    // both cases the fish keeps its last rotation.
    if (ahead < 1 && heading != Point{}) handleActorRotation(heading.normalized());
    setPosition(swim.pointAt(swim.elapsed / swim.duration));
}

// Starts the next part and does not move the fish. `unwindMoveData` sets `moveKind_` to the kind
// of the part, which then runs each frame until `checkMoveEnd` sets it back to `Compound`.
void BaseFishActorBase::runCompagesLogic(float) {
    const auto& parts = static_cast<const MoveDataCompages&>(*track_->moveData).paths;
    while (partIndex_ < parts.size() && !parts[partIndex_]->isUsable()) {
        ++partIndex_;
    }
    if (partIndex_ >= parts.size()) {
        // When the remaining parts are all unusable, this flag makes `checkMoveEnd` remove the
        // fish.
        pathBroken_ = true;
        return;
    }
    const MoveDataBase* part = parts[partIndex_]->moveData;
    if (partIndex_ > 0) {
        // Needs the previous part, so it comes before `currentData_` is replaced; -1 means that no
        // action links the two.
        const int action = obtianTransitionalAction(currentData_->action, part->action);
        if (action != -1) playAction(action);
    }
    currentData_ = part;
    unwindMoveData();
    ++partIndex_;
}

// Tests only the edge that the fish swims towards, as it may still be outside the opposite one on
// its way in. Half the sprite is added so that it is wholly out of view: with an edge at 1024 and
// a width of 100, x must pass 1074. A sideways direction takes precedence over an upright one.
bool BaseFishActorBase::hasLeftTowards(Point direction) {
    const Rect visible = visibleRect();
    const Point margin = getKSprite()->getSize().center();
    const Point position = getPosition();
    if (direction.x > 0) return position.x > visible.maxX() + margin.x;
    if (direction.x < 0) return position.x < visible.minX() - margin.x;
    return direction.y > 0 ? position.y > visible.maxY() + margin.y : position.y < visible.minY() - margin.y;
}

bool BaseFishActorBase::isPathOver() {
    switch (moveKind_) {
        case MoveKind::Straight:
        case MoveKind::Pulsed: return getPosition().distanceTo(line_.start) >= line_.length;
        case MoveKind::Bezier: return bezier_.isOver();
        case MoveKind::Ellipse: return hasLeftTowards({beRightDir_ ? 1 : -1, 0});
        case MoveKind::UTurn: return uTurn_.phase == UTurnSwim::Phase::SecondLeg && hasLeftTowards(-uTurn_.firstLeg);
        default: return false;
    }
}

void BaseFishActorBase::checkMoveEnd() {
    // An escape comes first, so that the end of the abandoned track path cannot remove a fish that
    // is still fleeing.
    if (escape_.running || escape_.after) return checkEscapeEnd();
    if (pathBroken_) return removeSelfFromScene();
    if (!isPathOver()) return;
    // `partIndex_` already names the next part, so this holds only while one is left to try.
    if (compound_ && partIndex_ < static_cast<const MoveDataCompages&>(*track_->moveData).paths.size()) {
        moveKind_ = MoveKind::Compound;
    } else {
        removeSelfFromScene();
    }
}
