#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "engine/core/Geometry.h"

/// The read position in the bytes of a track file: packed, little-endian fields.
///
/// Reading past the end, or a count that the remaining bytes cannot hold, marks the cursor as failed. From then on
/// every field reads as zero, so a reader only has to ask `ok()` once, at the end.
class TrackCursor {
public:
    explicit TrackCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool readBool();
    std::int32_t readInt();
    float readFloat();
    engine::Point readPoint();
    /// The length of a nested list. A negative one is damage.
    int readCount();
    /// The length of one of the file's three lists, where zero or less means that the list is absent.
    int readOptionalCount();
    void skip(std::size_t count);

    bool ok() const { return ok_; }
    std::size_t remaining() const { return bytes_.size(); }

private:
    std::uint32_t readUnsigned(std::size_t size);
    int checkedCount(std::int32_t count);

    std::span<const std::uint8_t> bytes_;
    bool ok_ = true;
};

/// Writes the fields that `TrackCursor` reads to a file that the caller has opened.
class TrackWriter {
public:
    explicit TrackWriter(std::FILE* file) : file_(file) {}

    void writeBool(bool value);
    void writeInt(std::int32_t value);
    void writeFloat(float value);
    void writePoint(engine::Point value);

private:
    std::FILE* file_;
};
