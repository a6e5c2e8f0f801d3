/*
 * Turns a layer into SVG text together with its size, its origin and notes on what it depended on.
 * A Composition walks the element tree, and its draw methods return a Piece that the caller joins,
 * wraps or scales. Variables travel down through the Scope in a Context, while ids, references,
 * definitions and flags gather in the Composition itself. compose can therefore add gradients and
 * check references only once the walk has ended. picture puts a cache in front of this and uses
 * the recorded dependencies to share one drawing between variants.
 */
#include "tools/assetc/drawing/Painter.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/assetc/core/Diagnostics.h"
#include "tools/assetc/drawing/Effects.h"
#include "tools/assetc/drawing/Paints.h"

namespace assetc {
namespace {

// The depth rises by one for a part drawn inside another, so 24 nested parts pass and the next one
// is reported as containing itself. Lettering counts too, since drawText draws its lines through
// drawPart.
constexpr int kDeepestNesting = 24;
// Stands in for the box of text that has none; it is so large that neither wrapping nor shrinking
// sets in.
constexpr double kUnbounded = 1e6;

/// SVG around (0, 0) with the size of its first layer.
struct Piece {
    std::string svg;
    // Empty for plain SVG and text, which know no size of their own.
    std::optional<Pair> size;
    // Where the source's own (0, 0) lies in the piece; centreViewBox sets it and fitInto scales
    // it.
    Pair origin;

    // Later pieces are painted over earlier ones. Size and origin come together from the first
    // piece that has a size: an unsized path, a 40x20 part and a 100x100 part give 40x20.
    void append(const Piece& other) {
        svg += other.svg;
        if (size) return;
        size = other.size;
        origin = other.origin;
    }
};

/// What an element is drawn in.
struct Context {
    // Not owned: the scope lives on the stack of the method that made it and must outlast this
    // context.
    const Scope* scope;
    /// The box that elastic parts fill.
    std::optional<Pair> box;
    /// Keeps apart the ids of each use of a part.
    std::string idPrefix;
    // The shared definitions of the file that the current part comes from, or null for the top
    // layer, where refer treats ids as local.
    const Definitions* definitions = nullptr;
    int depth = 0;

    // Keeps the address of the inner scope, so the result must not outlive it.
    Context with(const Scope& inner) const {
        Context context = *this;
        context.scope = &inner;
        return context;
    }
};

// Tells a missing size from a given one, which decides whether a layer takes its own box or that
// of its surroundings.
std::optional<Pair> sizeOption(const Options& options) {
    if (options.text("size").empty()) return std::nullopt;
    return options.pair("size", {});
}

// Keeps the box and the variables w and h in step. Without a box the context's one is cleared, but
// w and h stay as they were.
void setBox(Scope& scope, Context& context, std::optional<Pair> box) {
    context.box = box;
    if (!box) return;
    scope.set("w", box->x);
    scope.set("h", box->y);
}

/// Scales a fixed part into a box; a side of 0 is left free.
void fitInto(Piece& piece, Pair box, const std::string& fit) {
    // A piece without a size counts as already having the box's size, which leaves it unscaled.
    const Pair natural = piece.size.value_or(box);
    Pair scale = {box.x / natural.x, box.y / natural.y};
    // The free side has scale 0, so the larger scale is that of the given side: 100x50 into 200x0
    // has scales 2 and 0, takes 2 and becomes 200x100.
    if (box.x == 0 || box.y == 0 || fit == "cover") {
        scale.x = scale.y = std::max(scale.x, scale.y);
    } else if (fit != "stretch") {
        if (fit != "contain") fail("fit is contain, cover or stretch, not " + fit);
        scale.x = scale.y = std::min(scale.x, scale.y);
    }
    piece.svg = "<g transform='scale(" + toText(scale.x) + " " + toText(scale.y) + ")'>" + piece.svg + "</g>";
    // The size reported is the box asked for, not the area covered. With contain, 100x50 in a
    // 60x60 box is drawn as 60x30 but still counts as 60x60, so layouts stay put.
    piece.size = {box.x == 0 ? natural.x * scale.x : box.x, box.y == 0 ? natural.y * scale.y : box.y};
    piece.origin = {piece.origin.x * scale.x, piece.origin.y * scale.y};
}

// Moves the middle of the viewBox to (0, 0), where the other methods expect it. For "10 20 100 50"
// the size is 100x50 and the shift is -60 -45, which is also where the source's (0, 0) ends up.
void centreViewBox(Piece& piece, std::string viewBox) {
    std::ranges::replace(viewBox, ' ', ',');
    std::vector<double> box = toNumbers(viewBox);
    if (box.size() != 4) fail("a viewBox has four numbers");
    // Gives the indexing below four values even after a wrong count was reported.
    box.resize(4, 1);
    piece.size = {box[2], box[3]};
    piece.origin = {-box[0] - box[2] / 2, -box[1] - box[3] / 2};
    piece.svg =
        "<g transform='translate(" + toText(piece.origin.x) + " " + toText(piece.origin.y) + ")'>" + piece.svg + "</g>";
}

/// The making of one drawing.
class Composition {
public:
    // The set's variables and the language sit in two scopes, one the parent of the other, so that
    // compose can ask separately which of them was read.
    Composition(const Library& library, const TextTable& texts, Typesetter& typesetter, Variant variant)
        : library_(library),
          texts_(texts),
          typesetter_(typesetter),
          language_(variant.language),
          setScope_(nullptr, variant.setVariables()),
          globals_(&setScope_, {{"lang", kLanguages[variant.language].name}}) {}

