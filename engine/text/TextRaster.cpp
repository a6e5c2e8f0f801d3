/*
 * Turns UTF-8 text into an image of white letters with SDL_ttf. For each call rasterizeText finds
 * a face, wraps the text to the box width, lowers the size until the lines fit the height, then
 * aligns and paints them. Faces are cached by file and size, and each caches its glyphs, so
 * measuring and painting share the same pictures and advances. These caches live until purgeFonts,
 * have no locking, and own what the face pointers and glyph references point to.
 */
#include "engine/text/TextRaster.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

constexpr const char* kLatinFont = "fonts/latin.ttf";
constexpr const char* kChineseFont = "fonts/cjk.ttc";
constexpr int kSmallestSize = 6;
constexpr int kLargestSide = 2048;

struct Glyph {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture{nullptr, SDL_FreeSurface};
    int advance = 0;
    /// From the pen on the baseline to the picture's top left.
    int left = 0;
    int top = 0;
};

using FontFile = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// The font files that are there but cannot be read, which are told of once.
std::set<std::string>& unusableFonts() {
    // Never deleted, so no destructor runs at program exit; purgeFonts empties it instead.
    static auto* unusable = new std::set<std::string>;
    return *unusable;
}

FontFile openFont(const std::string& file, int size) {
    if (!TTF_WasInit()) TTF_Init();
    if (unusableFonts().contains(file)) return {nullptr, TTF_CloseFont};
    FontFile font(TTF_OpenFont(files::fullPath(file).c_str(), size), TTF_CloseFont);
    if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        return font;
    }
    // Only a file that exists but fails to open is remembered. A missing one is looked for again
    // at the next request.
    if (files::exists(file)) {
        unusableFonts().insert(file);
        logError("%s is not a font", file.c_str());
    } else {
        files::reportMissing(file);
    }
    return font;
}

/// A font at one size, with the Chinese font behind it.
class Face {
public:
    Face(FontFile font, int size) : font_(std::move(font)), size_(size) {}

    int ascent() const { return TTF_FontAscent(font_.get()); }
    int lineHeight() const { return TTF_FontHeight(font_.get()); }

    // The entry is made before the font is asked, so a character without a glyph is remembered
    // too, with no picture and advance 0. References stay valid while the map grows, because
    // std::map does not move its nodes.
    const Glyph& glyph(char32_t character) {
        const auto [entry, isNew] = glyphs_.try_emplace(character);
        Glyph& glyph = entry->second;
        if (!isNew) return glyph;
        TTF_Font* font = fontFor(character);
        // A character that no font has is left out rather than shown as a box.
        if (!TTF_GlyphIsProvided32(font, character)) return glyph;
        TTF_GlyphMetrics32(font, character, &glyph.left, nullptr, nullptr, nullptr, &glyph.advance);
        // Only a negative bearing moves the picture: -2 stays -2, while 3 becomes 0 and the
        // picture starts at the pen.
        glyph.left = std::min(glyph.left, 0);
        // Uses the ascent of the font that draws the glyph, so that fallback characters sit on the
        // same baseline as the main font's.
        glyph.top = -TTF_FontAscent(font);
        glyph.picture.reset(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
        return glyph;
    }

    int width(std::u32string_view line) {
        int total = 0;
        for (char32_t character : line)
            total += glyph(character).advance;
        return total;
    }

private:
    // Opens the fallback only when the main font first lacks a character. If that fails, the main
    // font is returned and glyph() then leaves the character out.
    TTF_Font* fontFor(char32_t character) {
        if (TTF_GlyphIsProvided32(font_.get(), character)) return font_.get();
        if (!fallback_) fallback_ = openFont(kChineseFont, size_);
        return fallback_ ? fallback_.get() : font_.get();
    }

    FontFile font_;
    FontFile fallback_{nullptr, TTF_CloseFont};
    int size_;
    std::map<char32_t, Glyph> glyphs_;
};

std::map<std::pair<std::string, int>, Face>& faces() {
    // Never deleted, so fonts are not closed by a destructor at program exit; purgeFonts closes
    // them.
    static auto* all = new std::map<std::pair<std::string, int>, Face>;
    return *all;
}

Face* findFace(const std::string& name, int size) {
    const bool isNamedFile = name.ends_with(".ttf");
    // Names that are not ".ttf" files share one key per size, and so one face.
    const std::pair key(isNamedFile ? name : kLatinFont, size);
    if (const auto known = faces().find(key); known != faces().end()) return &known->second;
    FontFile font = openFont(key.first, size);
    // A font that is asked for by its family name may be any font; the Chinese one has the Latin letters too.
    if (!font && !isNamedFile) font = openFont(kChineseFont, size);
    // The pointer stays good as other faces are added, until purgeFonts. A failure is not stored
    // here.
    return font ? &faces().try_emplace(key, std::move(font), size).first->second : nullptr;
}

/// Chinese breaks between any two characters, except before closing punctuation; other text only after a blank.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t kFirstWide = 0x2E80;
    constexpr std::u32string_view kClosing = U" ,.!?)，。、！？；：）」』》”";
    return kClosing.find(after) == std::u32string_view::npos &&
           (before == U' ' || before >= kFirstWide || after >= kFirstWide);
}

