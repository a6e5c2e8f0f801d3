#pragma once

#include <cstdint>

namespace engine {

/// A tint. Opacity is set apart from it.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

/// A colour with channels from 0 to 1.
struct ColorF {
    float r = 0, g = 0, b = 0, a = 0;
};

/// The GL blend factors of a drawing, by their GL numbers as data files give them.
struct Blend {
    static constexpr unsigned kOne = 1;
    static constexpr unsigned kSourceAlpha = 0x302;
    static constexpr unsigned kOneMinusSourceAlpha = 0x303;

    unsigned source = kOne;
    unsigned destination = kOneMinusSourceAlpha;
    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kNormalBlend{};
inline constexpr Blend kAdditiveBlend{Blend::kSourceAlpha, Blend::kOne};

}  // namespace engine
