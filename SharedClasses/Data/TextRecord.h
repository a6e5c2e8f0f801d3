#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Text.h"

/// Named values that are all kept as text: a product, an achievement's definition, a row of a CSV table.
/// What is missing reads as empty, or 0.
struct TextRecord {
    bool has(std::string_view key) const { return values.contains(key); }
    int integer(std::string_view key) const { return engine::toInt(text(key)); }
    float number(std::string_view key) const { return engine::toFloat(text(key)); }

    const std::string& text(std::string_view key) const {
        static const std::string kEmpty;
        const auto found = values.find(key);
        return found == values.end() ? kEmpty : found->second;
    }

    std::map<std::string, std::string, std::less<>> values;
};
