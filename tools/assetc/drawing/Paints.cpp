/*
 * Gives formulas their colour, gradient and blur functions and keeps what they produce. Colours
 * pass between functions as text: toColor reads them, the arithmetic is done on channels from 0 to
 * 1, and toHex writes them back. Gradients and filters are stored as SVG in a table shared by the
 * whole program, and formulas receive just a "url(#id)" that findPaint later resolves.
 * installPaints has to run before formulas use these names.
 */
#include "tools/assetc/drawing/Paints.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/assetc/core/Diagnostics.h"

namespace assetc {
namespace {

using Arguments = Function::Arguments;

// Colour names with their values; installPaints adds the project's own and refuses a name that is
// already here.
Variables palette = {{"white", "#fff"}, {"black", "#000"}};
// SVG text by id. Entries are added but not changed or removed.
Variables paints;

// Writes eight digits, alpha included, and clamps first, so results outside the range cannot spill
// into other digits: 1, 0.5, 0 with alpha 1 gives #ff8000ff.
std::string toHex(const Color& color) {
    const auto byte = [](double channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255)); };
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(color.red), byte(color.green), byte(color.blue),
                  byte(color.alpha));
    return text;
}

// 0 gives the first colour and 1 the second, alpha included. A quarter of the way from black to
// white is 63.75, which rounds to 64 and gives #404040ff.
std::string mix(const Arguments& a) {
    const Color from = toColor(a[0]);
    const Color to = toColor(a[1]);
    const double t = toNumber(a[2]);
    return toHex({std::lerp(from.red, to.red, t), std::lerp(from.green, to.green, t), std::lerp(from.blue, to.blue, t),
                  std::lerp(from.alpha, to.alpha, t)});
}

/// Dims weak channels more than strong ones, so that shades stay rich where mixing with black turns them muddy.
std::string darken(const Arguments& a) {
    const Color color = toColor(a[0]);
    const double amount = toNumber(a[1]);
    // With an amount of 0.5 the exponent is 1.75 and the factor 0.6, so a channel of 1 becomes 0.6
    // but one of 0.5 about 0.18 instead of 0.3. Even an amount of 1 leaves a full channel at 0.2.
    const auto shade = [&](double channel) { return std::pow(channel, 1 + 1.5 * amount) * (1 - 0.8 * amount); };
    return toHex({shade(color.red), shade(color.green), shade(color.blue), color.alpha});
}

// Multiplies the alpha that is there, so fading a half transparent colour by 0.5 leaves a quarter.
std::string fade(const Arguments& a) {
    Color color = toColor(a[0]);
    color.alpha *= toNumber(a[1]);
    return toHex(color);
}

/// Colours are spread evenly; a number fixes the offset of the colour after it.
std::string stopsOf(const Arguments& arguments) {
    // Counts the colours alone. "#f00, 0.3, #fff, #000" has three, with offsets 0, 0.3 and 1: a
    // colour with a fixed offset still takes up its place in the even spread.
    const auto count = static_cast<double>(std::ranges::count_if(arguments, std::not_fn(isNumber)));
    std::string stops;
    std::string offset;
    int index = 0;
    for (const std::string& argument : arguments) {
        if (isNumber(argument)) {
            offset = argument;
            continue;
        }
        // The lower limit of 1 avoids dividing by zero when there is a single colour.
        if (offset.empty()) offset = toText(index / std::max(1.0, count - 1));
        stops += "<stop offset='" + offset + "' stop-color='" + toHex(toColor(argument)) + "'/>";
        // A fixed offset holds for one colour; the next is spread evenly again.
        offset.clear();
        ++index;
    }
    return stops;
}

// The function keeps the bare pointers, so the arguments must live as long as it does, as string
// literals do.
void defineGradient(const char* name, const char* tag, const char* attributes) {
    defineFunction(name, {2, [=](const Arguments& a) { return definePaint(tag, attributes, stopsOf(a)); }});
}

}  // namespace

void installPaints(const Entries& entries) {
    for (const Entry& entry : entries) {
        const Where where(entry.place());
        // A value that is not a string becomes empty text, which toColor reports. Since toColor
        // knows the palette, a colour can also be given by the name of an earlier one.
        const std::string color = toHex(toColor(entry.value.isString() ? entry.value.asString() : ""));
        if (!palette.try_emplace(entry.name, color).second) fail("the palette already has this colour");
    }
    for (const auto& [name, color] : palette) {
        defineConstant(name, color);
    }
    defineFunction("mix", {3, mix});
    // The white is opaque, so a translucent colour also becomes more solid.
    defineFunction("light", {2, [](const Arguments& a) { return mix({a[0], "#fff", a[1]}); }});
    defineFunction("dark", {2, darken});
    defineFunction("fade", {2, fade});
    defineFunction(
        "blur", {1, [](const Arguments& a) { return defineFilter("<feGaussianBlur stdDeviation='" + a[0] + "'/>"); }});
    // An SVG gradient runs from left to right unless told otherwise, so "across" needs no
    // attributes, "down" turns it and "slant" adds the downward part.
    defineGradient("down", "linearGradient", "x2='0' y2='1'");
    defineGradient("across", "linearGradient", "");
    defineGradient("slant", "linearGradient", "y2='1'");
    defineGradient("radial", "radialGradient", "");
    defineGradient("ball", "radialGradient", "cx='.4' cy='.32' r='.72'");
}

Color toColor(const std::string& text) {
    const std::string& hex = paletteColor(text);
    const size_t digits = hex.size() - 1;
    // The test for '#' must come first: for an empty text the count of digits has wrapped around
    // and means nothing.
    if (!hex.starts_with('#') || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != hex.npos ||
        (digits != 3 && digits != 4 && digits != 6 && digits != 8)) {
        fail("'" + text + "' is neither a colour of the palette nor #rrggbb");
        return {};
    }
    const size_t width = digits > 4 ? 2 : 1;
    const auto channel = [&](size_t index) {
        // Without alpha digits the fourth channel starts past the end and counts as opaque.
        if (index * width >= digits) return 1.0;
        // One digit is divided by 15 and two by 255, so 8 and 88 mean the same.
        return std::stoi(hex.substr(1 + index * width, width), nullptr, 16) / (width == 2 ? 255.0 : 15.0);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// May return its own argument, so the result must not outlive the text passed in.
const std::string& paletteColor(const std::string& text) {
    const auto found = palette.find(text);
    return found == palette.end() ? text : found->second;
}

// Equal contents give an equal id, so a gradient used in many places is stored once.
std::string definePaint(const std::string& tag, const std::string& attributes, const std::string& content) {
    const std::string id = "paint" + digest(tag + attributes + content).substr(0, 12);
    paints.try_emplace(id, "<" + tag + " id='" + id + "' " + attributes + ">" + content + "</" + tag + ">");
    return "url(#" + id + ")";
}

// The region is in drawing units around (0, 0), where pieces are centred. SVG filters work in
// linear RGB by default, which would shift the colours, hence sRGB.
std::string defineFilter(const std::string& primitives) {
    // The renderer cuts the region down to the picture, so no effect is ever cropped at its subject's edge.
    return definePaint("filter",
                       "filterUnits='userSpaceOnUse' x='-3000' y='-3000' width='6000' height='6000' "
                       "color-interpolation-filters='sRGB'",
                       primitives);
}

const std::string* findPaint(const std::string& id) {
    const auto found = paints.find(id);
    return found == paints.end() ? nullptr : &found->second;
}

}  // namespace assetc
