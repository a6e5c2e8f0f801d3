#pragma once

#include <array>
#include <cstdio>
#include <vector>

#include "SharedClasses/Fish/TrackStream.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

/// The six ways in which a fish of a track file swims. A file may hold other numbers, which name no path.
enum class MoveKind { None = -1, Straight = 0, Ellipse = 1, UTurn = 2, Pulsed = 3, Bezier = 4, Compound = 5 };

/// Turns a point of the 960 x 640 space in which tracks are authored into a point of the visible screen.
void convertToRelativePoint(engine::Point& point);

/// The path of one fish of a track file. Each move kind has a subclass; the fish's record owns it.
class MoveDataBase : public engine::Object {
public:
    /// An empty record of the class that describes `kind`; null for a number that names no kind.
    static engine::Ref<MoveDataBase> createForKind(MoveKind kind);

    /// The size for which the points of the dictionary form were authored.
    static engine::Size getPlistResolution();
    static void setPlistResolution(engine::Size size);

    /// The kind that the class describes, whatever the record's own `type` claims.
    virtual MoveKind kind() const = 0;
    /// Whether a fish can follow the path to its end: no zero duration, radius or unknown direction.
    virtual bool isSwimmable() const { return true; }

    virtual bool initWithDictionary(const engine::Value& dictionary);
    virtual void scalePosition(engine::Point& start, engine::Point& end) const;
    virtual void serialize(std::FILE* file) const;
    virtual void deSerialize(TrackCursor& cursor);

    MoveKind type = MoveKind::Straight;
    int action = 0;  ///< The sprite action that goes with the path.
};

/// A line from a start point to an end point.
class MoveDataStraight : public MoveDataBase {
public:
    MoveKind kind() const override { return MoveKind::Straight; }
    bool initWithDictionary(const engine::Value& dictionary) override;
    void serialize(std::FILE* file) const override;
    void deSerialize(TrackCursor& cursor) override;

    float speed = 0;
    engine::Point startPosition;
    engine::Point endPosition;
};

/// A chain of half-ellipses: over the top of one and under the bottom of the next.
class MoveDataEllipse : public MoveDataBase {
public:
    MoveKind kind() const override { return MoveKind::Ellipse; }
    bool isSwimmable() const override { return radius.x > 0 && radius.y > 0; }
    bool initWithDictionary(const engine::Value& dictionary) override;
    void serialize(std::FILE* file) const override;
    void deSerialize(TrackCursor& cursor) override;

    float speed = 0;
    bool onTheRrc = false;  ///< Starts on an upper half.
    engine::Point radius;
    bool beRightDir = false;
};

/// A straight leg, half a circle, and a straight leg back.
class MoveDataUtype : public MoveDataBase {
public:
    enum Direction : int { kDown = 0, kUp = 1, kRight = 2, kLeft = 3 };

    MoveKind kind() const override { return MoveKind::UTurn; }
    bool isSwimmable() const override { return radius > 0 && initDir >= kDown && initDir <= kLeft; }
    bool initWithDictionary(const engine::Value& dictionary) override;
    void serialize(std::FILE* file) const override;
    void deSerialize(TrackCursor& cursor) override;

    float speed = 0;
    float radius = 0;
    float straightDistance = 0;  ///< The screen coordinate at which the first leg ends.
    bool clockwise = false;
    int initDir = kDown;
};

/// A line swum in pulses: a stroke that speeds the fish up, then a glide that slows it down.
class MoveDataCuttleStyle : public MoveDataBase {
public:
    MoveKind kind() const override { return MoveKind::Pulsed; }
    bool initWithDictionary(const engine::Value& dictionary) override;
    void serialize(std::FILE* file) const override;
    void deSerialize(TrackCursor& cursor) override;

    float originalSpeed = 0;
    float acceleration = 0;
    float minusAcceleration = 0;
    int speedUpFrameStart = 0;
    int speedUpFrameEnd = 0;
    int speedDownFrameStart = 0;
    int speedDownFrameEnd = 0;
    engine::Point startPosition;
    engine::Point endPosition;
};

/// A curve of degree five, swum in a fixed time.
class MoveDataBezier : public MoveDataBase {
public:
    MoveKind kind() const override { return MoveKind::Bezier; }
    bool isSwimmable() const override { return time > 0; }
    bool initWithDictionary(const engine::Value& dictionary) override;
    void serialize(std::FILE* file) const override;
    void deSerialize(TrackCursor& cursor) override;

    /// Start, the four control points, end.
    std::array<engine::Point, 6> points() const;

    engine::Point startPosition;
    engine::Point endPosition;
    engine::Point controlPoint;
    engine::Point controlPoint2;
    engine::Point controlPoint3;
    engine::Point controlPoint4;
    float time = 0;
};

/// One part of a compound path. Only straight and Bezier parts carry move data.
class CompagesDataUnit : public engine::Object {
public:
    bool initWithDictionary(const engine::Value& dictionary);
    void serialize(std::FILE* file) const;
    void deSerialize(TrackCursor& cursor);

    /// Whether the part has move data, and that data is of the kind it claims to be.
    bool isUsable() const { return moveData && moveData->type == moveData->kind(); }

    MoveKind type = MoveKind::Straight;
    engine::Ref<MoveDataBase> moveData;
    float endCondition = 0;
};

/// Straight and Bezier parts swum one after the other.
class MoveDataCompages : public MoveDataBase {
public:
    MoveKind kind() const override { return MoveKind::Compound; }
    bool initWithDictionary(const engine::Value& dictionary) override;
    void serialize(std::FILE* file) const override;
    void deSerialize(TrackCursor& cursor) override;

    int partCount = 0;
    std::vector<engine::Ref<CompagesDataUnit>> paths;
};
