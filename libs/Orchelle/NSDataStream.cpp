/*
 * Loads a whole file into memory and serves every typed read through one routine, which moves a
 * shared position and sets a lasting failure flag.
 */
#include "libs/Orchelle/NSDataStream.h"

#include <bit>

#include "engine/files/Files.h"

NSDataStream* NSDataStream::streamWithContentsOfMappedFile(const std::string& path) {
    std::optional<std::string> bytes = engine::files::read(path);
    return bytes ? engine::autoreleased(new NSDataStream(std::move(*bytes))) : nullptr;
}

std::uint32_t NSDataStream::readUnsigned(std::size_t size) {
    // The position never passes the end, so the subtraction cannot wrap. After a failure, later
    // reads consume nothing, even if enough bytes remain.
    if (bytes_.size() - position_ < size) failed_ = true;
    if (failed_) return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The bytes 34 12 (hex) give 0x1234.
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes_[position_++])} << (8 * i);
    }
    return value;
}

float NSDataStream::readFloat() {
    return std::bit_cast<float>(readUnsigned(4));
}

std::string NSDataStream::readText(std::size_t length) {
    std::string text(length, '\0');
    for (char& character : text) {
        character = static_cast<char>(readByte());
    }
    return text;
}

std::size_t NSDataStream::readCount(std::size_t recordSize) {
    const std::int32_t count = readInt();
    // Dividing instead of multiplying avoids an overflow: 10 bytes left admit 2 records of 4
    // bytes.
    if (count < 0 || static_cast<std::size_t>(count) > (bytes_.size() - position_) / recordSize) failed_ = true;
    return failed_ ? 0 : count;
}
