/*
 * Turns a parsed source line into a formation: a list of fish, each with its class index and its
 * offset from the formation's origin. `formationOf` gathers the measures, finds the shape by name,
 * and pairs the offsets it returns with the listed kinds; a picture instead sets both from its
 * characters. Shape functions lay fish out for swimming towards +x, so the ones behind have a
 * negative x. Closed outlines other than the ring are drawn at unit size and walked by arc length
 * in `alongOutline`.
 */
#include "tools/assetc/tracks/Formation.h"

#include <algorithm>
#include <map>
#include <numbers>

#include "tools/assetc/core/Diagnostics.h"

namespace assetc {
namespace {

/// By class index.
constexpr Species kSpecies[] = {
    {"small", "SmallFishActor", 40},
    {"croaker", "CroakerActor", 50},
    {"angelfish", "AngleFishActor", 55},
    {"puffer", "PufferActor", 55},
    {"amphiprion", "AmphiprionActor", 60},
    {"bream", "BreamActor", 70},
    {"porgy", "PorgyActor", 85},
    {"grouper", "GrouperFishActor", 95},
    {"chelonian", "ChelonianActor", 95},
    {"lantern", "LanternActor", 100},
    {"ray", "RayActor", 140},
    {"shark", "SharkActor", 190},
    {"marlin", "MarlinsFishActor", 190},
    {"gshark", "GSharkActor", 190},
    {"gmarlin", "GMarlinsFishActor", 190},
    {"goldentrout", "GoldenTroutActor", 85},
    {"jadeperch", "JadePerchActor", 85},
    {"hudieyu", "HudieyuActor", 70},
    {"caihongyu", "CaihongyuActor", 85},
    {"boss", "BossFishActor", 240},
};

// The position in `kSpecies` is the class index that ends up in track files, so moving or
// inserting a row changes which fish existing sources produce.
int kindOf(const std::string& name) {
    const auto found = std::ranges::find(kSpecies, name, [](const Species& species) { return species.name; });
    if (found != std::end(kSpecies)) return static_cast<int>(found - kSpecies);
    fail("no fish is called " + name);
    return 0;
}

/// What a shape is made from.
struct Measures {
    int count;
    Pair gap;
    Pair radius;
    // Borrowed from the caller of `formationOf`, so a `Measures` must not outlive that call.
    const Options& options;
};

using Offsets = std::vector<Vec>;

/// `count` offsets, each from its index.
template <class Place>
Offsets each(int count, Place place) {
    Offsets offsets;
    for (int i = 0; i < count; ++i) {
        offsets.push_back(place(i));
    }
    return offsets;
}

// Indices spread evenly around zero: a count of 4 gives -1.5, -0.5, 0.5 and 1.5.
double centred(int index, int count) {
    return index - (count - 1) / 2.0;
}

Vec stretched(Vec unit, Pair radius) {
    return {unit.real() * radius.x, unit.imag() * radius.y};
}

/// `count` offsets at even distances along an outline, which `at` gives from 0 to 1.
template <class Outline>
Offsets alongOutline(const Measures& m, Outline at) {
    constexpr int kSamples = 720;
    // Stretching comes before measuring, so the spacing stays even when the two radii differ.
    const auto sample = [&](int i) { return stretched(at(static_cast<double>(i) / kSamples), m.radius); };
    std::vector<double> travelled{0};
    for (int i = 1; i <= kSamples; ++i) {
        travelled.push_back(travelled.back() + std::abs(sample(i) - sample(i - 1)));
    }
    return each(m.count, [&](int i) {
        // Takes the first sample at or past the wanted distance. With 4 fish these are 0, 1/4, 1/2
        // and 3/4 of the length; the end is left out because it meets the start.
        const auto found = std::ranges::lower_bound(travelled, travelled.back() * i / m.count);
        return sample(static_cast<int>(found - travelled.begin()));
    });
}

Offsets file(const Measures& m) {
    return each(m.count, [&](int i) { return Vec(-i * m.gap.x, 0); });
}

Offsets row(const Measures& m) {
    const double slant = m.options.number("slant", 0);
    return each(m.count, [&](int i) { return Vec(-i * slant, centred(i, m.count) * m.gap.y); });
}

Offsets vee(const Measures& m) {
    return each(m.count, [&](int i) {
        // Ranks run 0, 1, 1, 2, 2, with odd indices on the +y arm, so an even count leaves that
        // arm one fish longer.
        const int rank = (i + 1) / 2;
        return Vec(-rank * m.gap.x, (i % 2 ? rank : -rank) * m.gap.y);
    });
}

// Adds whole ranks of 1, 2, 3 and so on, then cuts the surplus. A count of 5 builds 6 and drops
// the last, so the back rank keeps its spacing but is no longer centred.
Offsets wedge(const Measures& m) {
    Offsets offsets;
    for (int rank = 0; std::ssize(offsets) < m.count; ++rank) {
        for (int i = 0; i <= rank; ++i) {
            offsets.emplace_back(-rank * m.gap.x, centred(i, rank + 1) * m.gap.y);
        }
    }
    offsets.resize(m.count);
    return offsets;
}

Offsets grid(const Measures& m) {
    // At least one row, since the count of rows is a divisor below. Columns fill from the front: 5
    // fish in 2 rows leave one in the third column.
    const int rows = std::max(1, static_cast<int>(m.options.number("rows", 2)));
    return each(m.count, [&](int i) { return Vec(-(i / rows) * m.gap.x, centred(i % rows, rows) * m.gap.y); });
}

/// Loose but evenly filled, like the seeds of a sunflower.
Offsets school(const Measures& m) {
    constexpr double kGoldenAngle = 137.508;
    return each(m.count,
                [&](int i) { return stretched(direction(i * kGoldenAngle) * std::sqrt(i + 0.4) * 0.62, m.gap); });
}

Offsets ring(const Measures& m) {
    return each(m.count, [&](int i) { return stretched(direction(360.0 * i / m.count), m.radius); });
}

Offsets spiral(const Measures& m) {
    const int arms = std::max(1, static_cast<int>(m.options.number("arms", 3)));
    // Rounded up, so 7 fish on 3 arms allow for 3 per arm. `out` then runs from 1.5/3.5 to 1,
    // which puts the outermost fish exactly on the radius.
    const int perArm = (m.count + arms - 1) / arms;
    return each(m.count, [&](int i) {
        const double out = (i / arms + 1.5) / (perArm + 0.5);
        return stretched(direction(360.0 * (i % arms) / arms + 100 * out) * out, m.radius);
    });
}

Offsets heart(const Measures& m) {
    return alongOutline(m, [](double t) {
        const double a = 2 * std::numbers::pi * t;
        // Starts at the notch and reaches the tip at half way, where y is -17; adding 2 and
        // dividing by 16 brings the outline to about unit height.
        const double y = 13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a);
        return Vec(std::pow(std::sin(a), 3), (y + 2) / 16);
    });
}

Offsets star(const Measures& m) {
    return alongOutline(m, [](double t) {
        // Even corners are tips and odd ones notches. At t = 1 the side is 10, whose corner lies
        // at 450 degrees, the same place as corner 0, so the outline closes.
        const auto corner = [](int i) { return direction(90 + 36 * i) * (i % 2 ? 0.48 : 1.0); };
        const int side = static_cast<int>(t * 10);
        return corner(side) + (corner(side + 1) - corner(side)) * (t * 10 - side);
    });
}

/// The waxing moon: a wide outer arc and a flatter inner one between the same horns.
Offsets crescent(const Measures& m) {
    return alongOutline(m, [](double t) {
        const Vec horn = direction(125);
        if (t < 0.6) return direction(125 - 250 * t / 0.6);
        const Vec inner = direction(-90 + 180 * (t - 0.6) / 0.4);
        // Shifted and flattened to run from the lower horn back to the upper one; its middle
        // reaches x = 0.28, where the outer arc reaches 1.
        return Vec(horn.real() + inner.real() * 0.85, inner.imag() * horn.imag());
    });
}

struct Shape {
    Offsets (*place)(const Measures&);
    bool isFigure;
};

// "ring" and "escort" share their offsets and differ only in whether the outline stays rigid or
// bends with the route.
const std::map<std::string, Shape> kShapes{
    {"one", {file, false}},         {"file", {file, false}},    {"row", {row, false}},       {"vee", {vee, false}},
    {"wedge", {wedge, false}},      {"grid", {grid, false}},    {"school", {school, false}}, {"escort", {ring, false}},
    {"ring", {ring, true}},         {"spiral", {spiral, true}}, {"heart", {heart, true}},    {"star", {star, true}},
    {"crescent", {crescent, true}},
};

/// Rows of characters with "/" between them: a digit is that fish of the line's list, a dot is water.
Formation picture(const std::string& text, const std::vector<int>& kinds, Pair gap) {
    Formation formation{.isFigure = true};
    const std::vector<std::string> rows = split(text, '/');
    for (int y = 0; y < std::ssize(rows); ++y) {
        const int width = static_cast<int>(rows[y].size());
        for (int x = 0; x < width; ++x) {
            const int index = rows[y][x] - '1';
            // "1" is the first kind. Dots, "0" and digits beyond the list leave a gap but still
            // count towards the row's width.
            if (index < 0 || index >= std::ssize(kinds)) continue;
            // Each row is centred on its own width, and y is negated so that the first row is the
            // top one.
            const Vec offset(centred(x, width) * gap.x, -centred(y, static_cast<int>(rows.size())) * gap.y);
            formation.members.push_back({kinds[index], offset});
        }
    }
    return formation;
}

}  // namespace

