#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

/// Reads little-endian values from the bytes of a file, front to back. A read past the end yields 0 and marks the
/// stream as failed, so a reader may check once, when it is done.
class NSDataStream : public engine::Object {
public:
    explicit NSDataStream(std::string bytes) : bytes_(std::move(bytes)) {}
    /// Autoreleased; null when the file cannot be read.
    static NSDataStream* streamWithContentsOfMappedFile(const std::string& path);

    std::uint8_t readByte() { return static_cast<std::uint8_t>(readUnsigned(1)); }
    std::int16_t readShort() { return static_cast<std::int16_t>(readUnsigned(2)); }
    std::int32_t readInt() { return static_cast<std::int32_t>(readUnsigned(4)); }
    float readFloat();
    std::string readText(std::size_t length);
    /// The number of records that follow, each at least `recordSize` bytes long. A count that is negative or more
    /// than the rest of the data could hold fails the stream and yields 0.
    std::size_t readCount(std::size_t recordSize);

    bool hasFailed() const { return failed_; }

private:
    std::uint32_t readUnsigned(std::size_t size);

    std::string bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};
