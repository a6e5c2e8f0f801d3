#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "host/JavaSide.h"

namespace host {

/// The number that is the whole of `text`.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Takes a frame size such as "1280x720". False, changing nothing, when it is not a usable one.
inline bool parseSize(std::string_view text, Device& device) {
    constexpr int kSmallest = 240;
    constexpr int kLargest = 8192;
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    const int width = parseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = parseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kSmallest || std::max(width, height) > kLargest) return false;
    device.width = width;
    device.height = height;
    return true;
}

}  // namespace host
