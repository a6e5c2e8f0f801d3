#pragma once

#include <array>
#include <compare>

#include "tools/assetc/core/Expression.h"

namespace assetc {

/// One class of device. Sources are measured in the points of the large set.
struct ResourceSet {
    const char* name;
    const char* suffix;
    Pair designSize;
    /// Pixels of this set for each point of a source.
    double scale;
    double maxPanelInches;
    bool twoPlayers;
};

inline constexpr std::array<ResourceSet, 3> kSets = {{
    {"small", "-small", {480, 320}, 0.5, 3.6, false},
    {"large", "", {960, 640}, 1, 6.1, false},
    {"tv", "-tv", {1280, 800}, 1, 1000, true},
}};
inline constexpr int kLargeSet = 1;
inline constexpr int kTvSet = 2;

struct Language {
    const char* name;
    const char* suffix;
    const char* nameMapKey;
};

inline constexpr std::array<Language, 3> kLanguages = {
    {{"en", "", "default"}, {"cn", "_cn", "cn"}, {"tr", "_tr", "tr"}}};

/// A resource set and a language. The default one is built under the assets' plain names.
struct Variant {
    int set = kLargeSet;
    int language = 0;

    auto operator<=>(const Variant&) const = default;

    double scale() const { return kSets[set].scale; }

    /// What formulas know of the set: its name, and the screen's size in source points.
    Variables setVariables() const {
        return {{"set", kSets[set].name},
                {"W", toText(kSets[set].designSize.x / scale())},
                {"H", toText(kSets[set].designSize.y / scale())}};
    }
};

}  // namespace assetc
