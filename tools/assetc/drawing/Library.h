#pragma once

#include <deque>

#include "tools/assetc/core/Element.h"
#include "tools/assetc/core/Sources.h"

namespace assetc {

/// The gradients, filters and shapes in the top-level <defs> of one SVG file, by id.
struct Definitions {
    std::string prefix;
    std::map<std::string, Element> byId;
};

/// Something that can be drawn by name: an SVG file, a <symbol> in one, or a part or picture of a JSON source.
struct Part {
    /// Parameters with their default values; also "size" or "viewBox".
    Options defaults;
    Element body;
    /// A fixed part is scaled to the size asked for; an elastic one is drawn anew for it.
    bool fixed = false;
    fs::path file;
    const Definitions* definitions = nullptr;
};

/// The options that any layer takes; all others are parameters of the part that it draws.
inline constexpr std::string_view kLayerOptions =
    "part size fit at rotate scale opacity if repeat pad clip state gray hue bright tint blur outline glow shadow "
    "halve";

/// Converts a JSON picture (a line, inline SVG, or a list of those) to <draw>, <group> and SVG elements.
Element toLayer(const Json::Value& source);

/// All parts of the project.
class Library {
public:
    explicit Library(const Sources& sources);

    const Part* find(const std::string& name) const;
    const std::map<std::string, Part>& parts() const { return parts_; }

private:
    void add(const std::string& name, Part part);
    void addSvgFile(const fs::path& file);
    void addSvgPart(const std::string& name, Element element, const fs::path& file);
    void addJsonPart(const Entry& entry, bool isPicture);

    std::map<std::string, Part> parts_;
    std::deque<Definitions> definitions_;
};

}  // namespace assetc
