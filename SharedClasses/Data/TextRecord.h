#pragma once

#include <map>
#include <string>
#include <string_view>

/// The leading decimal integer of a text; 0 when there is none.
int leadingInt(std::string_view text);
/// The leading decimal number of a text, whatever the locale; 0 when there is none.
double leadingDouble(std::string_view text);

/// Named values that are all kept as text: a product, an achievement's definition, a row of a CSV table.
/// What is missing reads as empty, or 0.
struct TextRecord {
    bool has(std::string_view key) const { return values.contains(key); }
    const std::string& text(std::string_view key) const;
    int integer(std::string_view key) const { return leadingInt(text(key)); }
    float number(std::string_view key) const { return static_cast<float>(leadingDouble(text(key))); }

    std::map<std::string, std::string, std::less<>> values;
};
