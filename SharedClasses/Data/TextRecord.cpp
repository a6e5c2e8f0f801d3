/*
 * Reads numbers from the front of a text and looks up named values, with 0 or an empty string for
 * what is missing.
 */
#include "SharedClasses/Data/TextRecord.h"

#include <algorithm>
#include <charconv>

namespace {

template <typename Number>
Number leading(std::string_view text) {
    // Blank text yields npos here, so the count is capped at the size before the prefix is cut.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    Number number = 0;
    // "12abc" gives 12; a failed or overflowing read leaves the 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

int leadingInt(std::string_view text) {
    return leading<int>(text);
}

double leadingDouble(std::string_view text) {
    return leading<double>(text);
}

const std::string& TextRecord::text(std::string_view key) const {
    static const std::string kEmpty;
    const auto found = values.find(key);
    return found == values.end() ? kEmpty : found->second;
}
