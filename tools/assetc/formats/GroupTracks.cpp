// "groups": the property lists of the paths that fish groups swim between seasons. Each line is one path.
// They are measured on a screen of 480 x 320, for a group that comes from the left.

#include "tools/assetc/Project.h"
#include "tools/assetc/tracks/Formation.h"

namespace assetc {
namespace {

const std::string kPathOptions = kFormationOptions + " speed wave circle further";

enum PlistMove { kStraight = 0, kEllipse = 1, kCircleScreen = 3 };

std::string pointText(double x, double y) {
    return "{" + std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y)) + "}";
}

/// The keys that say how a path is swum. Whatever passes here leaves the screen in the end.
Json::Value movementOf(const Options& options) {
    const double speed = options.number("speed", 150);
    const Pair radius = options.pair("wave", options.pair("circle", {100, 100}));
    if (speed < 1 || radius.x < 1 || std::abs(radius.y) < 1) fail("fish with no speed or no radius would never leave");

    Json::Value path;
    path["speed"] = toText(speed);
    path["MoveDict"] = toText(options.find("circle") ? kCircleScreen : options.find("wave") ? kEllipse : kStraight);
    path["onTheRrc"] = radius.y > 0 ? "1" : "0";
    path["Radius"].append(pointText(radius.x, std::abs(radius.y)));
    return path;
}

void addFish(const FormationLine& line, double setScale, Json::Value& path) {
    const bool circles = path["MoveDict"] == toText(kCircleScreen);
    const Formation formation = formationOf(line.shape, line.options);
    // No fish may start ahead of the group's start point, which is just off the screen.
    double lead = 0;
    for (const Member& member : formation.members) {
        if (!circles) lead = std::max(lead, member.offset.real());
    }
    for (const Member& member : formation.members) {
        Json::Value entry;
        entry["offset"] = pointText(member.offset.real() - lead, member.offset.imag());
        if (line.options.find("fish")) entry["actorname"] = member.species().className;
        // The game does not scale this one.
        if (circles) entry["radiusOffset"] = toText(2 * setScale * line.options.number("further", 0));
        path["Offset"].append(entry);
    }
}

std::string compileGroups(const Entry& entry, double setScale) {
    const Scope scope(nullptr, entry.variables);
    Json::Value paths(Json::objectValue);
    std::string wrapper;
    for (const Json::Value& text : entry.value) {
        const Where where(text.asString());
        const FormationLine line = parseFormationLine(text.asString(), scope);
        line.options.allowOnly(line.shape.empty() ? "under" : kPathOptions);
        if (line.shape.empty()) {
            wrapper = line.options.text("under");
            continue;
        }
        const bool joins = line.joins && !paths.empty();
        Json::Value& path = paths["Path" + std::to_string(paths.size() + (joins ? 0 : 1))];
        if (!joins) path = movementOf(line.options);
        addFish(line, setScale, path);
    }
    if (paths.empty()) fail("a group track needs a path");
    if (wrapper.empty()) return toPlist(paths);
    Json::Value wrapped;
    wrapped[wrapper] = paths;
    return toPlist(wrapped);
}

const Format kGroups("groups", [](Project& project, const Entry& entry) {
    project.outputs.addVariants(entry.name,
                                [&](Variant variant) { return Recipe::ready(compileGroups(entry, variant.scale())); });
});

}  // namespace
}  // namespace assetc
