/*
 * Connects the sections of the sources to the code that plans them. Format objects register a
 * planner under a stage and a section name, and Project::plan() hands each planner the entries of
 * its section.
 */
#include "tools/assetc/Project.h"

#include <algorithm>

#include "tools/assetc/drawing/Paints.h"
#include "tools/assetc/drawing/Shapes.h"

namespace assetc {
namespace {

using Planner = std::function<void(Project&, const Entries&)>;

// Ordered by stage first, then by name, so an earlier stage is planned completely before a later
// one. The static lives in a function, so it exists whenever the first Format registers itself.
std::map<std::pair<Format::Stage, std::string>, Planner>& planners() {
    static std::map<std::pair<Format::Stage, std::string>, Planner> registered;
    return registered;
}

bool isKnownSection(const std::string& name) {
    // These two have no planner: the palette, for one, is read by the constructor.
    return name == "palette" || name == "parts" ||
           std::ranges::any_of(planners(), [&](const auto& planner) { return planner.first.second == name; });
}

}  // namespace

Format::Format(std::string section, PlanEntry plan, Stage stage) {
    planners()[{stage, std::move(section)}] = [plan](Project& project, const Entries& entries) {
        Project::forEach(entries, [&](const Entry& entry) { plan(project, entry); });
    };
}

Format::Format(std::string section, PlanSection plan, Stage stage) {
    planners()[{stage, std::move(section)}] = plan;
}

// `texts`, `library` and `painter` are built from members listed before them, so the class must
// declare them in this order.
Project::Project(const fs::path& sourceFolder, const fs::path& cacheFolder)
    : sources(sourceFolder),
      cache(cacheFolder),
      texts(sources.section("texts")),
      library(sources),
      painter(library, texts) {
    installShapes();
    installPaints(sources.section("palette"));
}

void Project::plan() {
    for (const auto& [name, entries] : sources.sections()) {
        if (entries.empty() || isKnownSection(name)) continue;
        const Where where(entries.front().file.string());
        // Goes on after the report, so one run names every unknown section.
        fail("unknown section \"" + name + "\"");
    }
    for (const auto& [format, planner] : planners()) {
        planner(*this, sources.section(format.second));
    }
}

void Project::forEach(const Entries& entries, const std::function<void(const Entry&)>& visit) {
    for (const Entry& entry : entries) {
        // Failures are caught for each entry, under its own place, so one bad entry does not keep
        // the following ones from being visited.
        const Where where(entry.place());
        // JsonCpp throws when a value is read as a type that it does not have.
        try {
            visit(entry);
        } catch (const Json::Exception& error) {
            fail(error.what());
        }
    }
}

}  // namespace assetc
