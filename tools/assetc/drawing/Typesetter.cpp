/*
 * Sets text as SVG path data, so that the finished drawing needs no fonts. fit tries smaller and
 * smaller scales, and wraps and measures the text anew for each until it fits the box. Measuring
 * and drawing both go through glyph, which reads an outline from FreeType once and keeps it.
 * Lengths are in units of an em of kEm, and the scale in the returned Block turns them into the
 * drawing's units.
 */
#include "tools/assetc/drawing/Typesetter.h"

#include <ft2build.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "tools/assetc/core/Diagnostics.h"

namespace assetc {
namespace {

// How far the baseline lies below the middle of the line, which puts y = 0 about halfway up the
// capitals.
constexpr double kBaseline = 0.35 * Typesetter::kEm;
// Extra room for each character; half of it goes before the outline.
constexpr double kTracking = 0.015 * Typesetter::kEm;

// The length has to be passed on because a string_view need not end in a null. Text that cannot be
// decoded is reported and treated as empty, and g_free accepts the null pointer.
std::u32string decode(std::string_view text) {
    glong length = 0;
    gunichar* characters = g_utf8_to_ucs4(text.data(), std::ssize(text), nullptr, &length, nullptr);
    if (!characters && !text.empty()) fail("a text is not UTF-8");
    std::u32string decoded(characters, characters + (characters ? length : 0));
    g_free(characters);
    return decoded;
}

/// Lines break at blanks and between Chinese characters, but never before closing punctuation.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t kFirstIdeographic = 0x2e80;
    // A blank stays with the word before it, so it ends up at the end of a line, where trimmed
    // removes it.
    if (after == ' ' || std::u32string_view(U"，。！？、：；）”…,.!?").find(after) != std::u32string_view::npos)
        return false;
    return before == ' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

std::u32string trimmed(std::u32string text) {
    // For text made up of blanks, npos + 1 is 0 and everything is erased.
    return text.erase(text.find_last_not_of(U' ') + 1);
}

}  // namespace

Typesetter::Typesetter() {
    if (FT_Init_FreeType(&library_) || FT_New_Face(library_, ASSETC_LATIN_FONT, 0, &latin_) ||
        FT_New_Face(library_, ASSETC_CJK_FONT, 0, &chinese_)) {
        fail("cannot open the fonts " ASSETC_LATIN_FONT " and " ASSETC_CJK_FONT);
    }
}

Typesetter::~Typesetter() {
    // This also frees both faces, which belong to the library.
    FT_Done_FreeType(library_);
}

const Typesetter::Glyph& Typesetter::glyph(char32_t character) {
    // The entry exists before the font is asked, so a missing character is reported once and is an
    // empty glyph from then on.
    const auto [found, isNew] = glyphs_.try_emplace(character);
    Glyph& glyph = found->second;
    if (!isNew) return glyph;

    // Index 0 means that the face lacks the character, so the Latin font has first choice and the
    // Chinese one fills the gaps.
    FT_Face face = FT_Get_Char_Index(latin_, character) ? latin_ : chinese_;
    if (!FT_Get_Char_Index(face, character) || FT_Load_Char(face, character, FT_LOAD_NO_SCALE)) {
        fail("no font has the character number " + std::to_string(character));
        return glyph;
    }
    // The Chinese font has no bold face, and its characters fill more of the em than Latin capitals do.
    const double weight = face == latin_ ? 0.012 : 0.016;
    const double unit = (face == latin_ ? 1 : 0.92) * kEm / face->units_per_EM;
    // The outline was loaded unscaled, so the strength is in font units too. Thickening widens the
    // character, which is why the advance below grows by the same weight.
    FT_Outline_Embolden(&face->glyph->outline, std::lround(weight * face->units_per_EM));
    glyph.advance = static_cast<double>(face->glyph->advance.x) * unit + weight * kEm + kTracking;

    // Static, so that the callbacks can use it without a capture and still convert to the plain
    // function pointers that FreeType takes. Returning 0 tells FreeType to go on.
    static constexpr auto add = [](void* target, char command, std::initializer_list<const FT_Vector*> points) {
        auto& added = static_cast<Glyph*>(target)->commands.emplace_back(command, std::vector<Pair>());
        for (const FT_Vector* point : points) {
            added.second.push_back({static_cast<double>(point->x), static_cast<double>(point->y)});
        }
        return 0;
    };
    using P = const FT_Vector*;
    const FT_Outline_Funcs tracer = {[](P to, void* target) { return add(target, 'M', {to}); },
                                     [](P to, void* target) { return add(target, 'L', {to}); },
                                     [](P a, P to, void* target) {
                                         return add(target, 'Q', {a, to});
                                     },
                                     [](P a, P b, P to, void* target) {
                                         return add(target, 'C', {a, b, to});
                                     }};
    FT_Outline_Decompose(&face->glyph->outline, &tracer, &glyph);
    for (auto& [command, points] : glyph.commands) {
        for (Pair& point : points) {
            // Fonts count y upwards and SVG downwards, hence the minus sign.
            point = {point.x * unit + kTracking / 2, kBaseline - point.y * unit};
        }
    }
    return glyph;
}

double Typesetter::widthOf(std::u32string_view text) {
    double width = 0;
    for (const char32_t character : text) {
        width += glyph(character).advance;
    }
    return width;
}

std::vector<std::u32string> Typesetter::wrap(const std::u32string& text, double width) {
    // There is a line from the start, so back() is valid and an empty text still has one line.
    std::vector<std::u32string> lines(1);
    std::u32string word;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            lines.emplace_back();
            continue;
        }
        word += text[i];
        // Gathers characters until a break is allowed. The end of the text and a line feed also
        // complete the word, so none is pending when a new line starts.
        if (i + 1 < text.size() && text[i + 1] != '\n' && !mayBreakBetween(text[i], text[i + 1])) continue;
        // Blanks at the end do not count toward the width. A word that is too wide by itself stays
        // whole on its line, and fit then has to shrink the text.
        if (!lines.back().empty() && widthOf(trimmed(lines.back() + word)) > width) lines.emplace_back();
        lines.back() += word;
        word.clear();
    }
    std::ranges::transform(lines, lines.begin(), trimmed);
    return lines;
}

