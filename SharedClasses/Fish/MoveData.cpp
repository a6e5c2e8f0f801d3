/*
 * Loads fish paths from two forms, a plist dictionary and a binary stream, and writes the binary
 * one. `createForKind` picks the record class from a kind number, and the caller then fills the
 * record through `initWithDictionary` or `deSerialize`. A record's binary form starts with the
 * base's type and action, so subclasses call the base first and must then read fields in exactly
 * the order in which they write them, as the stream carries no names. Start and end points from a
 * dictionary are scaled against a shared resolution that has to be set beforehand; binary
 * positions are mapped from the authoring space as they are read.
 */
#include "SharedClasses/Fish/MoveData.h"

#include <cmath>

#include "SharedClasses/Fish/TrackLists.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

constexpr Size kAuthoringSize{960, 640};

// One value for all records, used while a dictionary is being read, so `setPlistResolution` has to
// come before `initWithDictionary`. A later change leaves points that are already loaded as they
// are.
Size plistResolution;

Point readScreenPoint(TrackCursor& cursor) {
    Point point = cursor.readPoint();
    convertToRelativePoint(point);
    return point;
}

Point pointOf(const Value& value) {
    return pointFromString(value.asString());
}

/// Only the fractional part of the ratio counts.
float plistScale(float visible, float authored) {
    // 1200 over 960 gives 1.25, and so does the function. A ratio of 2.5 gives 1.5, and a whole
    // ratio such as 2 gives 1, which leaves the coordinate alone.
    const float ratio = visible / authored;
    return 1 + (ratio - std::trunc(ratio));
}

// Both ways of loading a part ask this before they create its data. Turning down Compound also
// keeps a part from holding parts of its own, so loading never nests deeper than one level.
bool canBePart(MoveKind kind) {
    return kind == MoveKind::Straight || kind == MoveKind::Bezier;
}

}  // namespace

// The two axes scale independently, and the origin of the visible area is added last. With a
// visible area 1280 wide that starts at x = 10, an authored x of 480 becomes 480 * 1280 / 960 + 10
// = 650. The point is changed in place, so a second call would scale and shift it again.
void convertToRelativePoint(Point& point) {
    const Rect visible = visibleRect();
    point.x = point.x * visible.size.width / kAuthoringSize.width + visible.minX();
    point.y = point.y * visible.size.height / kAuthoringSize.height + visible.minY();
}

// The number may come straight from a file, so a value without a class, None included, ends in
// null, and callers test the result before they fill it.
Ref<MoveDataBase> MoveDataBase::createForKind(MoveKind kind) {
    switch (kind) {
        case MoveKind::Straight: return makeRef<MoveDataStraight>();
        case MoveKind::Ellipse: return makeRef<MoveDataEllipse>();
        case MoveKind::UTurn: return makeRef<MoveDataUtype>();
        case MoveKind::Pulsed: return makeRef<MoveDataCuttleStyle>();
        case MoveKind::Bezier: return makeRef<MoveDataBezier>();
        case MoveKind::Compound: return makeRef<MoveDataCompages>();
        default: return nullptr;
    }
}

Size MoveDataBase::getPlistResolution() {
    return plistResolution;
}

void MoveDataBase::setPlistResolution(Size size) {
    plistResolution = size;
}

bool MoveDataBase::initWithDictionary(const Value& dictionary) {
    type = static_cast<MoveKind>(dictionary["type"].asInt());
    action = dictionary["action"].asInt();
    return true;
}

void MoveDataBase::scalePosition(Point& start, Point& end) const {
    // Without an authored size there is no ratio to form: the points stay as they are, and
    // `plistScale` never divides by zero.
    if (plistResolution.width == 0 || plistResolution.height == 0) return;
    const Size visible = visibleRect().size;
    for (Point* point : {&start, &end}) {
        point->x *= plistScale(visible.width, plistResolution.width);
        point->y *= plistScale(visible.height, plistResolution.height);
    }
}

void MoveDataBase::serialize(std::FILE* file) const {
    TrackWriter out(file);
    out.writeInt(static_cast<int>(type));
    out.writeInt(action);
}

// Takes the type from the stream even if it differs from the class that was created. `kind()`
// still answers for the class, which is how `CompagesDataUnit::isUsable` spots a mismatch.
void MoveDataBase::deSerialize(TrackCursor& cursor) {
    type = static_cast<MoveKind>(cursor.readInt());
    action = cursor.readInt();
}

