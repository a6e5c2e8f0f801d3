#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextStyle {
    /// Every font name of the game is drawn with the package's "fonts/latin.ttf", and what that lacks with
    /// "fonts/cjk.ttc". A name that ends in ".ttf" is a font file of its own.
    std::string font;
    float size = 0;
    /// Lines wrap at the width. A side that is 0 fits the text.
    Size box;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

/// UTF-8 text in white; nothing when the font cannot be loaded. Text that is too high for its box is set smaller.
std::optional<Image> rasterizeText(const std::string& text, const TextStyle& style);

/// Closes the fonts that were opened so far.
void purgeFonts();

}  // namespace engine