    Drawing compose(const Element& layer, const Variables& variables) {
        const Scope scope(&globals_, variables);
        const Piece piece = draw(layer, {.scope = &scope, .idPrefix = "top-"});
        if (!piece.size || piece.size->x <= 0 || piece.size->y <= 0) fail("the picture needs a size=");
        // Goes over the drawing first and the definitions second, because definitions can use
        // gradients as well. The second call gets a copy, since includePaints appends to
        // definitions_ while it scans.
        includePaints(piece.svg);
        includePaints(std::string(definitions_));
        // Checked at the end because an element may refer to an id that is drawn after it.
        for (const auto& [id, place] : references_) {
            if (!ids_.contains(id)) fail("nothing has the id " + place);
        }
        // The dependency flags are valid only now that everything is drawn; picture relies on them
        // to share drawings.
        return {.svg = "<defs>" + definitions_ + "</defs>" + piece.svg,
                .size = piece.size.value_or(Pair{2, 2}),
                .origin = piece.origin,
                .halved = halved_,
                .dependsOnSet = setScope_.wasRead(),
                .dependsOnLanguage = globals_.wasRead() || lettered_};
    }

private:
    // An element without a name is a piece of text. A repeat is handled before the condition in
    // drawOnce, so "if" is tested anew for each copy and can use the counter.
    Piece draw(const Element& element, const Context& context) {
        if (element.name.empty()) return {escapeXml(context.scope->expand(element.text))};
        if (const std::string* count = element.options.find("repeat")) return drawRepeated(element, *count, context);
        return drawOnce(element, context);
    }

    /// "5" counts in k; "row:5" counts in row.
    Piece drawRepeated(const Element& element, const std::string& repeat, const Context& context) {
        // The last item is the count and is expanded in the outer scope, so it cannot use the
        // counter it introduces. "row:5" runs row from 0 to 4; a count of 0 gives an empty piece
        // without a size.
        const std::vector<std::string> items = split(context.scope->expand(repeat), ':');
        Piece all;
        Scope scope(context.scope);
        for (int index = 0, count = static_cast<int>(toNumber(items.back())); index < count; ++index) {
            scope.set(items.size() > 1 ? items[0] : "k", index);
            all.append(drawOnce(element, context.with(scope)));
        }
        return all;
    }

