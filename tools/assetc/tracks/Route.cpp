/*
 * Turns a route's options into a dense polyline with a running length per point, so that a
 * distance can be looked up as a position, and approximates a motion over time with Bezier curves.
 * The constructor builds both tables once, and the lookups only read them. The curve fitting is
 * independent of the route: it sees just a function of time, which it cuts into more and more
 * equal spans until each curve stays close.
 */
#include "tools/assetc/tracks/Route.h"

#include <algorithm>

#include "tools/assetc/core/Diagnostics.h"

namespace assetc {
namespace {

constexpr int kFitSamples = 24;
/// How far a fitted curve may stray, in points.
constexpr double kTolerance = 3;

/// A Catmull-Rom spline, as many short steps.
std::vector<Vec> throughPoints(const std::string& text) {
    constexpr int kSteps = 100;
    std::vector<Vec> given;
    for (const std::string& point : split(text, ' ')) {
        if (!point.empty()) given.push_back(toVec(toPair(point)));
    }
    if (given.size() < 2) {
        fail("a path needs two points or more");
        return {{0, 0}, {1, 0}};
    }
    // Mirrored neighbours give the spline a tangent at both ends: 0 and 10 become -10, 0, 10, 20.
    given.insert(given.begin(), 2.0 * given[0] - given[1]);
    given.push_back(2.0 * given.back() - given[given.size() - 2]);

    std::vector<Vec> points{given[1]};
    for (size_t i = 1; i + 2 < given.size(); ++i) {
        const Vec a = given[i - 1], b = given[i], c = given[i + 1], d = given[i + 2];
        // Starts at 1 because step 0 would repeat the previous point and add a segment of no
        // length, by which onLine() would divide.
        for (int step = 1; step <= kSteps; ++step) {
            const double t = static_cast<double>(step) / kSteps;
            points.push_back(b +
                             0.5 * t * (c - a + t * (2.0 * a - 5.0 * b + 4.0 * c - d + t * (3.0 * (b - c) + d - a))));
        }
    }
    return points;
}

std::vector<Vec> whirl(const Options& options) {
    constexpr int kSteps = 1500;
    const Vec centre = toVec(options.pair("whirl", {}));
    const Pair radii = options.pair("radii", {300, 300});
    const double start = options.number("start", 90);
    const double turns = options.number("turns", 1);
    const double wide = options.number("wide", 1);
    std::vector<Vec> points;
    for (int step = 0; step <= kSteps; ++step) {
        const double t = static_cast<double>(step) / kSteps;
        // The radius changes linearly with the angle: with radii 300 and 100 and two turns,
        // halfway is one full turn on, at radius 200.
        const Vec spoke = direction(start + 360 * turns * t) * (radii.x + (radii.y - radii.x) * t);
        points.push_back(centre + Vec(spoke.real() * wide, spoke.imag()));
    }
    return points;
}

std::array<double, 6> bezierWeights(double t) {
    constexpr double kBinomials[] = {1, 5, 10, 10, 5, 1};
    std::array<double, 6> weights;
    for (int i = 0; i < 6; ++i) {
        weights[i] = kBinomials[i] * std::pow(t, i) * std::pow(1 - t, 5 - i);
    }
    return weights;
}

Vec pointOn(const Curve& curve, double t) {
    const auto weights = bezierWeights(t);
    Vec point;
    for (int i = 0; i < 6; ++i) {
        point += curve[i] * weights[i];
    }
    return point;
}

/// The ends keep the motion's position and velocity, so curves join without a kink; the two middle control points
/// are the least-squares solution.
Curve fitCurve(const Motion& motion, double from, double to) {
    constexpr double kMoment = 0.05;
    const double span = to - from;
    // A quintic leaves its end at five times the first control step, so the step is velocity times
    // span / 5. The central difference calls the motion up to kMoment outside the span.
    const auto lead = [&](double t) { return (motion(t + kMoment) - motion(t - kMoment)) * (span / (10 * kMoment)); };
    Curve curve{motion(from), motion(from) + lead(from), {}, {}, motion(to) - lead(to), motion(to)};

    double same = 0, mixed = 0;
    Vec wanted2, wanted3;
    for (int i = 1; i < kFitSamples; ++i) {
        const double t = static_cast<double>(i) / kFitSamples;
        const auto weights = bezierWeights(t);
        // The middle points are still zero here, so this is what they must supply.
        const Vec missing = motion(from + span * t) - pointOn(curve, t);
        same += weights[2] * weights[2];
        mixed += weights[2] * weights[3];
        wanted2 += missing * weights[2];
        wanted3 += missing * weights[3];
    }
    // Weights 2 and 3 mirror each other over the symmetric samples, so one sum of squares serves
    // both diagonal entries of the normal equations.
    const double determinant = same * same - mixed * mixed;
    curve[2] = (wanted2 * same - wanted3 * mixed) / determinant;
    curve[3] = (wanted3 * same - wanted2 * mixed) / determinant;
    return curve;
}

bool follows(const Curve& curve, const Motion& motion, double from, double to) {
    for (int i = 1; i < kFitSamples; ++i) {
        const double t = static_cast<double>(i) / kFitSamples;
        // Compares positions at equal times, so the right shape at the wrong pace fails too.
        if (std::abs(pointOn(curve, t) - motion(from + (to - from) * t)) > kTolerance) return false;
    }
    return true;
}

}  // namespace

Route::Route(const Options& options)
    : points_(options.find("whirl") ? whirl(options) : throughPoints(options.text("path"))),
      distances_{0},
      sway_(options.pair("sway", {0, 1})),
      phase_(options.number("phase", 0)) {
    for (size_t i = 1; i < points_.size(); ++i) {
        distances_.push_back(distances_.back() + std::abs(points_[i] - points_[i - 1]));
    }
}

Vec Route::onLine(double distance) const {
    // Leaving out both end entries keeps the result on a real segment. With distances 0, 10, 30, a
    // distance of 40 picks the last segment with part 1.5, and so runs straight on.
    const size_t next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
    const double part = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return points_[next - 1] + (points_[next] - points_[next - 1]) * part;
}

Vec Route::heading(double distance) const {
    constexpr double kReach = 30;
    const Vec chord = onLine(distance + kReach) - onLine(distance - kReach);
    return chord / std::abs(chord);
}

Vec Route::at(double distance) const {
    const double aside = sway_.x * direction(phase_ + 360 * distance / sway_.y).imag();
    // Multiplying by an imaginary number turns the unit heading a quarter turn, which makes the
    // sway perpendicular to the line.
    return onLine(distance) + heading(distance) * Vec(0, aside);
}

std::vector<Curve> fitCurves(const Motion& motion, double from, double to, int most) {
    for (int count = 1;; ++count) {
        const double span = (to - from) / count;
        std::vector<Curve> curves;
        for (int i = 0; i < count; ++i) {
            const double start = from + i * span;
            const Curve curve = fitCurve(motion, start, start + span);
            // At the limit a curve is kept however far it strays, which guarantees that the outer
            // loop ends.
            if (count < most && !follows(curve, motion, start, start + span)) break;
            curves.push_back(curve);
        }
        if (std::ssize(curves) == count) return curves;
    }
}

}  // namespace assetc
