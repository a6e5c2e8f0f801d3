/*
 * Turns packed bytes, lowest byte first, into numbers and back. Every field is read through
 * readUnsigned, which moves the position and keeps the failure flag, while floats travel as the
 * bit pattern of an integer. The writers mirror the readers, so a change of layout has to be made
 * on both sides.
 */
#include "SharedClasses/Fish/TrackStream.h"

#include <array>
#include <bit>

std::uint32_t TrackCursor::readUnsigned(std::size_t size) {
    if (bytes_.size() < size) ok_ = false;
    if (!ok_) return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The bytes 01 02 00 00 give 1 + (2 << 8) = 513 on a machine of any byte order.
        value |= static_cast<std::uint32_t>(bytes_[i]) << (8 * i);
    }
    bytes_ = bytes_.subspan(size);
    return value;
}

bool TrackCursor::readBool() {
    return readUnsigned(1) != 0;
}

std::int32_t TrackCursor::readInt() {
    return static_cast<std::int32_t>(readUnsigned(4));
}

float TrackCursor::readFloat() {
    return std::bit_cast<float>(readUnsigned(4));
}

engine::Point TrackCursor::readPoint() {
    const float x = readFloat();
    return {x, readFloat()};
}

int TrackCursor::checkedCount(std::int32_t count) {
    // No record is shorter than four bytes.
    if (count < 0 || static_cast<std::size_t>(count) > bytes_.size() / 4) ok_ = false;
    // With 20 bytes left, a count of 5 passes and 6 fails, which keeps a damaged count from making
    // a caller create huge lists.
    return ok_ ? count : 0;
}

int TrackCursor::readCount() {
    return checkedCount(readInt());
}

int TrackCursor::readOptionalCount() {
    const std::int32_t count = readInt();
    // A count of -1 gives 0 here and leaves the cursor good, where readCount would fail it.
    return count > 0 ? checkedCount(count) : 0;
}

void TrackCursor::skip(std::size_t count) {
    if (bytes_.size() < count) ok_ = false;
    if (ok_) bytes_ = bytes_.subspan(count);
}

void TrackWriter::writeBool(bool value) {
    std::fputc(value ? 1 : 0, file_);
}

void TrackWriter::writeInt(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    std::array<std::uint8_t, 4> bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    std::fwrite(bytes.data(), bytes.size(), 1, file_);
}

void TrackWriter::writeFloat(float value) {
    writeInt(std::bit_cast<std::int32_t>(value));
}

void TrackWriter::writePoint(engine::Point value) {
    writeFloat(value.x);
    writeFloat(value.y);
}
