// "tracks": the binary files of the fish seasons, worked out from formations and the routes that they swim.
//
// Every fish starts just before its formation comes into view and ends just after it has left, and a season lasts
// until its last fish is gone, so no source can make a fish appear or vanish on screen.

#include <algorithm>
#include <limits>

#include "tools/assetc/Project.h"
#include "tools/assetc/tracks/Route.h"

namespace assetc {
namespace {

/// Sources are measured on a TV screen, and files in the game's track space.
constexpr Pair kScreen{1280, 720};
constexpr Pair kTrackSpace{960, 640};
/// On the narrowest screen a fish covers this much more of the source's width.
constexpr double kReachFactor = 1.35;
/// What the game multiplies the speeds of a file by.
constexpr double kSpeedScale = 0.6;
/// The game lets a screen run this much longer than its file says.
constexpr double kGraceSeconds = 6;
/// For the frames that are lost where curves join, and for the death of a fish that is caught at the last moment.
constexpr double kSpareSeconds = 1.2;
constexpr double kLongestSwim = 120;
constexpr double kTimeStep = 0.1;
constexpr int kMostCurves = 24;

enum MoveKind { kStraight, kEllipse, kUTurn, kPulsed, kBezier, kCompound };
enum RefreshType { kRandom, kInTurn };

/// What a "with" line takes over from the line before it.
const std::string kSharedOptions = kRouteOptions + " speed at repeat every mirror around stagger";
const std::string kWaveOptions = kSharedOptions + " " + kFormationOptions + " spin breathe swim wave turn";

/// Fish that set out together, `repeat` times.
struct Wave {
    double start = 0;
    double end = 0;
    int repeat = 1;
    double every = 0;
    std::vector<std::string> records;
};

using Screen = std::vector<Wave>;
using Placement = std::function<Vec(Vec)>;

/// The copies of a line that "mirror" and "around" ask for.
std::vector<Placement> placementsOf(const Options& options) {
    const Vec centre = toVec(kScreen) / 2.0;
    const std::string mirror = options.text("mirror");
    const int around = static_cast<int>(options.number("around", 1));
    std::vector<Placement> placements;
    for (int i = 0; i < around; ++i) {
        const Vec turn = direction(360.0 * i / around);
        const auto add = [&](double x, double y) {
            placements.push_back([=](Vec point) {
                const Vec spoke = (point - centre) * turn;
                return centre + Vec(spoke.real() * x, spoke.imag() * y);
            });
        };
        add(1, 1);
        if (mirror == "x" || mirror == "both") add(-1, 1);
        if (mirror == "y" || mirror == "both") add(1, -1);
        if (mirror == "both") add(-1, -1);
    }
    if (!mirror.empty() && !listHas("x y both", mirror)) fail("mirror is x, y or both");
    return placements;
}

/// Where one fish is, with time 0 when its formation passes the first point of the route.
Motion motionOf(const Route& route, const Options& options, bool isFigure, Vec offset, const Placement& place) {
    const double speed = options.number("speed", 80);
    const double spin = options.number("spin", 0);
    const Pair breathe = options.pair("breathe", {0, 1});
    return [=, &route](double seconds) {
        const Vec own = offset * (1 + breathe.x * direction(360 * seconds / breathe.y).imag());
        if (isFigure) return place(route.at(speed * seconds) + own * direction(spin * seconds));
        const double distance = speed * seconds + own.real();
        return place(route.at(distance) + route.heading(distance) * Vec(0, own.imag()));
    };
}

/// The last moment before a fish shows, and the first after it has gone for good.
std::pair<double, double> timeInView(const Motion& motion, const Species& species) {
    const double margin = species.reach * kReachFactor;
    double first = kLongestSwim, last = -kLongestSwim;
    for (double t = -kLongestSwim; t <= kLongestSwim; t += kTimeStep) {
        const Vec spoke = motion(t) - toVec(kScreen) / 2.0;
        if (std::abs(spoke.real()) > kScreen.x / 2 + margin || std::abs(spoke.imag()) > kScreen.y / 2 + margin)
            continue;
        first = std::min(first, t - kTimeStep);
        last = t + kTimeStep;
    }
    if (first >= last || last >= kLongestSwim || first <= -kLongestSwim) fail("a fish never shows, or never leaves");
    return {first, last};
}

/// One fish of a wave, from its class index to the end of its path.
class FishRecord {
public:
    FishRecord(const Member& member, Motion motion, double from, double to)
        : kind_(member.kind), motion_(std::move(motion)), from_(from), to_(to) {}