Vec direction(double degrees) {
    return std::polar(1.0, degrees * std::numbers::pi / 180);
}

const Species& Member::species() const {
    return kSpecies[kind];
}

Formation formationOf(const std::string& shape, const Options& options) {
    std::vector<int> kinds;
    for (const std::string& name : split(options.text("fish", "small"), ',')) {
        kinds.push_back(kindOf(name));
    }
    const Measures measures{static_cast<int>(options.number("count", 1)), options.pair("gap", {60, 60}),
                            options.pair("radius", {100, 100}), options};
    Formation formation;
    if (shape == "picture") {
        formation = picture(options.text("cells"), kinds, measures.gap);
    } else if (const auto found = kShapes.find(shape); found != kShapes.end() && measures.count > 0) {
        formation.isFigure = found->second.isFigure;
        for (const Vec& offset : found->second.place(measures)) {
            // Kinds are dealt out in turn: two kinds and five fish give 1, 2, 1, 2, 1.
            formation.members.push_back({kinds[formation.members.size() % kinds.size()], offset});
        }
    }
    if (formation.members.empty()) fail("\"" + shape + "\" is no formation, or one without fish");
    for (Member& member : formation.members) {
        member.offset += toVec(options.pair("offset", {}));
    }
    return formation;
}

FormationLine parseFormationLine(const std::string& text, const Scope& scope) {
    const Element line = parseLine(text);
    // A bare "with" has no shape to join, so it is taken as a shape name itself.
    const bool joins = line.name == "with" && !line.words.empty();
    return {scope.expand(joins ? line.words.front() : line.name), line.options.expanded(scope), joins};
}

}  // namespace assetc
