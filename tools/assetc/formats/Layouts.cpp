// "layouts": ".ccb" scene descriptions. Their reader takes a missing key as zero, so every default is spelled out.

#include <cmath>

#include "tools/assetc/drawing/Paints.h"
#include "tools/assetc/formats/Emitter.h"

namespace assetc {
namespace {

// Options that any kind of node may have. The blank at the end matters: describe() appends the
// kind's own option names directly to this text.
constexpr std::string_view kNodeOptions = "at from anchor scale rotate visible tag z class member if repeat ";

/// The reader's numbers for the points of the visible screen that a position can be measured from.
const std::map<std::string, int> kScreenPoints = {
    {"", 0},       {"bottom-left", 1}, {"bottom", 2}, {"bottom-right", 3},
    {"center", 5}, {"top-left", 7},    {"top", 8},    {"top-right", 9},
};

// Rounds to the nearest byte, so 0.5 gives 127.5 and then 128, and 1 gives 255. Nothing is
// clamped, so the fraction has to lie between 0 and 1.
int toByte(double fraction) {
    return static_cast<int>(std::lround(fraction * 255));
}

// The alpha of the color is dropped here; opacity is a key of its own, set from its own option.
Json::Value colorBytes(const std::string& text) {
    const Color color = toColor(text);
    return toJsonArray({1.0 * toByte(color.red), 1.0 * toByte(color.green), 1.0 * toByte(color.blue)});
}

/// Writes the nodes of one layout for one resource set.
class LayoutWriter {
public:
    LayoutWriter(const Project& project, Variant variant) : project_(project), variant_(variant) {}

    /// A node is a line, or a list of a line and the node's children.
    void appendNodes(const Json::Value& source, const Scope& outer, Json::Value& nodes) const {
        // In a list the first item is the node's own line and the rest are its children; a bare
        // string is a node without children.
        const Element line = parseLine((source.isArray() ? source[0] : source).asString());
        // The count is expanded in the outer scope, as k does not exist yet. A count of 0 writes
        // no node.
        const int count = static_cast<int>(toNumber(outer.expand(line.options.text("repeat", "1"))));
        for (int k = 0; k < count; ++k) {
            Scope scope(&outer);
            // k runs from 0, so repeat=3 gives 0, 1 and 2. It is set only for a repeated line;
            // otherwise a child would hide the k of the repeated node around it.
            if (line.options.find("repeat")) scope.set("k", k);
            const Options options = line.options.expanded(scope);
            // The condition is tested for each copy, after expansion, so it can depend on k. A
            // copy that fails it is left out together with its children.
            if (!isTrue(options.text("if", "1"))) continue;

            std::vector<std::string> files;
            for (const std::string& word : line.words) {
                files.push_back(scope.expand(word));
            }
            // The node is appended before its children are written, so that they can go straight
            // into its own array.
            Json::Value& node = nodes.append(Json::objectValue);
            node["class"] = line.name;
            node["properties"] = describe(line.name, files, options);
            node["children"] = Json::arrayValue;
            for (Json::ArrayIndex child = 1; source.isArray() && child < source.size(); ++child) {
                // Children get this copy's scope, through which they see its k as well as the
                // outer variables.
                appendNodes(source[child], scope, node["children"]);
            }
        }
    }

private:
    using Files = std::vector<std::string>;

