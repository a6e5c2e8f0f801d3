#pragma once

#include "tools/assetc/core/Expression.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace assetc {

/// Turns text into outlines, in the Latin font where that has the character and in the Chinese one otherwise.
/// Outlines are measured with an em of `kEm`, start at x = 0, and have the middle of a capital at y = 0.
class Typesetter {
public:
    static constexpr double kEm = 100;
    static constexpr double kLineHeight = 1.22 * kEm;
    /// Room on each side of a line for the border of a lettering style.
    static constexpr double kMargin = 0.13 * kEm;

    struct Line {
        std::string path;
        double width = 0;
    };

    struct Block {
        std::vector<Line> lines;
        /// From outline units to points.
        Pair scale;
        /// In points, margins included.
        Pair size;
    };

    Typesetter();
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    /// Sets the text at the largest size up to `fontSize` at which it fits the box, breaking lines where the box has
    /// room for more. Letters may be narrowed to `squeeze` of their width before they are made smaller.
    Block fit(std::string_view text, double fontSize, Pair box, double squeeze);

private:
    struct Glyph {
        std::vector<std::pair<char, std::vector<Pair>>> commands;
        double advance = 0;
    };

    const Glyph& glyph(char32_t character);
    double widthOf(std::u32string_view text);
    std::vector<std::u32string> wrap(const std::u32string& text, double width);
    Line outline(const std::u32string& text);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* latin_ = nullptr;
    FT_FaceRec_* chinese_ = nullptr;
    std::map<char32_t, Glyph> glyphs_;
};

}  // namespace assetc