bool MoveDataStraight::initWithDictionary(const Value& dictionary) {
    speed = dictionary["speed"].asFloat();
    startPosition = pointOf(dictionary["startPosition"]);
    endPosition = pointOf(dictionary["endPosition"]);
    scalePosition(startPosition, endPosition);
    return MoveDataBase::initWithDictionary(dictionary);
}

void MoveDataStraight::serialize(std::FILE* file) const {
    MoveDataBase::serialize(file);
    TrackWriter out(file);
    out.writeFloat(speed);
    out.writePoint(startPosition);
    out.writePoint(endPosition);
}

void MoveDataStraight::deSerialize(TrackCursor& cursor) {
    MoveDataBase::deSerialize(cursor);
    speed = cursor.readFloat();
    startPosition = readScreenPoint(cursor);
    endPosition = readScreenPoint(cursor);
}

bool MoveDataEllipse::initWithDictionary(const Value& dictionary) {
    speed = dictionary["speed"].asFloat();
    onTheRrc = dictionary["onTheRrc"].asInt() != 0;
    const Value::Array& radii = dictionary["Radius"].asArray();
    // Of several radii the last one counts. An empty array has no last element to read, so the
    // radius then keeps its earlier value.
    if (!radii.empty()) radius = pointOf(radii.back());
    beRightDir = dictionary["beRightDir"].asInt() != 0;
    return MoveDataBase::initWithDictionary(dictionary);
}

void MoveDataEllipse::serialize(std::FILE* file) const {
    MoveDataBase::serialize(file);
    TrackWriter out(file);
    out.writeFloat(speed);
    out.writeBool(onTheRrc);
    out.writeBool(beRightDir);
    out.writePoint(radius);
}

void MoveDataEllipse::deSerialize(TrackCursor& cursor) {
    MoveDataBase::deSerialize(cursor);
    speed = cursor.readFloat();
    onTheRrc = cursor.readBool();
    beRightDir = cursor.readBool();
    // Read without conversion, because a radius is a length: `convertToRelativePoint` would add
    // the origin of the visible area to it.
    radius = cursor.readPoint();
}

bool MoveDataUtype::initWithDictionary(const Value& dictionary) {
    speed = dictionary["speed"].asFloat();
    radius = dictionary["radius"].asFloat();
    initDir = dictionary["initDir"].asInt();
    straightDistance = dictionary["straightDistance"].asFloat();
    clockwise = dictionary["clockwise"].asInt() != 0;
    return MoveDataBase::initWithDictionary(dictionary);
}

void MoveDataUtype::serialize(std::FILE* file) const {
    MoveDataBase::serialize(file);
    TrackWriter out(file);
    out.writeFloat(speed);
    out.writeFloat(radius);
    out.writeInt(initDir);
    out.writeFloat(straightDistance);
    // Written as a whole int, unlike the bools of the ellipse record, to fill the four bytes that
    // `deSerialize` consumes for it.
    out.writeInt(clockwise ? 1 : 0);
}

void MoveDataUtype::deSerialize(TrackCursor& cursor) {
    MoveDataBase::deSerialize(cursor);
    speed = cursor.readFloat();
    radius = cursor.readFloat();
    // Any number is accepted here; `isSwimmable` is what turns down a direction outside 0 to 3.
    initDir = cursor.readInt();
    straightDistance = cursor.readFloat();
    // The flag takes four bytes, of which only the first means anything.
    clockwise = cursor.readBool();
    // Without this skip, whatever follows in the stream would be read three bytes too early.
    cursor.skip(3);
}

bool MoveDataCuttleStyle::initWithDictionary(const Value& dictionary) {
    acceleration = dictionary["acceleration"].asFloat();
    minusAcceleration = dictionary["minusAcceleration"].asFloat();
    speedUpFrameStart = dictionary["speedUpFrameStart"].asInt();
    speedUpFrameEnd = dictionary["speedUpFrameEnd"].asInt();
    speedDownFrameStart = dictionary["speedDownFrameStart"].asInt();
    speedDownFrameEnd = dictionary["speedDownFrameEnd"].asInt();
    originalSpeed = dictionary["originalSpeed"].asFloat();
    startPosition = pointOf(dictionary["startPosition"]);
    endPosition = pointOf(dictionary["endPosition"]);
    scalePosition(startPosition, endPosition);
    return MoveDataBase::initWithDictionary(dictionary);
}

void MoveDataCuttleStyle::serialize(std::FILE* file) const {
    MoveDataBase::serialize(file);
    TrackWriter out(file);
    out.writeFloat(acceleration);
    out.writeFloat(minusAcceleration);
    out.writeInt(speedUpFrameStart);
    out.writeInt(speedUpFrameEnd);
    out.writeInt(speedDownFrameStart);
    out.writeInt(speedDownFrameEnd);
    out.writeFloat(originalSpeed);
    out.writePoint(startPosition);
    out.writePoint(endPosition);
}