    // Each branch writes the keys of its kind and returns or sets the names of the options that it
    // alone reads. A new option therefore has to be added to that list too, or the check at the
    // end rejects it.
    Json::Value describe(const std::string& kind, const Files& files, const Options& options) const {
        const Where where(kind);
        const bool isLayer = listHas("Layer LayerColor LayerGradient Menu", kind);
        // The emitter's keys come first because describeEmitter() makes a new object, to which the
        // node's keys are then added.
        Json::Value keys = kind == "Particles" ? describeEmitter(options, variant_.scale()) : Json::objectValue;
        describeNode(options, isLayer, kind == "Node" || kind == "Particles", keys);
        std::string own;
        if (isLayer) {
            own = describeLayer(kind, options, keys);
        } else if (kind == "Sprite") {
            own = describeSprite(files, options, keys);
        } else if (kind == "MenuItemImage") {
            own = describeItem(files, options, keys);
        } else if (kind == "BitmapLabel") {
            own = "string color opacity";
            keys["fontFile"] = builtFile(files.empty() ? "missing-font.fnt" : files[0]);
            keys["string"] = options.text("string");
            describeTint(options, keys);
        } else if (kind == "Particles") {
            own = kEmitterOptions;
            keys["spriteFile"] = builtFile(options.text("texture", "particle_glow.png"));
        } else if (kind != "Node") {
            fail("this is no kind of node");
        }
        // The check has to wait until here, since the permitted names depend on the kind.
        options.allowOnly(std::string(kNodeOptions) + own);
        return keys;
    }

    static void describeNode(const Options& options, bool isLayer, bool isPoint, Json::Value& keys) {
        const auto from = kScreenPoints.find(options.text("from"));
        if (from == kScreenPoints.end()) fail("from=" + options.text("from") + " is no point of the screen");
        // The file is in the small set's points, which the reader doubles for the other sets.
        const Pair at = options.pair("at", {});
        // For example, at=100,60 is written as 50,30, and the reader's doubling brings back
        // 100,60.
        keys["position"] = keys["positionRelative"] = toJsonArray({at.x / 2, at.y / 2});
        keys["refPointType"] = from == kScreenPoints.end() ? 0 : from->second;
        // Plain nodes and emitters have no area of their own to center, so their anchor defaults
        // to the corner and that of other kinds to the middle.
        const Pair anchor = options.pair("anchor", isPoint ? Pair{} : Pair{0.5, 0.5});
        keys["anchorPoint"] = toJsonArray({anchor.x, anchor.y});
        keys["isRelativeAnchorPoint"] = !isLayer;
        keys["scaleX"] = options.pair("scale", {1, 1}).x;
        keys["scaleY"] = options.pair("scale", {1, 1}).y;
        keys["rotation"] = options.number("rotate", 0);
        keys["visible"] = isTrue(options.text("visible", "1"));
        // In cocos2d -1 is the tag of a node that has none.
        keys["tag"] = static_cast<int>(options.number("tag", -1));
        keys["zOrder"] = static_cast<int>(options.number("z", 0));
        keys["customClass"] = options.text("class");
        keys["memberVarAssignmentName"] = options.text("member");
        keys["memberVarAssignmentType"] = options.find("member") ? 1 : 0;
    }

    static void describeTint(const Options& options, Json::Value& keys) {
        keys["color"] = colorBytes(options.text("color", "white"));
        keys["opacity"] = toByte(options.number("opacity", 1));
        keys["blendFunc"] = blendFactors(options.text("blend", "normal"));
    }

    // Each kind adds to the keys of the simpler ones: Layer and Menu stop after the touch keys,
    // LayerColor after the tint, and a gradient goes on to its second color. The returned option
    // names grow in step.
    static std::string describeLayer(const std::string& kind, const Options& options, Json::Value& keys) {
        // A menu listens to touches unless told otherwise, as its items get their touches through
        // it.
        keys["touchEnabled"] = isTrue(options.text("touch", kind == "Menu" ? "1" : "0"));
        keys["accelerometerEnabled"] = false;
        if (kind == "Layer" || kind == "Menu") return "touch";
        describeTint(options, keys);
        if (kind == "LayerColor") return "touch color opacity blend";
        // With y pointing up, the default runs the gradient downwards, from color at the top to
        // endColor at the bottom.
        const Pair vector = options.pair("vector", {0, -1});
        keys["endColor"] = colorBytes(options.text("endColor", "black"));
        keys["endOpacity"] = toByte(options.number("endOpacity", 1));
        keys["vector"] = toJsonArray({vector.x, vector.y});
        return "touch color opacity blend endColor endOpacity vector";
    }

