#pragma once

#include <complex>
#include <string>
#include <vector>

#include "tools/assetc/core/Element.h"

namespace assetc {

/// A point or a direction. As a complex number it turns by multiplication.
using Vec = std::complex<double>;

inline Vec toVec(Pair pair) {
    return {pair.x, pair.y};
}

/// The unit vector at an angle in degrees.
Vec direction(double degrees);

/// A kind of fish as the sources name it.
struct Species {
    const char* name;
    const char* className;
    /// How far its picture reaches from its centre.
    double reach;
};

/// One fish of a formation.
struct Member {
    /// The class index that track files give its kind.
    int kind = 0;
    /// From the middle or the head of the formation, which swims towards +x.
    Vec offset;

    const Species& species() const;
};

/// The fish of one source line, such as "vee fish=croaker count=7 gap=40".
struct Formation {
    std::vector<Member> members;
    /// A figure keeps its outline wherever it swims; any other formation bends with its route.
    bool isFigure = false;
};

/// The options that `formationOf` reads.
inline const std::string kFormationOptions = "fish count gap radius rows slant arms cells offset";

Formation formationOf(const std::string& shape, const Options& options);

/// A source line. One that starts with "with" joins the line before it.
struct FormationLine {
    std::string shape;
    Options options;
    bool joins = false;
};

FormationLine parseFormationLine(const std::string& text, const Scope& scope);

}  // namespace assetc
