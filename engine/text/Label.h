#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/text/TextRaster.h"

namespace engine {

/// What every kind of label can do.
class TextHolder {
public:
    virtual ~TextHolder() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

/// Text in a TrueType font, as a white sprite that `setColor` tints.
class Label : public Sprite, public TextHolder {
public:
    static Label* create(const std::string& text, const std::string& font, float size, Size box = {},
                         Align align = Align::Center, VerticalAlign verticalAlign = VerticalAlign::Top);
    bool initWithString(const std::string& text, const TextStyle& style);

    /// The same text again costs nothing.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setStyle(const TextStyle& style);
    const TextStyle& getStyle() const { return style_; }
    float getFontSize() const { return style_.size; }

private:
    void render();

    std::string text_;
    TextStyle style_;
};

/// Text from a picture of equal cells that holds consecutive characters, row by row. Anchored at its bottom left.
class AtlasLabel : public Node, public TextHolder {
public:
    /// Null when the picture cannot be loaded.
    static AtlasLabel* create(const std::string& text, const std::string& file, int cellWidth, int cellHeight,
                              char firstCharacter);

    /// A character that the picture lacks leaves a gap.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    Texture* getTexture() const { return texture_; }

    void draw(const Transform& world) override;

private:
    Ref<Texture> texture_;
    std::string text_;
    Size cell_;
    unsigned char first_ = 0;
};

struct BitmapFont;

/// Left-aligned text in a bitmap font (a text ".fnt" file with one page). Anchored at its centre.
class BitmapLabel : public Node, public TextHolder {
public:
    /// Null when the font or its picture cannot be loaded.
    static BitmapLabel* create(const std::string& text, const std::string& fontFile);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }

    void draw(const Transform& world) override;

private:
    struct Placed {
        Rect source;
        /// From the label's top left, y down.
        Point offset;
    };

    std::shared_ptr<const BitmapFont> font_;
    Ref<Texture> texture_;
    std::string text_;
    std::vector<Placed> glyphs_;
};

}  // namespace engine