    std::string describeSprite(const Files& files, const Options& options, Json::Value& keys) const {
        if (files.size() != 1) fail("a sprite has one picture");
        // The picture keeps the name it has in the layout, unlike a font or particle texture,
        // which builtFile() turns into the variant's file name.
        keys["spriteFile"] = files.empty() ? "" : files[0];
        keys["spriteFramesFile"] = sheetFor(files, options);
        keys["flipX"] = isTrue(options.text("flipX"));
        keys["flipY"] = isTrue(options.text("flipY"));
        describeTint(options, keys);
        return "sheet flipX flipY color opacity blend";
    }

    std::string describeItem(const Files& files, const Options& options, Json::Value& keys) const {
        if (files.empty() || files.size() > 3) {
            fail("a menu item has one to three pictures: normal, pressed, disabled");
        } else {
            keys["spriteFileNormal"] = files[0];
            // A picture that is not given falls back to the normal one: two pictures a and b give
            // a for normal, b for pressed and a for disabled.
            keys["spriteFileSelected"] = files[files.size() > 1 ? 1 : 0];
            keys["spriteFileDisabled"] = files[files.size() > 2 ? 2 : 0];
        }
        keys["spriteFramesFile"] = sheetFor(files, options);
        keys["isEnabled"] = isTrue(options.text("enabled", "1"));
        keys["target"] = 1;
        // With callback=0 the selector is left empty, so the item names no method to call.
        keys["selector"] = isTrue(options.text("callback", "1")) ? "menuCallBack" : "";
        return "sheet enabled callback";
    }

    /// The sheet that holds the pictures, or "" when they are files.
    std::string sheetFor(const Files& pictures, const Options& options) const {
        // Empty until the first picture is resolved, which is not the same as holding "", the
        // answer for pictures that are files. The lookup reads what planSheets() records, so
        // sheets have to be planned before layouts.
        std::optional<std::string> sheet;
        for (const std::string& picture : pictures) {
            const auto frame = project_.sheetOfFrame.find(picture);
            // A name that is both a file and a frame counts as a file, unless the sheet option
            // asks for the frame.
            const bool asFile = project_.outputs.has(picture) && !options.find("sheet");
            if (!asFile && frame == project_.sheetOfFrame.end()) {
                fail("no picture or frame is called " + picture);
                continue;
            }
            // For a file the iterator may be the end of the map, so it is read only in the other
            // case. An explicit sheet option takes precedence over the recorded sheet.
            const std::string own = asFile ? "" : options.text("sheet", frame->second);
            // While nothing is stored, value_or() compares the name with itself, so the first
            // picture always passes.
            if (sheet.value_or(own) != own) fail("the pictures of an item must all be files or all be in one sheet");
            sheet = own;
        }
        return sheet.value_or("");
    }

    std::string builtFile(const std::string& name) const {
        if (!project_.outputs.has(name)) fail("no file is called " + name);
        return project_.outputs.fileFor(name, variant_);
    }

    const Project& project_;
    Variant variant_;
};

const Format kLayouts("layouts", [](Project& project, const Entry& entry) {
    project.outputs.addVariants(entry.name, [&](Variant variant) {
        // The set's variables form the outer scope and the entry's own the inner one, so a layout
        // can be written once and still differ between sets.
        const Scope set(nullptr, variant.setVariables());
        Json::Value roots(Json::arrayValue);
        LayoutWriter(project, variant).appendNodes(entry.value, Scope(&set, entry.variables), roots);
        // Conditions and repeats are already applied, so a root whose condition is false, or that
        // is repeated, fails here as well.
        if (roots.size() != 1) fail("a layout has one root");
        Json::Value file;
        file["fileType"] = "Layout";
        file["fileVersion"] = 2;
        file["nodeGraph"] = roots[0];
        return Recipe::ready(toPlist(file));
    });
});

}  // namespace
}  // namespace assetc
