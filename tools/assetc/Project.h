#pragma once

#include "tools/assetc/core/Diagnostics.h"
#include "tools/assetc/core/Outputs.h"
#include "tools/assetc/core/Writers.h"
#include "tools/assetc/drawing/Image.h"
#include "tools/assetc/drawing/Painter.h"

namespace assetc {

/// A picture for the contact sheet that is not simply a part, such as the steps of an animation.
struct Sample {
    std::string name;
    fs::path file;
    std::function<std::optional<Image>()> render;
};

/// What the formats work with: the sources as read, the tools to draw them, and the plan that they fill in.
struct Project {
    Project(const fs::path& sourceFolder, const fs::path& cacheFolder);

    /// Lets every format plan its files.
    void plan();

    /// Calls `visit` for each entry, with mistakes reported as that entry's.
    static void forEach(const Entries& entries, const std::function<void(const Entry&)>& visit);

    Sources sources;
    Cache cache;
    TextTable texts;
    Library library;
    Painter painter;
    Outputs outputs;
    /// A sheet that holds each frame.
    std::map<std::string, std::string> sheetOfFrame;
    std::vector<Sample> samples;
};

/// A kind of asset. A source file under formats/ defines one constant of this type, which registers it:
///
///     const Format kTracks("tracks", [](Project& project, const Entry& entry) { project.outputs.add(...); });
class Format {
public:
    /// Formats that refer to other assets are planned after them.
    enum class Stage { Pictures, Sheets, Rest, Index };

    using PlanEntry = void (*)(Project&, const Entry&);
    using PlanSection = void (*)(Project&, const Entries&);

    /// Plans each entry of the section by itself.
    Format(std::string section, PlanEntry plan, Stage stage = Stage::Rest);
    /// Plans the whole section at once, even when it is empty.
    Format(std::string section, PlanSection plan, Stage stage = Stage::Rest);
};

}  // namespace assetc
