/*
 * Converts the records of a track file between dictionary, binary stream and memory. Waves hold
 * fish, and each fish holds its path; screens and groups refer to waves by index instead of owning
 * them. Lists go through `readRecords` and `writeRecords`, which work on the records' own methods,
 * so each `deSerialize` must consume exactly what its `serialize` wrote or all later records
 * shift.
 */
#include "SharedClasses/Fish/TrackData.h"

#include "SharedClasses/Fish/TrackLists.h"

using namespace engine;

bool ActorTrackData::initWithDictionary(const Value& dictionary) {
    actorType = dictionary["actorType"].asInt();
    actorName = dictionary["actorName"].asInt();
    type = static_cast<MoveKind>(dictionary["type"].asInt());
    initPos = pointFromString(dictionary["initPos"].asString());
    moveData = MoveDataBase::createForKind(type);
    // A type that names no path leaves the fish without move data, and loading still succeeds.
    if (moveData) moveData->initWithDictionary(dictionary["moveData"]);
    return true;
}

void ActorTrackData::serialize(std::FILE* file) const {
    TrackWriter out(file);
    out.writeInt(actorType);
    out.writeInt(actorName);
    out.writeInt(static_cast<int>(type));
    out.writePoint(initPos);
    if (moveData) moveData->serialize(file);
}

void ActorTrackData::deSerialize(TrackCursor& cursor) {
    actorType = cursor.readInt();
    actorName = cursor.readInt();
    type = static_cast<MoveKind>(cursor.readInt());
    initPos = cursor.readPoint();
    // Converts only the fish's own position; the move data converts its points itself.
    convertToRelativePoint(initPos);
    // The type read above picks the class, and the move data then reads a type of its own, so the
    // number stands twice in the stream. For an unknown number nothing more is read, and the next
    // fish starts right after `initPos`.
    moveData = MoveDataBase::createForKind(type);
    if (moveData) moveData->deSerialize(cursor);
}

bool ShipPerWaveData::initWithDictionary(const Value& dictionary) {
    shipArray = readRecords<ActorTrackData>(dictionary["shipArray"]);
    isSingle = dictionary["isSingle"].asInt() != 0;
    loopCount = dictionary["loopCount"].asInt();
    delay = dictionary["delay"].asFloat();
    return true;
}

void ShipPerWaveData::serialize(std::FILE* file) const {
    TrackWriter out(file);
    out.writeBool(isSingle);
    out.writeInt(loopCount);
    out.writeFloat(delay);
    writeRecords(file, shipArray);
}

void ShipPerWaveData::deSerialize(TrackCursor& cursor) {
    isSingle = cursor.readBool();
    loopCount = cursor.readInt();
    delay = cursor.readFloat();
    // The count is an argument, so it is taken from the stream before the first fish is read.
    shipArray = readRecords<ActorTrackData>(cursor, cursor.readCount());
}

bool ScreenWaveUnitData::initWithDictionary(const Value& dictionary) {
    delay = dictionary["delay"].asFloat();
    fishWaveIdx = dictionary["fishWaveIdx"].asInt();
    return true;
}

void ScreenWaveUnitData::serialize(std::FILE* file) const {
    TrackWriter out(file);
    out.writeFloat(delay);
    out.writeInt(fishWaveIdx);
}

// The delay comes first in the stream, the reverse of the order in which the members are declared.
void ScreenWaveUnitData::deSerialize(TrackCursor& cursor) {
    delay = cursor.readFloat();
    fishWaveIdx = cursor.readInt();
}

bool ScreenWaveData::initWithDictionary(const Value& dictionary) {
    unitArray = readRecords<ScreenWaveUnitData>(dictionary["unitArray"]);
    return true;
}

void ScreenWaveData::serialize(std::FILE* file) const {
    writeRecords(file, unitArray);
}

// A screen has no fields of its own before the list, so its data starts directly with the count.
void ScreenWaveData::deSerialize(TrackCursor& cursor) {
    unitArray = readRecords<ScreenWaveUnitData>(cursor, cursor.readCount());
}

bool FishGroupUnitData::initWithDictionary(const Value& dictionary) {
    fishWaveIdx = dictionary["fishWaveIdx"].asInt();
    return true;
}

void FishGroupUnitData::serialize(std::FILE* file) const {
    TrackWriter(file).writeInt(fishWaveIdx);
}

void FishGroupUnitData::deSerialize(TrackCursor& cursor) {
    fishWaveIdx = cursor.readInt();
}

bool FishGroupData::initWithDictionary(const Value& dictionary) {
    unitArray = readRecords<FishGroupUnitData>(dictionary["unitArray"]);
    return true;
}

void FishGroupData::serialize(std::FILE* file) const {
    writeRecords(file, unitArray);
}

// As with a screen, the count comes first, so even an empty group needs one in the stream.
void FishGroupData::deSerialize(TrackCursor& cursor) {
    unitArray = readRecords<FishGroupUnitData>(cursor, cursor.readCount());
}
