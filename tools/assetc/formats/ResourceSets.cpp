// "Resources.plist" and the name map of each set. They have no sources: they follow from what the other formats plan.

#include "tools/assetc/Project.h"

namespace assetc {
namespace {

void planSets(Project& project, const Entries&) {
    Json::Value sets(Json::arrayValue);
    for (int index = 0; index < std::ssize(kSets); ++index) {
        const ResourceSet& set = kSets[index];
        const std::string nameMap = std::string("Names-") + set.name + ".plist";
        project.outputs.add(nameMap, Recipe::ready(toPlist(project.outputs.nameMap(index))));

        Json::Value& described = sets.append(Json::objectValue);
        described["name"] = nameMap;
        described["width"] = static_cast<int>(set.designSize.x);
        described["height"] = static_cast<int>(set.designSize.y);
        described["max_panel_size"] = set.maxPanelInches;
        described["suffix"] = set.suffix;
        described["has_multi_game_resource"] = set.twoPlayers ? 1 : 0;
        described["default"] = index == kLargeSet ? 1 : 0;
    }
    project.outputs.add("Resources.plist", Recipe::ready(toPlist(sets)));
}

const Format kResourceSets("", planSets, Format::Stage::Index);

}  // namespace
}  // namespace assetc