    Piece drawOnce(const Element& element, const Context& context) {
        if (const std::string* condition = element.options.find("if")) {
            // The empty piece has no size either, so a hidden layer leaves it to the next sibling
            // to set the size.
            if (!isTrue(context.scope->expand(*condition))) return {};
        }
        // Mirrors and plain SVG elements leave here, so the layer options below, such as pad and
        // the effects, do not apply to them.
        if (element.name == "mirror") return drawMirrored(element, context);
        if (element.name != "draw" && element.name != "group") return drawSvg(element, context);

        Options options;
        Piece piece;
        if (element.name == "draw") {
            options = element.options.expanded(*context.scope);
            piece = options.text("part") == "text" ? drawText(options, context) : drawPart(options, context);
        } else {
            // The group fills in options itself, because their values may use variables that the
            // group defines.
            piece = drawGroup(element, options, context);
        }
        // One layer that turns halve off does so for the whole drawing; nothing sets the flag
        // back.
        if (!isTrue(options.text("halve", "1"))) halved_ = false;
        piece.svg = applyEffects(std::move(piece.svg), piece.size.value_or(context.box.value_or(Pair{})), options);
        // Padding comes after the effects, which see the size without it, and counts on both
        // sides: a pad of 10 by 5 turns 100x50 into 120x60.
        const Pair pad = options.pair("pad", {});
        if (piece.size) piece.size = {piece.size->x + 2 * pad.x, piece.size->y + 2 * pad.y};
        return piece;
    }

    Piece drawChildren(const Element& element, const Context& context) {
        Piece all;
        for (const Element& child : element.children) {
            all.append(draw(child, context));
        }
        return all;
    }

    /// Draws the content and its reflection: top to bottom, or left to right with flip="x".
    Piece drawMirrored(const Element& element, const Context& context) {
        // The content is drawn once and its SVG used twice. Its size is dropped, so an enclosing
        // or neighbouring layer has to supply one.
        const std::string svg = drawChildren(element, context).svg;
        const char* scale = element.options.text("flip") == "x" ? "-1 1" : "1 -1";
        return {svg + "<g transform='scale(" + scale + ")'>" + svg + "</g>"};
    }

    /// Options of a group that are not a layer's are variables for what follows them.
    Piece drawGroup(const Element& group, Options& options, const Context& outer) {
        Scope scope(outer.scope);
        for (const auto& [name, value] : group.options) {
            // Values are expanded in the growing scope, so a variable can use those set before it.
            if (!listHas(kLayerOptions, name) && name.find('.') == name.npos) scope.set(name, scope.expand(value));
        }
        Options own;
        for (const auto& [name, value] : group.options) {
            // Without a dot, find gives npos and npos + 1 is 0, so the whole name is looked up;
            // with a dot, the part after it is.
            if (listHas(kLayerOptions, name.substr(name.find('.') + 1))) own.set(name, value);
        }
        // Expanded after the loop above, so an option sees the group's variables wherever they
        // were written.
        options = own.expanded(scope);
        Context context = outer.with(scope);
        const std::optional<Pair> size = sizeOption(options);
        // Set last: the group's own variables and options still see the w and h of the
        // surroundings, while its children see the new ones.
        if (size) setBox(scope, context, size);
        Piece piece = drawChildren(group, context);
        // A size given to the group replaces the one taken from its first sized child, and the
        // origin goes back to the default.
        if (size) piece = {std::move(piece.svg), size};
        return piece;
    }

    // Draws a library part in a scope of its own whose parent is globals_, so the part sees its
    // parameters but not its caller's variables. The box must be settled before the parameters,
    // whose defaults may use w and h.
    Piece drawPart(const Options& options, const Context& outer) {
        const std::string name = options.text("part");
        const Part* part = library_.find(name);
        if (!part || outer.depth == kDeepestNesting) {
            fail(part ? name + " contains itself" : "no part or picture is called '" + name + "'");
            return {"", sizeOption(options).value_or(Pair{2, 2})};
        }
        const Where where(name);
        Scope scope(&globals_);
        Context context{&scope, {}, "use" + std::to_string(uses_++) + "-", part->definitions, outer.depth + 1};
        const std::optional<Pair> asked = sizeOption(options);
        // An elastic part takes the size asked for or else the caller's box. A fixed part gets
        // neither here; it is drawn at its own size and scaled at the end.
        if (!part->fixed) setBox(scope, context, asked ? asked : outer.box);
        const Options shape = bindParameters(*part, options, scope);
        // Nobody gave a box, or the part is fixed, so the part's default size serves, if it has
        // one.
        if (!context.box) setBox(scope, context, sizeOption(shape));

        Piece piece = draw(part->body, context);
        if (context.box) {
            // A margin that the part gives itself counts toward its size.
            const Pair pad =
                toPair(scope.expand(part->body.name == "group" ? part->body.options.text("pad", "0") : "0"));
            piece = {std::move(piece.svg), Pair{context.box->x + 2 * pad.x, context.box->y + 2 * pad.y}};
        }
        // Centring precedes fitting, since fitInto needs the natural size and scales the origin
        // found here.
        if (shape.find("viewBox")) centreViewBox(piece, shape.text("viewBox"));
        if (part->fixed && asked) fitInto(piece, *asked, options.text("fit", "contain"));
        return piece;
    }