// The line's width so far serves as the pen position that is added to the points of the next
// character.
Typesetter::Line Typesetter::outline(const std::u32string& text) {
    const auto tenths = [](double value) { return toText(std::round(value * 10) / 10) + " "; };
    Line line;
    for (const char32_t character : text) {
        for (const auto& [command, points] : glyph(character).commands) {
            line.path += command;
            for (const Pair& point : points) {
                line.path += tenths(line.width + point.x) + tenths(point.y);
            }
        }
        line.width += glyph(character).advance;
    }
    return line;
}

Typesetter::Block Typesetter::fit(std::string_view text, double fontSize, Pair box, double squeeze) {
    constexpr double kShrinkStep = 0.97;
    constexpr double kSmallestScale = 0.02;
    const std::u32string characters = decode(text);
    // Smaller letters leave room for more of them in a line, so the text is wrapped again at each
    // step of 3%.
    for (double scale = fontSize / kEm;; scale *= kShrinkStep) {
        const std::vector<std::u32string> lines = wrap(characters, box.x / (scale * squeeze) - 2 * kMargin);
        Pair size = {0, kLineHeight * static_cast<double>(lines.size())};
        for (const std::u32string& line : lines) {
            size.x = std::max(size.x, widthOf(line) + 2 * kMargin);
        }
        // Part of the line height is air, which may stick out of the box.
        const bool fits = size.x * scale * squeeze <= box.x && (size.y - kMargin) * scale <= box.y;
        // Below the smallest scale the text is accepted even if it does not fit, so the loop ends
        // for any positive font size.
        if (!fits && scale > kSmallestScale) continue;

        // Letters are narrowed only as far as needed. At scale 1 and squeeze 0.9, a text 105 wide
        // fits a box of 100, because 94.5 would, and is drawn at about 0.95 of its width.
        Block block{.scale = {std::min(scale, box.x / size.x), scale}};
        block.size = {size.x * block.scale.x, (size.y + kMargin) * scale};
        for (const std::u32string& line : lines) {
            block.lines.push_back(outline(line));
        }
        return block;
    }
}

}  // namespace assetc
