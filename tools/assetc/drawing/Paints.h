#pragma once

#include "tools/assetc/core/Sources.h"

namespace assetc {

/// Channels from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
};

/// Makes the palette's colours known by name, and gives formulas the colour, gradient and blur functions.
void installPaints(const Entries& palette);

/// Reads a palette name, "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; reports anything else.
Color toColor(const std::string& text);

/// The palette's colour of that name, or else the text itself.
const std::string& paletteColor(const std::string& text);

/// Registers a gradient or filter under an id made from its contents, and returns "url(#id)".
std::string definePaint(const std::string& tag, const std::string& attributes, const std::string& content);
std::string defineFilter(const std::string& primitives);

/// The SVG of something registered above, or null.
const std::string* findPaint(const std::string& id);

}  // namespace assetc
