// "sheets": a texture of packed frames and the property list that finds them in it.

#include <set>

#include "tools/assetc/Project.h"
#include "tools/assetc/drawing/Atlas.h"

namespace assetc {
namespace {

constexpr int kFrameGap = 2;

/// Frame names, with where each is written.
using Frames = std::map<std::string, std::string>;

// Pictures go in by frame name, the order of the map. describe() relies on this to match cells
// with names.
Atlas pack(Project& project, const Frames& frames, Variant variant) {
    std::vector<Sized> pictures;
    for (const auto& [name, file] : frames) {
        const Where where(file);
        pictures.emplace_back(project.painter.picture(name, variant), variant.scale());
    }
    return {pictures, kFrameGap};
}

// Walks the frames and the cells side by side, so it needs the same frames that the atlas was
// packed from. A cell at 2,4 that measures 30 by 20 becomes "{{2,4},{30,20}}".
Json::Value describe(const Project& project, const Frames& frames, const Atlas& atlas, Variant variant) {
    Json::Value described(Json::objectValue);
    auto cell = atlas.cells().begin();
    for (const auto& [name, file] : frames) {
        described[name]["rect"] = "{{" + std::to_string(cell->x) + "," + std::to_string(cell->y) + "},{" +
                                  std::to_string(cell->picture.size.width) + "," +
                                  std::to_string(cell->picture.size.height) + "}}";
        // Frame names go through the name map too, which renames a frame that is also a file.
        described[project.outputs.fileFor(name, variant)] = Json::Value(described[name]);
        ++cell;
    }
    return described;
}

void planSheet(Project& project, const std::string& name, const Frames& frames) {
    const Where where((frames.empty() ? "" : frames.begin()->second + ": ") + name);
    if (!name.ends_with(".plist")) fail("a sheet's name ends in .plist");
    const std::string stem = fs::path(name).stem();
    // The texture of "ui.plist" is "ui.png", or "ui_sheet.png" if the library already has a
    // picture called "ui.png".
    const std::string texture = stem + (project.library.find(stem + ".png") ? "_sheet.png" : ".png");

    // Keeps the atlas of each variant, so that the property list describes the very packing that
    // its texture was made from. The textures must be added first, as that fills this map.
    std::map<Variant, Atlas> atlases;
    const Outputs::Files textures = project.outputs.addVariants(texture, [&](Variant variant) {
        return atlases.try_emplace(variant, pack(project, frames, variant)).first->second.png(project.cache);
    });
    project.outputs.addVariants(name, [&](Variant variant) {
        Json::Value sheet;
        sheet["texture"] = textures.at(variant);
        sheet["frames"] = describe(project, frames, atlases.at(variant), variant);
        return Recipe::ready(toPlist(sheet));
    });
}

// Entries with the same sheet name are merged before anything is packed, so several files can add
// frames to one sheet. A frame listed twice keeps the place where it was first written.
void planSheets(Project& project, const Entries& entries) {
    std::map<std::string, Frames> sheets;
    Project::forEach(entries, [&](const Entry& sheet) {
        Frames& frames = sheets[sheet.name];
        for (const Entry& frame : entriesOf(sheet.value, sheet.file)) {
            frames.try_emplace(frame.name, frame.file.string());
            // A frame with a value other than true or false claims the name for this sheet, even
            // from an earlier one. A plain true or false only does so if no sheet has it yet.
            if (!frame.value.isBool() || !project.sheetOfFrame.contains(frame.name)) {
                project.sheetOfFrame[frame.name] = sheet.name;
            }
        }
    });
    for (const auto& [name, frames] : sheets) {
        planSheet(project, name, frames);
    }
}

const Format kSheets("sheets", planSheets, Format::Stage::Sheets);

}  // namespace
}  // namespace assetc
