/*
 * Adds effects to SVG text by nesting it in groups that carry one attribute each. The nesting
 * order is fixed: clip, rotation and scale, colour filters, outline, glow, shadow, state, opacity
 * and finally the offset, so each effect works on the result of those before it. Filters and clip
 * shapes are built as text and passed to defineFilter or definePaint, whose result becomes the
 * attribute's value. An option that is absent adds no group.
 */
#include "tools/assetc/drawing/Effects.h"

#include "tools/assetc/core/Diagnostics.h"
#include "tools/assetc/drawing/Paints.h"

namespace assetc {
namespace {

// The value is put between single quotes as it is, so it must not contain any.
std::string wrap(const std::string& svg, const std::string& attribute, const std::string& value) {
    return "<g " + attribute + "='" + value + "'>" + svg + "</g>";
}

// An amount of 1 keeps the colours and 0 turns them gray.
std::string saturation(double amount) {
    return "<feColorMatrix type='saturate' values='" + toText(amount) + "'/>";
}

/// Moves every pixel toward the colour by the amount.
std::string wash(const Color& color, double amount) {
    // Each channel becomes channel * (1 - amount) + colour * amount, and alpha is kept. White at
    // 0.25 lifts a channel from 0.4 to 0.4 * 0.75 + 0.25 = 0.55.
    const std::string keep = toText(1 - amount);
    return "<feColorMatrix values='" + keep + " 0 0 0 " + toText(color.red * amount) + " 0 " + keep + " 0 0 " +
           toText(color.green * amount) + " 0 0 " + keep + " 0 " + toText(color.blue * amount) + " 0 0 0 1 0'/>";
}

/// Puts a blurred, shifted silhouette behind the subject; a high gain makes its edge hard.
std::string halo(const Color& color, double radius, double gain, double drop) {
    // The matrix ignores the incoming colours and multiplies only the blurred alpha. Results above
    // 1 are cut off, so with gain 12 and an opaque colour everything above 1/12 turns solid. The
    // empty merge node takes the silhouette, and the source is drawn over it.
    return "<feGaussianBlur in='SourceAlpha' stdDeviation='" + toText(radius) + "'/><feOffset dy='" + toText(drop) +
           "'/><feColorMatrix values='0 0 0 0 " + toText(color.red) + " 0 0 0 0 " + toText(color.green) + " 0 0 0 0 " +
           toText(color.blue) + " 0 0 0 " + toText(gain * color.alpha) +
           " 0'/><feMerge><feMergeNode/><feMergeNode in='SourceGraphic'/></feMerge>";
}

/// Reads "colour" or "colour,amount".
std::pair<Color, double> colorAndAmount(const std::string& text, double fallback) {
    const std::vector<std::string> items = split(text, ',');
    return {toColor(items[0]), items.size() > 1 ? toNumber(items[1]) : fallback};
}

// Puts all steps into one filter, where each takes the output of the one before: the tint covers
// an already grayed picture and the blur comes last. A value of 0 counts as absent.
std::string colorFilters(const Options& options) {
    std::string filters;
    if (const double gray = options.number("gray", 0)) filters += saturation(1 - gray);
    if (const double hue = options.number("hue", 0)) {
        filters += "<feColorMatrix type='hueRotate' values='" + toText(hue) + "'/>";
    }
    if (const double bright = options.number("bright", 0)) {
        // The sign picks the target colour: 0.2 goes a fifth of the way to white, while -0.2 goes
        // as far toward the default Color.
        filters += bright > 0 ? wash({1, 1, 1}, bright) : wash({}, -bright);
    }
    if (const std::string tint = options.text("tint"); !tint.empty()) {
        const auto [color, amount] = colorAndAmount(tint, 1);
        filters += wash(color, amount);
    }
    if (const double blur = options.number("blur", 0))
        filters += "<feGaussianBlur stdDeviation='" + toText(blur) + "'/>";
    return filters;
}

std::string applyState(const std::string& svg, const std::string& state) {
    if (state == "pressed") {
        // The scale applies before the shift, so a point at (0, 100) moves to (0, 95).
        return wrap(wrap(svg, "transform", "translate(0 1) scale(.94)"), "filter",
                    defineFilter(wash({0, .05, .15}, .24)));
    }
    if (state == "disabled") return wrap(svg, "filter", defineFilter(saturation(0.08) + wash({.3, .36, .44}, .35)));
    // An unknown state is reported and the picture stays as in the normal state.
    if (!state.empty() && state != "normal") fail("state is normal, pressed or disabled, not " + state);
    return svg;
}

// Each halo takes the previous result as its subject, so the glow surrounds the outline and the
// shadow falls from both.
std::string applyHalos(std::string svg, const Options& options) {
    if (const std::string outline = options.text("outline"); !outline.empty()) {
        const auto [color, width] = colorAndAmount(outline, 2);
        svg = wrap(svg, "filter", defineFilter(halo(color, width * 0.6, 12, 0)));
    }
    if (const std::string glow = options.text("glow"); !glow.empty()) {
        const auto [color, radius] = colorAndAmount(glow, 6);
        svg = wrap(svg, "filter", defineFilter(halo(color, radius, 1.7, 0)));
    }
    if (const double shadow = options.number("shadow", 0)) {
        // The shadow's one number sets both measures: 10 gives a drop of 10 and a blur of 7.
        svg = wrap(svg, "filter", defineFilter(halo({.01, .07, .16}, shadow * 0.7, 0.55, shadow)));
    }
    return svg;
}

}  // namespace

std::string applyEffects(std::string svg, Pair size, const Options& options) {
    // Tests for presence, not value, because a clip of 0 still cuts to a rectangle with square
    // corners. The clip comes before the rotation and so turns with the picture.
    if (options.find("clip")) {
        const std::string shape = "<rect x='" + toText(-size.x / 2) + "' y='" + toText(-size.y / 2) + "' width='" +
                                  toText(size.x) + "' height='" + toText(size.y) + "' rx='" +
                                  toText(options.number("clip", 0)) + "'/>";
        svg = wrap(svg, "clip-path", definePaint("clipPath", "", shape));
    }
    if (options.find("rotate") || options.find("scale")) {
        const Pair scale = options.pair("scale", {1, 1});
        // Nothing would be visible at a scale of zero, so the whole layer is dropped.
        if (scale.x == 0 || scale.y == 0) return "";
        svg = wrap(svg, "transform",
                   "rotate(" + toText(options.number("rotate", 0)) + ") scale(" + toText(scale.x) + " " +
                       toText(scale.y) + ")");
    }
    if (const std::string filters = colorFilters(options); !filters.empty()) {
        svg = wrap(svg, "filter", defineFilter(filters));
    }
    // The state encloses the halos, so a pressed picture shrinks together with its shadow.
    svg = applyState(applyHalos(std::move(svg), options), options.text("state"));
    if (options.find("opacity")) svg = wrap(svg, "opacity", toText(options.number("opacity", 1)));
    // Being outermost, the offset is neither turned nor scaled by the layer's own options.
    if (options.find("at")) {
        const Pair at = options.pair("at", {});
        svg = wrap(svg, "transform", "translate(" + toText(at.x) + " " + toText(at.y) + ")");
    }
    return svg;
}

}  // namespace assetc