    std::string write(const Options& options, const Route& route, int mostCurves) {
        const std::string swim = options.text("swim", "curves");
        const double speed = options.number("speed", 80) / kSpeedScale;
        if (swim == "curves") {
            writeCurves(mostCurves);
        } else if (swim == "straight") {
            writeStraight(speed);
        } else if (swim == "pulsed") {
            writePulsed(speed);
        } else if (swim == "ellipse") {
            writeEllipse(speed, options.pair("wave", {100, 80}));
        } else if (swim == "uturn") {
            writeUTurn(speed, options.number("turn", 80), motion_(route.length() / (speed * kSpeedScale)));
        } else {
            fail("swim is curves, straight, pulsed, ellipse or uturn");
        }
        return out_.bytes();
    }

private:
    void writePoint(Vec point) {
        out_.float32(point.real() * kTrackSpace.x / kScreen.x);
        out_.float32(point.imag() * kTrackSpace.y / kScreen.y);
    }

    void beginMoveData(MoveKind kind) {
        out_.int32(kind);
        out_.int32(0);  // The swimming action.
    }

    void begin(MoveKind kind) {
        out_.int32(0);
        out_.int32(kind_);
        out_.int32(kind);
        writePoint(motion_(from_));
        beginMoveData(kind);
    }

    void writeCurves(int most) {
        const std::vector<Curve> curves = fitCurves(motion_, from_, to_, most);
        const int count = static_cast<int>(curves.size());
        begin(count > 1 ? kCompound : kBezier);
        if (count > 1) {
            out_.int32(count);
            out_.int32(count);
        }
        for (const Curve& curve : curves) {
            if (count > 1) {
                out_.int32(kBezier);
                out_.float32(0);
                beginMoveData(kBezier);
            }
            for (const int point : {0, 5, 1, 2, 3, 4}) {
                writePoint(curve[point]);
            }
            out_.float32((to_ - from_) / count);
        }
    }

    void writeStraight(double speed) {
        begin(kStraight);
        out_.float32(speed);
        writePoint(motion_(from_));
        writePoint(motion_(to_));
    }

    /// A stroke over the first four steps of the swimming action about doubles the speed; the glide takes a second.
    void writePulsed(double speed) {
        constexpr int kStrokeSteps = 4;
        begin(kPulsed);
        out_.float32(speed * 1.1);
        out_.float32(speed * 0.5);
        for (const int step : {0, kStrokeSteps, kStrokeSteps, kStrokeSteps}) {
            out_.int32(step);
        }
        out_.float32(speed * 0.3);
        writePoint(motion_(from_));
        writePoint(motion_(to_));
    }

    /// A negative height starts with a dip.
    void writeEllipse(double speed, Pair radius) {
        begin(kEllipse);
        out_.float32(speed);
        out_.byte(radius.y > 0);
        out_.byte(motion_(to_).real() > motion_(from_).real());
        out_.float32(radius.x);
        out_.float32(std::abs(radius.y));
    }

    /// Turns at the route's last point, clockwise for a positive radius.
    void writeUTurn(double speed, double radius, Vec turningPoint) {
        enum { kDown, kUp, kRight, kLeft };
        const Vec leg = turningPoint - motion_(from_);
        const bool level = std::abs(leg.real()) > std::abs(leg.imag());
        begin(kUTurn);
        out_.float32(speed);
        out_.float32(std::abs(radius));
        out_.int32(level ? (leg.real() > 0 ? kRight : kLeft) : (leg.imag() > 0 ? kUp : kDown));
        out_.float32(level ? turningPoint.real() : turningPoint.imag());
        out_.int32(radius > 0);
    }

