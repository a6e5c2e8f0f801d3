#pragma once

#include <cstdio>
#include <vector>

#include "SharedClasses/Fish/TrackStream.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

// Every list of the track model is read and written the same way, whatever its records are.

template <class Record>
std::vector<engine::Ref<Record>> readRecords(TrackCursor& cursor, int count) {
    std::vector<engine::Ref<Record>> records;
    for (int i = 0; i < count && cursor.ok(); ++i) {
        records.push_back(engine::makeRef<Record>());
        records.back()->deSerialize(cursor);
    }
    return records;
}

template <class Record>
std::vector<engine::Ref<Record>> readRecords(const engine::Value& array) {
    std::vector<engine::Ref<Record>> records;
    for (const engine::Value& dictionary : array.asArray()) {
        records.push_back(engine::makeRef<Record>());
        records.back()->initWithDictionary(dictionary);
    }
    return records;
}

/// The count, then each record.
template <class Record>
void writeRecords(std::FILE* file, const std::vector<engine::Ref<Record>>& records) {
    TrackWriter(file).writeInt(static_cast<std::int32_t>(records.size()));
    for (const auto& record : records) {
        record->serialize(file);
    }
}
