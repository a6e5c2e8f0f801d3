/*
 * Gives formulas functions that return SVG path data as text, centred wherever their numbers put
 * them, with y pointing down. Blobs and spindles turn their arguments into points and share one
 * routine for a smooth closed curve. The clipping function wraps such a path in a clipPath,
 * registers it with the paints and returns its reference.
 */
#include "tools/assetc/drawing/Shapes.h"

#include <cmath>
#include <numbers>

#include "tools/assetc/drawing/Paints.h"

namespace assetc {
namespace {

using Arguments = Function::Arguments;

// Rounds to hundredths to keep paths short. The blank at the end lets calls be joined directly:
// 1.234 and 5 give "1.23 5 ".
std::string coordinates(double x, double y) {
    return toText(std::round(x * 100) / 100) + " " + toText(std::round(y * 100) / 100) + " ";
}

/// Points, outer radius, inner radius.
std::string star(const Arguments& a) {
    const int corners = 2 * static_cast<int>(toNumber(a[0]));
    std::string path;
    for (int i = 0; i < corners; ++i) {
        // Even corners lie on the outer radius and odd ones on the inner: 5 points make 10
        // corners, 36 degrees apart, beginning at the top.
        const double radius = toNumber(a[1 + i % 2]);
        const double angle = 2 * std::numbers::pi * i / corners;
        path += (i == 0 ? "M" : "L") + coordinates(radius * std::sin(angle), -radius * std::cos(angle));
    }
    return path + "Z";
}

std::vector<Pair> pointsOf(const Arguments& a) {
    std::vector<Pair> points;
    // A last number without a partner is left out.
    for (size_t i = 0; i + 1 < a.size(); i += 2) {
        points.push_back({toNumber(a[i]), toNumber(a[i + 1])});
    }
    return points;
}

/// A closed curve through the points. Each handle is a third of its own span, so uneven spacing makes no loops.
std::string smoothLoop(const std::vector<Pair>& points) {
    // Indices wrap around, which closes the loop; there must be at least one point.
    const auto at = [&](size_t i) { return points[i % points.size()]; };
    const auto direction = [](Pair from, Pair to) {
        // The lower limit keeps points that coincide from dividing by zero; their direction is
        // then zero.
        const double length = std::max(std::hypot(to.x - from.x, to.y - from.y), 1e-9);
        return Pair{(to.x - from.x) / length, (to.y - from.y) / length};
    };
    const auto tangent = [&](size_t i) {
        // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero
        // at the first point.
        const Pair in = direction(at(i + points.size() - 1), at(i));
        const Pair out = direction(at(i), at(i + 1));
        // The tangent halves the angle between the two unit directions, so both curves that meet
        // in a point share it and no corner shows.
        return direction({}, {in.x + out.x, in.y + out.y});
    };
    std::string path = "M" + coordinates(at(0).x, at(0).y);
    for (size_t i = 0; i < points.size(); ++i) {
        const Pair from = at(i);
        const Pair to = at(i + 1);
        const double handle = std::hypot(to.x - from.x, to.y - from.y) / 3;
        path += "C" + coordinates(from.x + tangent(i).x * handle, from.y + tangent(i).y * handle) +
                coordinates(to.x - tangent(i + 1).x * handle, to.y - tangent(i + 1).y * handle) +
                coordinates(to.x, to.y);
    }
    return path + "Z";
}

/// A body that is symmetrical about the x axis, from pairs of x and half its width there.
std::string spindle(const Arguments& a) {
    std::vector<Pair> points = pointsOf(a);
    // Walks back from the last point so that the lower side continues the loop. Points on the axis
    // are their own reflections and would be doubled: (-10, 0), (0, 4), (10, 0) gain only (0, -4).
    for (size_t i = points.size(); i-- > 0;) {
        if (points[i].y != 0) points.push_back({points[i].x, -points[i].y});
    }
    return smoothLoop(points);
}

}  // namespace

void installShapes() {
    defineFunction("star", {3, star});
    defineFunction("blob", {6, [](const Arguments& a) { return smoothLoop(pointsOf(a)); }});
    defineFunction("spindle", {6, spindle});
    // The result is a "url(#id)" for use as a clip-path, not path data.
    defineFunction("inside",
                   {1, [](const Arguments& a) { return definePaint("clipPath", "", "<path d='" + a[0] + "'/>"); }});
}

}  // namespace assetc
