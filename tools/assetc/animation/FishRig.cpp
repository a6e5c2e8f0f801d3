// Makes a fish swim from one still drawing, head to the left. Each top-level element of the drawing is one piece: the
// group with `bend` is the body, which is cut into overlapping segments that follow a travelling wave; every other
// piece rides on the body at its `at`, and a <mirror> makes a pair.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetc/animation/Animation.h"

namespace assetc {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr std::string_view kRigOptions = "scale steps ms sway boxes coins aura sparkles";

double sine(double degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}

Pair turned(Pair point, double degrees) {
    return {point.x * sine(degrees + 90) - point.y * sine(degrees),
            point.x * sine(degrees) + point.y * sine(degrees + 90)};
}

/// The backbone at one moment: a wave runs from head to tail and grows on its way.
struct Spine {
    double head = -1;
    double tail = 1;
    /// The tail's largest angle.
    double sway = 0;
    double phase = 0;

    double angleAt(double x) const {
        constexpr double kWaveAlongBody = 190;
        const double along = std::clamp((x - head) / (tail - head), 0.0, 1.0);
        return sway * (0.14 + 0.86 * along * along) * sine(phase - kWaveAlongBody * along);
    }

    /// Where a point of the straight fish is now. The shoulders stay in place.
    Pair place(Pair point) const {
        constexpr int kSlices = 24;
        const double shoulders = std::lerp(head, tail, 0.3);
        const double slice = (point.x - shoulders) / kSlices;
        Pair at = {shoulders, 0};
        for (int i = 0; i < kSlices; ++i) {
            const Pair step = turned({slice, 0}, angleAt(shoulders + (i + 0.5) * slice));
            at = {at.x + step.x, at.y + step.y};
        }
        const Pair side = turned({0, point.y}, angleAt(point.x));
        return {at.x + side.x, at.y + side.y};
    }
};

struct Bone {
    int module = 0;
    Pair joint;
    /// Degrees to either side.
    double swing = 0;
    /// How much shorter the piece gets as it beats up and down.
    double flap = 0;
    /// Degrees of the stroke by which it trails the head.
    double lag = 0;
    /// -1 for the reflected one of a pair.
    double side = 1;
    Pair stretch = {1, 1};
};

class FishRig {
public:
    FishRig(Project& project, const Part& part, const Element& line, Modules& modules)
        : project_(project),
          part_(part),
          options_(line.options),
          modules_(modules),
          scale_(options_.number("scale", 1)) {
        std::string allowed(kRigOptions);
        for (const auto& [name, fallback] : part.defaults) {
            parameters_[name] = options_.text(name, Scope(nullptr, parameters_).expand(fallback));
            allowed += " " + name;
        }
        options_.allowOnly(allowed);
        for (const Element& child : part.body.children) {
            addPiece(child);
        }
        if (options_.find("sparkles")) sparkle_ = modules_.add(project_.painter.paint(toLayer("sparkle size=32"), {}));
    }

    Animation::Action swim() const {
        Animation::Action action;
        const int count = static_cast<int>(options_.number("steps", 24));
        for (int i = 0; i < count; ++i) {
            Animation::Step& step = action.steps.emplace_back(pose(360.0 * i / count, 1));
            step.milliseconds = static_cast<int>(options_.number("ms", 33));
            for (const std::string& box : split(options_.text("boxes"), ' ')) {
                const Pair xAndSide = toPair(box);
                step.boxes.push_back({{xAndSide.x, 0}, {xAndSide.y, xAndSide.y}});
            }
        }
        return action;
    }

    /// Thrashes from side to side, then dwindles away.
    Animation::Action struggle() const {
        constexpr int kSteps = 26;
        constexpr double kThrashes = 3.5;
        constexpr double kFadeFrom = 0.75;
        Animation::Action action{.loops = false};
        for (int i = 0; i < kSteps; ++i) {
            const double t = 1.0 * i / kSteps;
            const double gone = std::max(0.0, (t - kFadeFrom) / (1 - kFadeFrom));
            const double scale = 1 + 0.14 * sine(180 * std::min(1.0, t * 4)) - 0.55 * gone;
            const double twist = -13 * sine(360 * kThrashes * t - 90) * std::min(1.0, t * 8);
            Animation::Step& step = action.steps.emplace_back(pose(360 * kThrashes * t, 1.9));
            step.milliseconds = 33;
            for (Animation::Piece& piece : step.pieces) {
                piece.at = turned({piece.at.x * scale, piece.at.y * scale}, twist);
                piece.rotation += twist;
                piece.scale = {piece.scale.x * scale, piece.scale.y * scale};
                piece.opacity *= 1 - gone;
            }
        }
        return action;
    }

private:
    Animation::Step pose(double phase, double effort) const {
        const Spine spine = {head_, tail_, options_.number("sway", 24) * effort, phase};
        Animation::Step step;
        for (const Bone& bone : bones_) {
            const double stroke = phase - bone.lag;
            step.pieces.push_back(
                {bone.module,
                 spine.place({bone.joint.x, bone.joint.y * bone.side}),
                 spine.angleAt(bone.joint.x) + bone.side * bone.swing * effort * sine(stroke),
                 {bone.stretch.x, bone.stretch.y * bone.side * (1 - bone.flap * (0.5 + 0.5 * sine(stroke + 90)))}});
        }
        const double length = tail_ - head_;
        const double sparkles = options_.number("sparkles", 0);
        for (int i = 0; i < sparkles; ++i) {
            const double shine = sine(phase + i * 222);
            const Pair at =
                spine.place({head_ + length * (i + 0.6) / (sparkles + 0.6), length * 0.09 * sine(i * 137 + 60)});
            if (shine > 0.2) step.pieces.push_back({sparkle_, at, phase / 4, {shine, shine}});
        }
        // The game starts a coin at each point's distance behind the fish.
        const double coins = options_.number("coins", 1);
        for (int i = 0; i < coins; ++i) {
            step.points.push_back({length * 0.6 * i / coins, 0});
        }
        return step;
    }