void MoveDataCuttleStyle::deSerialize(TrackCursor& cursor) {
    MoveDataBase::deSerialize(cursor);
    acceleration = cursor.readFloat();
    minusAcceleration = cursor.readFloat();
    speedUpFrameStart = cursor.readInt();
    speedUpFrameEnd = cursor.readInt();
    speedDownFrameStart = cursor.readInt();
    speedDownFrameEnd = cursor.readInt();
    originalSpeed = cursor.readFloat();
    startPosition = readScreenPoint(cursor);
    endPosition = readScreenPoint(cursor);
}

// Gives the points in curve order, which is not the stream's order: there the end point comes
// second, right after the start.
std::array<Point, 6> MoveDataBezier::points() const {
    return {startPosition, controlPoint, controlPoint2, controlPoint3, controlPoint4, endPosition};
}

bool MoveDataBezier::initWithDictionary(const Value& dictionary) {
    startPosition = pointOf(dictionary["startPosition"]);
    endPosition = pointOf(dictionary["endPosition"]);
    controlPoint = pointOf(dictionary["controlPoint"]);
    controlPoint2 = pointOf(dictionary["controlPoint2"]);
    controlPoint3 = pointOf(dictionary["controlPoint3"]);
    controlPoint4 = pointOf(dictionary["controlPoint4"]);
    time = dictionary["time"].asFloat();
    scalePosition(startPosition, endPosition);
    return MoveDataBase::initWithDictionary(dictionary);
}

void MoveDataBezier::serialize(std::FILE* file) const {
    MoveDataBase::serialize(file);
    TrackWriter out(file);
    for (Point point : {startPosition, endPosition, controlPoint, controlPoint2, controlPoint3, controlPoint4}) {
        out.writePoint(point);
    }
    out.writeFloat(time);
}

void MoveDataBezier::deSerialize(TrackCursor& cursor) {
    MoveDataBase::deSerialize(cursor);
    // Must list the points in the same order as `serialize`, with the end before the controls; a
    // swap would bend the curve without any error.
    for (Point* point : {&startPosition, &endPosition, &controlPoint, &controlPoint2, &controlPoint3, &controlPoint4}) {
        *point = readScreenPoint(cursor);
    }
    time = cursor.readFloat();
}

bool CompagesDataUnit::initWithDictionary(const Value& dictionary) {
    const Value& data = dictionary["moveData"];
    // A part without a `moveData` dictionary gets None, which `canBePart` refuses, so it is kept
    // as a part with no data.
    type = data.isDictionary() ? static_cast<MoveKind>(data["type"].asInt()) : MoveKind::None;
    moveData = canBePart(type) ? MoveDataBase::createForKind(type) : nullptr;
    if (moveData) moveData->initWithDictionary(data);
    endCondition = dictionary["endCondition"].asFloat();
    return true;
}

void CompagesDataUnit::serialize(std::FILE* file) const {
    TrackWriter out(file);
    out.writeInt(static_cast<int>(type));
    out.writeFloat(endCondition);
    // Nothing marks absent data in the stream. The reader tells from the type written above
    // whether a record follows.
    if (moveData) moveData->serialize(file);
}

void CompagesDataUnit::deSerialize(TrackCursor& cursor) {
    type = static_cast<MoveKind>(cursor.readInt());
    endCondition = cursor.readFloat();
    // Must apply the same test as the dictionary form to stay in step with the stream. Type 4
    // reads a Bezier record next; type 1 reads nothing, and the next part starts right after
    // `endCondition`.
    moveData = canBePart(type) ? MoveDataBase::createForKind(type) : nullptr;
    if (moveData) moveData->deSerialize(cursor);
}

bool MoveDataCompages::initWithDictionary(const Value& dictionary) {
    partCount = dictionary["partCount"].asInt();
    paths = readRecords<CompagesDataUnit>(dictionary["paths"]);
    return MoveDataBase::initWithDictionary(dictionary);
}

void MoveDataCompages::serialize(std::FILE* file) const {
    MoveDataBase::serialize(file);
    TrackWriter(file).writeInt(partCount);
    writeRecords(file, paths);
}

void MoveDataCompages::deSerialize(TrackCursor& cursor) {
    MoveDataBase::deSerialize(cursor);
    // Stored apart from the count that precedes the part records, and it plays no role in how many
    // of them are read.
    partCount = cursor.readInt();
    paths = readRecords<CompagesDataUnit>(cursor, cursor.readCount());
}
