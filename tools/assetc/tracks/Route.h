#pragma once

#include <array>
#include <functional>

#include "tools/assetc/tracks/Formation.h"

namespace assetc {

/// The options that a `Route` reads.
inline const std::string kRouteOptions = "path whirl radii start turns wide sway phase";

/// The line that a formation swims along: a smooth curve through points, or a whirl round a centre. It goes straight
/// on before its first point and after its last, so that every route comes from beyond the screen and leaves it.
class Route {
public:
    explicit Route(const Options& options);

    double length() const { return distances_.back(); }
    /// The point that lies `distance` after the first.
    Vec at(double distance) const;
    /// The unit vector along the route there.
    Vec heading(double distance) const;

private:
    Vec onLine(double distance) const;

    std::vector<Vec> points_;
    std::vector<double> distances_;
    Pair sway_;
    double phase_;
};

/// Where a fish is at a time.
using Motion = std::function<Vec(double seconds)>;

/// A Bezier curve of degree five: start, four control points, end.
using Curve = std::array<Vec, 6>;

/// The fewest curves of equal duration that follow the motion closely, and never more than `most`.
std::vector<Curve> fitCurves(const Motion& motion, double from, double to, int most);

}  // namespace assetc