    /// The elements at the fish's scale, in the style of its drawing, on a canvas with room for any of them.
    Drawing paint(std::vector<Element> elements, const std::string& effects = "") const {
        std::string viewBox = part_.defaults.text("viewBox");
        std::ranges::replace(viewBox, ' ', ',');
        const std::vector<double> box = toNumbers(viewBox);
        const double side = 2 * std::ceil(std::ranges::max(box) * scale_ * 0.7 + 24);
        Element canvas = parseLine("group size=" + toText(side) + " scale=" + toText(scale_) + " " + effects);
        canvas.children.push_back({.name = "g", .options = part_.body.options, .children = std::move(elements)});
        return project_.painter.paint(canvas, {}, parameters_);
    }

    int addModule(Drawing drawing) { return modules_.add(trimmed(std::move(drawing), project_.cache)); }

    /// As the largest piece, the shadow also tells the game when the whole fish is off the screen.
    void addShadow(const Element& body) {
        const double blur = 3 + (tail_ - head_) * 0.035;
        const std::string effects = options_.find("aura")
                                        ? "blur=" + toText(blur * 1.3) + " tint=" + options_.text("aura")
                                        : "blur=" + toText(blur) + " opacity=.4 tint=#02142e";
        bones_.insert(bones_.begin(), {.module = addModule(paint({body}, effects)), .stretch = {1.1, 1.35}});
    }

    void addPiece(const Element& element) {
        const bool paired = element.name == "mirror" && element.children.size() == 1;
        Element piece = paired ? element.children[0] : element;
        const Scope scope(nullptr, parameters_);
        const auto number = [&](const char* name) { return toNumber(scope.expand(piece.options.text(name, "0"))); };
        if (!isTrue(scope.expand(piece.options.text("if", "1")))) return;
        if (piece.options.find("bend")) return addBody(piece, static_cast<int>(number("bend")));

        const Pair at = toPair(scope.expand(piece.options.text("at", "0")));
        Bone bone = {0, {at.x * scale_, at.y * scale_}, number("swing"), number("flap"), number("lag")};
        if (piece.options.find("at")) piece.options.set("at", "0");
        bone.module = addModule(paint({piece}));
        bones_.push_back(bone);
        bone.side = -1;
        if (paired) bones_.push_back(bone);
    }

    /// Segments go from the tail to the head. Each fades out over the one behind it, which hides the joint.
    void addBody(const Element& body, int segments) {
        const Drawing whole = paint({body});
        const Drawing bounds = trimmed(whole, project_.cache);
        head_ = -bounds.origin.x - bounds.size.x / 2;
        tail_ = head_ + bounds.size.x;
        const double overlap = std::max(4.0, bounds.size.y * 0.13);
        // The head is stiff, so it is one long segment.
        const auto cut = [&](int i) { return i == 0 ? head_ : std::lerp(head_, tail_, 0.2 + 0.8 * i / segments); };
        for (int i = segments - 1; i >= 0; --i) {
            const double joint = std::round((cut(i) + cut(i + 1)) / 2);
            Drawing segment = whole;
            segment.svg =
                "<linearGradient id='fade' gradientUnits='userSpaceOnUse' x1='" + toText(cut(i + 1)) + "' x2='" +
                toText(cut(i + 1) + overlap) +
                "'><stop stop-color='#fff'/><stop offset='1' stop-color='#fff' stop-opacity='0'/></linearGradient>"
                "<mask id='cut'><rect x='" +
                toText(cut(i) - overlap) +
                "' y='-999' width='999' height='1998' fill='url(#fade)'/></mask><g mask='url(#cut)'>" + whole.svg +
                "</g>";
            segment.origin = {joint, 0};
            bones_.push_back({addModule(std::move(segment)), {joint, 0}});
        }
        addShadow(body);
    }

    Project& project_;
    const Part& part_;
    Options options_;
    Modules& modules_;
    double scale_;
    Variables parameters_;
    std::vector<Bone> bones_;
    double head_ = -1;
    double tail_ = 1;
    int sparkle_ = 0;
};

}  // namespace

void rigFish(Project& project, const std::string& line, Modules& modules, Animation& animation) {
    const Element fish = parseLine(line);
    const Part* part = project.library.find(fish.name);
    if (!part || !part->defaults.find("viewBox")) return fail("no SVG drawing with a viewBox is called " + fish.name);
    const FishRig rig(project, *part, fish, modules);
    animation.actions.push_back(rig.swim());
    animation.actions.push_back(rig.struggle());
}

}  // namespace assetc