// Splits text at newlines and, when the limit is above 0, where a line grows too wide. The lines
// are views into the caller's characters, which must outlive them.
std::vector<std::u32string_view> wrap(std::u32string_view text, Face& face, int limit) {
    std::vector<std::u32string_view> lines;
    const auto addLine = [&](std::size_t length, std::size_t skipped) {
        const std::u32string_view line = text.substr(0, length);
        // Blanks at a wrap vanish; those that the text ends a line with are its margin.
        const bool wrapped = skipped == 0 && length < text.size();
        lines.push_back(wrapped ? line.substr(0, line.find_last_not_of(U' ') + 1) : line);
        // Drops the finished line, so the loop's indexes must start again from 0.
        text.remove_prefix(length + skipped);
    };
    std::size_t lastBreak = 0;
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const bool ends = text[i] == U'\n';
        if (!ends) width += face.glyph(text[i]).advance;
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        // With characters 10 wide and a limit of 50, "abc defg" overflows at 'e'; the last break
        // is before 'd', so "abc" is the line and "defg" remains. A word without a break is cut at
        // i. Requiring i > 0 puts at least one character on a line, without which a narrow limit
        // would loop forever. A blank may hang over the limit.
        if (ends || (limit > 0 && width > limit && i > 0 && text[i] != U' ')) {
            addLine(ends || lastBreak == 0 ? i : lastBreak, ends ? 1 : 0);
            i = lastBreak = 0;
            width = 0;
        } else {
            ++i;
        }
    }
    // Adds the remainder even when it is empty, so the result has at least one line.
    addLine(text.size(), 0);
    return lines;
}

void paint(Image& image, const Glyph& glyph, int penX, int baseline) {
    const SDL_Surface* picture = glyph.picture.get();
    if (!picture) return;
    const int left = penX + glyph.left, top = baseline + glyph.top;
    // Starts inside the picture when it sticks out of the image: with top -3 the first row is 3.
    for (int y = std::max(0, -top); y < std::min(picture->h, image.height - top); ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const char*>(picture->pixels) + y * picture->pitch);
        for (int x = std::max(0, -left); x < std::min(picture->w, image.width - left); ++x) {
            Color4& pixel = image.at(left + x, top + y);
            // Keeps the stronger cover, so that where glyphs overlap the later one does not erase
            // the earlier one's edge. Equal channels make white with premultiplied alpha.
            const std::uint8_t cover = std::max(pixel.a, static_cast<std::uint8_t>(row[x] >> 24));
            pixel = {cover, cover, cover, cover};
        }
    }
}

int toPixels(float points) {
    // Negative sizes become 0, which for a box side means that it fits the text.
    return static_cast<int>(std::clamp(points, 0.0f, static_cast<float>(kLargestSide)));
}

}  // namespace

std::optional<Image> rasterizeText(const std::string& text, const TextStyle& style) {
    const std::u32string characters = decodeUtf8(text);
    const int boxWidth = toPixels(style.box.width), boxHeight = toPixels(style.box.height);

    Face* face = nullptr;
    std::vector<std::u32string_view> lines;
    int textHeight = 0;
    // Tries one size after another, wrapping anew each time because narrower letters may need
    // fewer lines. At size 20 a text 28 high counts as 23 and fits a box of 24. A size that starts
    // at or below the smallest is tried once.
    for (int size = std::max(toPixels(style.size), 1);; --size) {
        face = findFace(style.font, size);
        if (!face) return std::nullopt;
        lines = wrap(characters, *face, boxWidth);
        textHeight = static_cast<int>(lines.size()) * face->lineHeight();
        // The empty space above and below the letters may stick out of the box.
        if (boxHeight == 0 || textHeight - size / 4 <= boxHeight || size <= kSmallestSize) break;
    }

    int textWidth = 0;
    for (const auto line : lines)
        textWidth = std::max(textWidth, face->width(line));
    Image image(boxWidth > 0 ? boxWidth : std::min(textWidth, kLargestSide),
                boxHeight > 0 ? boxHeight : std::min(textHeight, kLargestSide));

    // Both kinds of alignment are numbered 0, 1, 2: so many halves of the spare room come before the text.
    const int spare = image.height - textHeight;
    // With 10 to spare, Center adds 5 and Bottom 10. Text that is too high is centred whatever the
    // alignment: -6 gives -3, cutting both ends.
    int baseline = face->ascent() + (spare < 0 ? spare / 2 : spare * static_cast<int>(style.verticalAlign) / 2);
    for (const auto line : lines) {
        // May be negative when a line is wider than the image; paint clips it.
        int pen = (image.width - face->width(line)) * static_cast<int>(style.align) / 2;
        for (char32_t character : line) {
            const Glyph& glyph = face->glyph(character);
            paint(image, glyph, pen, baseline);
            pen += glyph.advance;
        }
        baseline += face->lineHeight();
    }
    return image;
}

void purgeFonts() {
    faces().clear();
    // Forgetting the unusable files lets them be tried and reported again.
    unusableFonts().clear();
}

}  // namespace engine