    /// Sets the part's parameters in the scope and returns its size and viewBox.
    static Options bindParameters(const Part& part, const Options& given, Scope& scope) {
        // Rejects misspelt names, which would otherwise be ignored without a word.
        for (const auto& [name, value] : given) {
            if (!listHas(kLayerOptions, name) && !part.defaults.find(name)) fail("there is no parameter " + name);
        }
        Options shape;
        for (const auto& [name, fallback] : part.defaults) {
            if (name.ends_with("size") || name == "viewBox") {
                shape.set(name, fallback);
                // Later defaults may be written in terms of the box.
                if (name == "size" && !scope.find("w")) {
                    // Reached only if no box has set w; the default size then stands in for it.
                    const Pair size = toPair(scope.expand(fallback));
                    scope.set("w", size.x);
                    scope.set("h", size.y);
                }
            } else {
                // A given value was already expanded in the caller's scope and is taken as it is.
                // A default is expanded here, where it can use w, h and the parameters set before
                // it.
                scope.set(name, given.find(name) ? *given.find(name) : scope.expand(fallback));
            }
        }
        return shape.expanded(scope);
    }

    // Text from the table marks the drawing as dependent on the language; a literal string does
    // not. An empty key counts as none.
    std::string wording(const Options& options) {
        const std::string key = options.text("key");
        if (key.empty()) return options.text("string");
        lettered_ = true;
        const std::string text = texts_.text(key, language_);
        return options.find("args") ? fillConversions(text, split(options.text("args"), ',')) : text;
    }

    Piece drawText(const Options& options, const Context& context) {
        options.allowOnly(std::string(kLayerOptions) + " key string args style color font align squeeze");
        const std::optional<Pair> box = sizeOption(options) ? sizeOption(options) : context.box;
        // The font defaults to 80% of the box height, so a box 50 high starts at 40, and fit
        // shrinks it from there if need be.
        const Typesetter::Block block =
            typesetter_.fit(wording(options), options.number("font", box ? box->y * 0.8 : 32),
                            box.value_or(Pair{kUnbounded, kUnbounded}), options.number("squeeze", 0.9));
        // Without a box the size is rounded up to even numbers, which makes its halves whole: a
        // width of 101.2 becomes 102.
        const Pair size = box.value_or(Pair{std::ceil(block.size.x / 2) * 2, std::ceil(block.size.y / 2) * 2});
        const std::string align = options.text("align", "center");
        if (!listHas("left center right", align)) fail("align is left, center or right, not " + align);
        const double side = align == "left" ? -1 : align == "right" ? 1 : 0;

        Options style;
        style.set("part", "lettering-" + options.text("style", "white"));
        if (!options.text("color").empty()) style.set("color", options.text("color"));
        std::string svg;
        // Centres the lines about 0: with three lines the first lies one line height above the
        // middle and the last one below.
        double y = -Typesetter::kLineHeight * static_cast<double>(block.lines.size() - 1) / 2;
        for (const Typesetter::Line& line : block.lines) {
            // Half the free width, in the typesetter's units before scaling. With align left the
            // line then starts one margin inside the left edge, with right it ends one margin
            // inside the right edge, and with center it is not moved.
            const double slack = (size.x / block.scale.x - line.width) / 2 - Typesetter::kMargin;
            style.set("d", line.path);
            // An empty line draws nothing but still takes its height.
            if (!line.path.empty()) {
                svg += "<g transform='translate(" + toText(side * slack - line.width / 2) + " " + toText(y) + ")'>" +
                       drawPart(style, context).svg + "</g>";
            }
            y += Typesetter::kLineHeight;
        }
        return {"<g transform='scale(" + toText(block.scale.x) + " " + toText(block.scale.y) + ")'>" + svg + "</g>",
                size};
    }

