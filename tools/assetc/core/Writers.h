#pragma once

#include <json/json.h>

#include <bit>
#include <cstdint>
#include <string>

namespace assetc {

/// An XML property list. Objects read from a source keep their order.
std::string toPlist(const Json::Value& root);

/// Builds a little-endian binary file.
class BinaryWriter {
public:
    void byte(int value) { append(static_cast<uint32_t>(value), 1); }
    void int16(int value) { append(static_cast<uint32_t>(value), 2); }
    void int32(int value) { append(static_cast<uint32_t>(value), 4); }
    void float32(double value) { append(std::bit_cast<uint32_t>(static_cast<float>(value)), 4); }
    void text(std::string_view value) { bytes_ += value; }

    const std::string& bytes() const { return bytes_; }

private:
    void append(uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes_ += static_cast<char>(value >> 8 * i);
        }
    }

    std::string bytes_;
};

}  // namespace assetc
