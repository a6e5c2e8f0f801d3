/*
 * Gathers all named parts from SVG files and JSON sections into one map. JSON sources first become
 * element trees; then each part's options are divided between its body, where they take effect,
 * and its defaults. Everything is stored through add, which keeps the first definition of a name.
 * SVG files are read before the JSON sections, so a name found in both keeps its SVG part.
 */
#include "tools/assetc/drawing/Library.h"

#include "tools/assetc/core/Diagnostics.h"

namespace assetc {

// A list becomes a group of layers, recursively; a line starting with '<' is raw SVG; any other
// line becomes a "draw" element. Input that cannot be used is reported or replaced by an empty
// "g", so callers get an element in every case.
Element toLayer(const Json::Value& source) {
    if (source.isArray()) {
        Element group{.name = "group"};
        for (Json::ArrayIndex i = 0; i < source.size(); ++i) {
            Element layer = toLayer(source[i]);
            // A "draw" without a part is a line of options alone. As the first line it sets the
            // options of the whole group; anywhere else it is an error.
            if (layer.name != "draw" || layer.options.find("part")) {
                group.children.push_back(std::move(layer));
            } else if (i == 0) {
                group.options = layer.options;
            } else {
                fail("only the first line of a list may be options alone: " + source[i].asString());
            }
        }
        return group;
    }
    if (!source.isString()) {
        fail("a picture is a line or a list, not " + toJsonText(source));
        return {.name = "g"};
    }
    const std::string text = source.asString();
    // The added "g" gives the parser a single root even when the line holds several elements.
    if (text.starts_with('<')) return parseXml("<g>" + text + "</g>").value_or(Element{.name = "g"});

    Element layer = parseLine(text);
    if (!layer.words.empty()) fail("'" + layer.words[0] + "' needs a name= before it, or quotes, in: " + text);
    // The name has to move to the "part" option before the next step overwrites it.
    if (!layer.name.empty()) layer.options.set("part", layer.name);
    layer.name = "draw";
    return layer;
}

Library::Library(const Sources& sources) {
    for (const fs::path& file : sources.svgFiles()) {
        addSvgFile(file);
    }
    for (const Entry& entry : sources.section("parts")) {
        addJsonPart(entry, false);
    }
    for (const Entry& entry : sources.section("pictures")) {
        addJsonPart(entry, true);
    }
    for (const Entry& sheet : sources.section("sheets")) {
        const Where where(sheet.file.string());
        for (const Entry& frame : entriesOf(sheet.value, sheet.file)) {
            // A frame given as `true` is a picture defined elsewhere.
            if (!frame.value.isBool()) addJsonPart(frame, true);
        }
    }
}

const Part* Library::find(const std::string& name) const {
    const auto found = parts_.find(name);
    return found == parts_.end() ? nullptr : &found->second;
}

// A second definition is not stored; the report names the file of the first.
void Library::add(const std::string& name, Part part) {
    const auto [first, added] = parts_.try_emplace(name, std::move(part));
    if (!added) fail(name + " is also defined in " + first->second.file.string());
}

void Library::addSvgFile(const fs::path& file) {
    const Where where(file.string());
    std::optional<Element> root = parseXml(readFile(file).value_or(""));
    if (!root) return;

    // Must exist before any part of this file is added, since each part points to the last
    // element. Those pointers also require that definitions_ never moves its elements when it
    // grows.
    Definitions& definitions = definitions_.emplace_back();
    // A file "icons/coin.svg" gives "icons-coin-", which sets its ids apart from equal ones in
    // other files.
    definitions.prefix = file.parent_path().filename().string() + "-" + file.stem().string() + "-";
    std::vector<Element> content;
    for (Element& child : root->children) {
        if (child.name == "defs") {
            for (Element& definition : child.children) {
                // The id is copied out first because the element is moved away. If an id occurs
                // twice in the file, the later definition wins.
                const std::string id = definition.options.text("id");
                definitions.byId[id] = std::move(definition);
            }
        } else if (child.name == "symbol") {
            const std::string id = child.options.text("id");
            addSvgPart(id, std::move(child), file);
        } else {
            content.push_back(std::move(child));
        }
    }
    root->children = std::move(content);
    // Whatever stands outside defs and symbols forms one part named after the file; a file of
    // symbols alone adds no such part.
    if (!root->children.empty()) addSvgPart(file.stem().string(), std::move(*root), file);
}

void Library::addSvgPart(const std::string& name, Element element, const fs::path& file) {
    Part part{.fixed = element.options.find("viewBox") != nullptr, .file = file, .definitions = &definitions_.back()};
    part.body = {.name = "g", .children = std::move(element.children)};
    for (const auto& [option, value] : element.options) {
        // Fill and stroke options stay on the body's "g", where SVG lets the children inherit
        // them. The rest become defaults, except the id.
        if (option == "fill" || option.starts_with("stroke")) {
            part.body.options.set(option, value);
        } else if (option != "id") {
            part.defaults.set(option, value);
        }
    }
    add(name, std::move(part));
}

void Library::addJsonPart(const Entry& entry, bool isPicture) {
    const Where where(entry.place());
    Part part{.body = toLayer(entry.value), .fixed = isPicture, .file = entry.file};
    for (const auto& [name, value] : entry.variables) {
        part.defaults.set(name, value);
    }
    if (part.body.name == "group") {
        Options effects;
        for (const auto& [name, value] : part.body.options) {
            // Only the piece behind the first dot is looked up, so "icon.glow" is judged as
            // "glow"; without a dot, npos + 1 wraps to 0 and the whole name is used. Names ending
            // in "size" go to the defaults even if listed.
            const bool isEffect = listHas(kLayerOptions, name.substr(name.find('.') + 1)) && !name.ends_with("size");
            (isEffect ? effects : part.defaults).set(name, value);
        }
        part.body.options = effects;
    }
    // Pictures are fixed from the start, other parts only by this option. It is read after the
    // split, which can move it from a group's options into the defaults.
    part.fixed |= isTrue(part.defaults.text("fixed"));
    add(entry.name, std::move(part));
}

}  // namespace assetc
