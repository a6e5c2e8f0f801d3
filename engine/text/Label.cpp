/*
 * Implements three kinds of text node. Label has the whole string rasterized into a texture and
 * then draws as a sprite, so each change of text or style makes a new picture. AtlasLabel and
 * BitmapLabel keep one picture and draw a piece of it per character: the first computes cells
 * while drawing, the second places its glyphs in setString and only replays them in draw. A bitmap
 * font is parsed anew for each BitmapLabel.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& font, float size, Size box, Align align,
                     VerticalAlign verticalAlign) {
    auto* label = make<Label>();
    return label->initWithString(text, {font, size, box, align, verticalAlign}) ? label : nullptr;
}

bool Label::initWithString(const std::string& text, const TextStyle& style) {
    text_ = text;
    setStyle(style);
    return getTexture() != nullptr;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    render();
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    render();
}

void Label::render() {
    // The lambda captures copies of the text and style, so it does not depend on the label. If no
    // texture comes back, initWithTexture returns early and the former picture and size stay.
    initWithTexture(Texture::create([text = text_, style = style_] { return rasterizeText(text, style); }));
}

AtlasLabel* AtlasLabel::create(const std::string& text, const std::string& file, int cellWidth, int cellHeight,
                               char firstCharacter) {
    Texture* texture = TextureCache::shared().addImage(file);
    if (!texture || cellWidth <= 0 || cellHeight <= 0) return nullptr;
    auto* label = make<AtlasLabel>();
    label->texture_ = texture;
    label->cell_ = {cellWidth, cellHeight};
    // Kept unsigned, as are the characters in draw, so that codes above 127 do not turn negative
    // in the subtraction.
    label->first_ = static_cast<unsigned char>(firstCharacter);
    label->setString(text);
    return label;
}

void AtlasLabel::setString(const std::string& text) {
    text_ = text;
    // Counts bytes, not decoded characters: each byte of the string takes one cell.
    setContentSize({cell_.width * static_cast<float>(text.size()), cell_.height});
}

void AtlasLabel::draw(const Transform& world) {
    const Size picture = texture_->getContentSize();
    // At least 1, so that the division and remainder by columns below are defined even for a
    // picture narrower than a cell.
    const int columns = std::max(static_cast<int>(picture.width / cell_.width), 1);
    const int rows = std::max(static_cast<int>(picture.height / cell_.height), 1);
    Rect box({}, cell_);
    for (const char character : text_) {
        // With '0' first and 4 columns, '7' is cell 7: column 3 of row 1.
        const int cell = static_cast<unsigned char>(character) - first_;
        if (cell >= 0 && cell < columns * rows) {
            const Point corner(cell_.width * static_cast<float>(cell % columns),
                               cell_.height * static_cast<float>(cell / columns));
            Renderer::shared().drawImage(*texture_, {corner, cell_}, box, world, vertexColor(getColor(), getOpacity()),
                                         kNormalBlend);
        }
        box.origin.x += cell_.width;
    }
}

// A parsed font file: glyph rectangles in the page picture and their metrics, by code point.
struct BitmapFont {
    struct Glyph {
        Rect source;
        Point offset;
        float advance;
    };

    std::string page;
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
};

namespace {

/// The value of `key` in a line of key=value pairs.
std::string field(const std::string& line, const std::string& key) {
    // The blank before the key and the equals sign after it keep "x" from matching "xoffset".
    std::size_t start = line.find(' ' + key + '=');
    if (start == std::string::npos) return "";
    start += key.size() + 2;
    const bool quoted = line[start] == '"';
    if (quoted) ++start;
    // Without a closing quote or blank the search gives npos, and substr then takes the rest of
    // the line.
    return line.substr(start, line.find(quoted ? '"' : ' ', start) - start);
}

std::shared_ptr<const BitmapFont> readBitmapFont(const std::string& file) {
    const std::optional<std::string> text = files::read(file);
    if (!text) return nullptr;
    auto font = std::make_shared<BitmapFont>();
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        const auto number = [&line](const char* key) { return toFloat(field(line, key)); };
        if (line.starts_with("common ")) font->lineHeight = number("lineHeight");
        if (line.starts_with("page ")) font->page = files::beside(file, field(line, "file"));
        if (line.starts_with("char ")) {
            font->glyphs[toInt(field(line, "id"))] = {{number("x"), number("y"), number("width"), number("height")},
                                                      {number("xoffset"), number("yoffset")},
                                                      number("xadvance")};
        }
    }
    // A file without a page or without glyphs is refused here, since the label could draw nothing
    // from it.
    if (!font->page.empty() && !font->glyphs.empty()) return font;
    logError("%s is not a bitmap font", file.c_str());
    return nullptr;
}

}  // namespace

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile) {
    auto font = readBitmapFont(fontFile);
    Texture* texture = font ? TextureCache::shared().addImage(font->page) : nullptr;
    if (!texture) return nullptr;
    auto* label = make<BitmapLabel>();
    label->font_ = std::move(font);
    label->texture_ = texture;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setString(text);
    return label;
}

void BitmapLabel::setString(const std::string& text) {
    text_ = text;
    glyphs_.clear();
    Point pen;
    float width = 0;
    for (const char32_t character : decodeUtf8(text)) {
        // The newline still goes through the lookup below; when the font has no glyph for it, the
        // loop just moves on.
        if (character == U'\n') pen = {0, pen.y + font_->lineHeight};
        const auto found = font_->glyphs.find(character);
        if (found == font_->glyphs.end()) continue;
        glyphs_.push_back({found->second.source, pen + found->second.offset});
        pen.x += found->second.advance;
        // Measured after each glyph because the pen returns to 0 at a newline; the widest line
        // wins.
        width = std::max(width, pen.x);
    }
    // The pen stands at the top of the last line, so one more line height is added. Empty text is
    // one line high.
    setContentSize({width, pen.y + font_->lineHeight});
}

void BitmapLabel::draw(const Transform& world) {
    for (const auto& [source, offset] : glyphs_) {
        // Offsets run down from the top while the box is placed from the bottom. In a label 60
        // high, a glyph 20 high at offset 34 gets y 6.
        const Rect box({offset.x, getContentSize().height - offset.y - source.size.height}, source.size);
        Renderer::shared().drawImage(*texture_, source, box, world, vertexColor(getColor(), getOpacity()),
                                     kNormalBlend);
    }
}

}  // namespace engine
