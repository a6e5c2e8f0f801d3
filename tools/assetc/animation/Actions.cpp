/*
 * Turns the text lines of an entry's actions into timed steps of pieces, boxes and points. An
 * action's first line holds its settings; the others are read again for each step with new
 * variables, so formulas in them become movement. Layers are painted on first use and handed to
 * Modules, and the pieces carry only the index that comes back. One reader serves the whole entry,
 * so its actions share those drawings.
 */
#include <cmath>

#include "tools/assetc/animation/Animation.h"

namespace assetc {
namespace {

/// Reads the lines of one action: "layer | placement", "box ..." and "point ...".
class ActionReader {
public:
    ActionReader(Painter& painter, Modules& modules) : painter_(painter), modules_(modules) {}

    Animation::Action read(const Json::Value& lines, Variables variables) {
        // The header is expanded before the loop sets step and t, so its values may depend on
        // level but not on the step.
        const Options header = parseLine(lines[0].asString()).options.expanded(Scope(nullptr, variables));
        variables.insert(header.begin(), header.end());
        const int count = static_cast<int>(header.number("steps", 1));
        if (count < 1) fail("an action has at least one step");

        Animation::Action action{.loops = isTrue(header.text("loop", "1"))};
        for (int index = 0; index < count; ++index) {
            variables["step"] = std::to_string(index);
            // A loop of 4 steps gets t = 0, 0.25, 0.5, 0.75, as 1 would show the first step again.
            // Without looping, t runs 0, 1/3, 2/3, 1. The max avoids dividing by zero when a
            // single step does not loop.
            variables["t"] = toText(1.0 * index / std::max(1, action.loops ? count : count - 1));
            Animation::Step& step = action.steps.emplace_back();
            step.milliseconds = static_cast<int>(header.number("ms", step.milliseconds));
            for (Json::ArrayIndex line = 1; line < lines.size(); ++line) {
                readLine(lines[line].asString(), variables, step);
            }
        }
        return action;
    }

private:
    void readLine(const std::string& line, Variables variables, Animation::Step& step) {
        const size_t bar = line.find('|');
        const Element subject = parseLine(line.substr(0, bar));
        const bool isMark = subject.name == "box" || subject.name == "point";
        const Options written =
            isMark ? subject.options : parseLine(bar == line.npos ? "" : line.substr(bar + 1)).options;
        // The count is needed before k exists, so it is expanded by itself. A fraction rounds up:
        // 2.5 gives k = 0, 1 and 2.
        const double count = toNumber(Scope(nullptr, variables).expand(written.text("repeat", "1")));
        for (int k = 0; k < count; ++k) {
            variables["k"] = std::to_string(k);
            const Options options = written.expanded(Scope(nullptr, variables));
            options.allowOnly(isMark ? "at size repeat if" : "at rotate scale opacity repeat if");
            if (!isTrue(options.text("if", "1"))) continue;
            if (subject.name == "box") {
                step.boxes.push_back({options.pair("at", {}), options.pair("size", {})});
            } else if (subject.name == "point") {
                step.points.push_back(options.pair("at", {}));
            } else {
                // Expanded for each k, so copies made by one line can show different layers.
                addPiece(Scope(nullptr, variables).expand(line.substr(0, bar)), options, step);
            }
        }
    }

    void addPiece(const std::string& layer, const Options& placement, Animation::Step& step) {
        const auto [module, isNew] = moduleOfLayer_.try_emplace(layer);
        if (isNew) module->second = modules_.add(painter_.paint(toLayer(layer), {}));
        const Animation::Piece piece = {module->second, placement.pair("at", {}), placement.number("rotate", 0),
                                        placement.pair("scale", {1, 1}), placement.number("opacity", 1)};
        // Invisible pieces are dropped. The scale test also protects writePiece, which divides by
        // both scales.
        if (piece.opacity > 0 && std::abs(piece.scale.x * piece.scale.y) > 1e-4) step.pieces.push_back(piece);
    }

    Painter& painter_;
    Modules& modules_;
    std::map<std::string, int> moduleOfLayer_;
};

}  // namespace

void readActions(Painter& painter, const Entry& entry, Modules& modules, Animation& animation) {
    ActionReader reader(painter, modules);
    for (const Json::Value& lines : entry.value["actions"]) {
        // Read as written, because level has no value yet.
        const double count = parseLine(lines[0].asString()).options.number("repeat", 1);
        for (int level = 1; level <= count; ++level) {
            const Where where("action " + std::to_string(animation.actions.size()));
            Variables variables = entry.variables;
            variables["level"] = std::to_string(level);
            animation.actions.push_back(reader.read(lines, variables));
        }
    }
}

}  // namespace assetc