    int kind_;
    Motion motion_;
    double from_;
    double to_;
    BinaryWriter out_;
};

/// The game waits one interval before a wave's first appearance too, so the repeats are a wave of their own.
void addRepeats(Wave wave, const Options& options, Screen& screen) {
    constexpr double kLongestFrame = 1.0 / 30;
    wave.repeat = static_cast<int>(options.number("repeat", 1)) - 1;
    wave.every = options.number("every", 0);
    wave.end += wave.repeat * (wave.every + kLongestFrame);
    if (wave.repeat > 0) screen.push_back(std::move(wave));
}

void addWaves(const FormationLine& line, int mostCurves, Screen& screen) {
    const Options& options = line.options;
    options.allowOnly(kWaveOptions);
    const Route route(options);
    const Formation formation = formationOf(line.shape, options);
    double at = options.number("at", 0);

    for (const Placement& place : placementsOf(options)) {
        std::vector<std::pair<Motion, double>> swims;
        double first = kLongestSwim, last = -kLongestSwim;
        for (const Member& member : formation.members) {
            const Motion motion = motionOf(route, options, formation.isFigure, member.offset, place);
            const auto [shows, gone] = timeInView(motion, member.species());
            swims.emplace_back(motion, gone);
            first = std::min(first, shows);
            last = std::max(last, gone);
        }
        Wave wave{.start = at + first, .end = at + last};
        for (size_t i = 0; i < swims.size(); ++i) {
            FishRecord record(formation.members[i], swims[i].first, first, swims[i].second);
            wave.records.push_back(record.write(options, route, mostCurves));
        }
        screen.push_back(wave);
        addRepeats(std::move(wave), options, screen);
        at += options.number("stagger", 0);
    }
}

/// The waves of a list of lines, moved in time so that the first starts at once.
Screen screenOf(const Json::Value& lines, const Scope& scope, int mostCurves) {
    Screen screen;
    Options previous;
    for (const Json::Value& text : lines) {
        if (!text.isString()) continue;
        const Where where(text.asString());
        FormationLine line = parseFormationLine(text.asString(), scope);
        if (line.shape.empty()) continue;
        for (const auto& [name, value] : previous) {
            if (line.joins && listHas(kSharedOptions, name) && !line.options.find(name)) line.options.set(name, value);
        }
        addWaves(line, mostCurves, screen);
        if (!line.joins) previous = line.options;
    }
    if (screen.empty()) return screen;
    const double earliest = std::ranges::min(screen, {}, &Wave::start).start;
    for (Wave& wave : screen) {
        wave.start -= earliest;
        wave.end -= earliest;
    }
    return screen;
}

std::string toTrackFile(const std::vector<Screen>& screens, double delay) {
    BinaryWriter out;
    out.float32(delay);
    out.int32(kRandom);
    out.int32(screens.size() > 1 ? kRandom : kInTurn);
    out.float32(0);  // No mixed refresh.
    out.byte(false);
    out.float32(kTrackSpace.x);
    out.float32(kTrackSpace.y);
    out.int32(0);  // No fish groups.

    int waves = 0;
    out.int32(static_cast<int>(screens.size()));
    for (const Screen& screen : screens) {
        out.int32(static_cast<int>(screen.size()));
        for (const Wave& wave : screen) {
            out.float32(wave.start);
            out.int32(waves++);
        }
    }
    out.int32(waves);
    for (const Screen& screen : screens) {
        for (const Wave& wave : screen) {
            out.byte(false);  // All at once.
            out.int32(wave.repeat);
            out.float32(wave.every);
            out.int32(static_cast<int>(wave.records.size()));
            for (const std::string& record : wave.records) {
                out.text(record);
            }
        }
    }
    return out.bytes();
}

std::string compileTrack(const Entry& entry) {
    const Scope scope(nullptr, entry.variables);
    const FormationLine first = parseFormationLine(entry.value[0].isString() ? entry.value[0].asString() : "", scope);
    const Options header = first.shape.empty() ? first.options : Options();
    header.allowOnly("delay curves");
    const int mostCurves = static_cast<int>(header.number("curves", kMostCurves));

    std::vector<Screen> screens{screenOf(entry.value, scope, mostCurves)};
    for (const Json::Value& item : entry.value) {
        if (item.isArray()) screens.push_back(screenOf(item, scope, mostCurves));
    }
    std::erase_if(screens, [](const Screen& screen) { return screen.empty(); });
    if (screens.empty()) fail("a track needs fish");

    double end = 0;
    for (const Screen& screen : screens) {
        end = std::max(end, std::ranges::max(screen, {}, &Wave::end).end);
    }
    return toTrackFile(screens, header.number("delay", end + kSpareSeconds - kGraceSeconds));
}

const Format kTracks("tracks", [](Project& project, const Entry& entry) {
    if (!entry.value.isArray()) return fail("a track is a list of lines");
    std::string inputs = "track 2 " + toJsonText(entry.value);
    for (const auto& [name, value] : entry.variables) {
        inputs += " " + name + "=" + value;
    }
    project.outputs.add(entry.name, Recipe::cached(inputs, [entry] { return compileTrack(entry); }));
});

}  // namespace
}  // namespace assetc
