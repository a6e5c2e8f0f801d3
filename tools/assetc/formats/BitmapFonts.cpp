// "fonts": bitmap fonts of the printable ASCII characters, as a text ".fnt" file and its page.

#include "tools/assetc/Project.h"
#include "tools/assetc/drawing/Atlas.h"

namespace assetc {
namespace {

constexpr char kFirstCharacter = ' ';
constexpr char kLastCharacter = '~';
constexpr int kGlyphGap = 2;

// Paints the characters from ' ' (32) to '~' (126) in code order, 95 in all. describe() counts on
// that order, as it numbers the cells by counting up from the first character.
Atlas packGlyphs(Project& project, const Entry& entry, Variant variant) {
    Element glyph = toLayer("text " + entry.value.asString());
    // A placeholder stands in for the text, so one parsed element serves the whole range; paint()
    // gets the character as a variable.
    glyph.options.set("string", "{character}");
    std::vector<Sized> glyphs;
    for (char character = kFirstCharacter; character <= kLastCharacter; ++character) {
        const Drawing drawing = project.painter.paint(glyph, {}, {{"character", std::string(1, character)}});
        glyphs.emplace_back(std::make_shared<Drawing>(drawing), variant.scale());
    }
    return {glyphs, kGlyphGap};
}

std::string describe(const Atlas& atlas, const std::string& page) {
    const int lineHeight = atlas.cells().front().picture.size.height;
    // Neighbours share the room that each glyph keeps for its border.
    const int overlap = lineHeight / 7;
    std::string text =
        "common lineHeight=" + std::to_string(lineHeight) + " pages=1\npage id=0 file=\"" + page + "\"\n";
    int character = kFirstCharacter;
    for (const Atlas::Cell& cell : atlas.cells()) {
        const auto [width, height] = cell.picture.size;
        // With a line height of 70 the overlap is 10, so a glyph 50 wide advances by 40, while the
        // space advances by 70 / 4 = 17 whatever the width of its cell.
        const int advance = character == ' ' ? lineHeight / 4 : width - overlap;
        text += "char id=" + std::to_string(character++) + " x=" + std::to_string(cell.x) +
                " y=" + std::to_string(cell.y) + " width=" + std::to_string(width) +
                " height=" + std::to_string(height) + " xoffset=0 yoffset=0 xadvance=" + std::to_string(advance) + "\n";
    }
    return text;
}

const Format kBitmapFonts(
    "fonts",
    [](Project& project, const Entry& entry) {
        // Each size is packed once, as a page and its description must come from the same atlas.
        // Slot 1 holds the small set, which atlasOf picks for scales below 1.
        const std::array<Atlas, 2> atlases = {packGlyphs(project, entry, {}), packGlyphs(project, entry, {.set = 0})};
        const auto atlasOf = [&](Variant variant) -> const Atlas& { return atlases[variant.scale() < 1]; };
        // The pages are planned first, because a description names the page file of its own
        // variant.
        const Outputs::Files pages =
            project.outputs.addVariants(fs::path(entry.name).stem().string() + "_page.png",
                                        [&](Variant variant) { return atlasOf(variant).png(project.cache); });
        project.outputs.addVariants(
            entry.name, [&](Variant variant) { return Recipe::ready(describe(atlasOf(variant), pages.at(variant))); });
    },
    Format::Stage::Sheets);

}  // namespace
}  // namespace assetc