    Piece drawSvg(const Element& element, const Context& context) {
        if (element.name == "feDropShadow") fail("the renderer drops whatever uses feDropShadow; use shadow=");
        std::string tag = "<" + element.name;
        for (const auto& [name, value] : element.options) {
            // These two were dealt with by draw and drawOnce and are no SVG attributes.
            if (name == "repeat" || name == "if") continue;
            tag += " " + name + "=\"" + escapeXml(attribute(name, context.scope->expand(value), context)) + "\"";
        }
        Piece piece = drawChildren(element, context);
        piece.svg = tag + ">" + piece.svg + "</" + element.name + ">";
        return piece;
    }

    std::string attribute(const std::string& name, const std::string& value, const Context& context) {
        // Recorded so that compose can tell that a reference has its target.
        if (name == "id") return *ids_.insert(context.idPrefix + value).first;
        if (name == "href" && value.starts_with('#')) return "#" + refer(value.substr(1), context);
        // Takes off the five characters of "url(#" and the closing bracket: "url(#a)" has 7
        // characters, so 1 is kept.
        if (value.starts_with("url(#")) return "url(#" + refer(value.substr(5, value.size() - 6), context) + ")";
        return listHas("fill stroke color stop-color flood-color", name) ? paletteColor(value) : value;
    }

    /// The id in the finished drawing. A definition of the part's file joins the drawing when it is first used.
    std::string refer(const std::string& id, const Context& context) {
        // Ids made from a paint's content mean the same everywhere and need no prefix.
        if (findPaint(id)) return id;
        const Definitions* file = context.definitions;
        if (!file || !file->byId.contains(id)) {
            // An id of the part itself differs for each use; it may not be drawn yet, so it is
            // noted for the check in compose.
            references_.try_emplace(context.idPrefix + id, id);
            return context.idPrefix + id;
        }
        if (!ids_.contains(file->prefix + id)) {
            // One copy serves all uses of the file, so it is drawn with the file's prefix and sees
            // only the globals, not a part's parameters. Definitions that it refers to in turn are
            // added before it.
            const std::string svg = draw(file->byId.at(id), {&globals_, {}, file->prefix, file, context.depth}).svg;
            definitions_ += svg;
        }
        return file->prefix + id;
    }

    // Searches the finished text for uses of registered paints and adds each paint once; ids that
    // are no paints are passed over.
    void includePaints(const std::string& svg) {
        for (size_t at = svg.find("url(#"); at != svg.npos; at = svg.find("url(#", at + 1)) {
            const std::string id = svg.substr(at + 5, svg.find(')', at) - at - 5);
            if (const std::string* paint = findPaint(id); paint && ids_.insert(id).second) definitions_ += *paint;
        }
    }

    const Library& library_;
    const TextTable& texts_;
    Typesetter& typesetter_;
    int language_;
    Scope setScope_;
    Scope globals_;
    std::string definitions_;
    // Ids present in the drawing. It also keeps paints and file definitions from being added
    // twice.
    std::set<std::string> ids_;
    /// Ids that must turn up somewhere in the drawing, with their spelling in the source.
    std::map<std::string, std::string> references_;
    // Numbers the uses of parts, giving the prefixes "use0-", "use1-" and so on.
    int uses_ = 0;
    bool lettered_ = false;
    bool halved_ = true;
};

}  // namespace

// A new Composition for each drawing keeps ids, definitions and flags from leaking into the next.
Drawing Painter::paint(const Element& layer, Variant variant, const Variables& variables) {
    return Composition(library_, texts_, typesetter_, variant).compose(layer, variables);
}

// Asks for the same picture in language 0 and then in the large set before painting, and shares
// that drawing if the difference did not matter. Each recursive call moves one half of the variant
// to its base value, so the recursion ends. The reference into the map stays valid meanwhile,
// because inserting into a std::map moves no entries.
std::shared_ptr<const Drawing> Painter::picture(const std::string& name, Variant variant) {
    std::shared_ptr<const Drawing>& drawing = pictures_[{name, variant}];
    if (drawing) return drawing;
    if (variant.language != 0) {
        const auto english = picture(name, {variant.set, 0});
        if (!english->dependsOnLanguage) return drawing = english;
    }
    if (variant.set != kLargeSet) {
        const auto large = picture(name, {kLargeSet, variant.language});
        if (!large->dependsOnSet) return drawing = large;
    }
    Element layer{.name = "draw"};
    layer.options.set("part", name);
    return drawing = std::make_shared<Drawing>(paint(layer, variant));
}

}  // namespace assetc
