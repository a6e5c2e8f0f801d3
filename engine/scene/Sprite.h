#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a rectangle of a texture, anchored at its centre. The makers answer null, and report a missing
/// file, when the picture or frame is not there.
class Sprite : public Node {
public:
    Sprite();
    /// Shows nothing.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithFrameName(const std::string& name);

    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect);
    bool initWithFrame(SpriteFrame* frame);
    bool initWithFrameName(const std::string& name);

    /// Keeps the rectangle.
    void setTexture(Texture* texture) { texture_ = texture; }
    Texture* getTexture() const { return texture_; }
    /// In pixels from the texture's top left. It becomes the content size too.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    /// A null frame changes nothing.
    void setDisplayFrame(SpriteFrame* frame);
    /// A new frame of what it shows now.
    SpriteFrame* getDisplayFrame() const;

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    void setBlend(Blend blend) { blend_ = blend; }
    Blend getBlend() const { return blend_; }

    void draw(const Transform& world) override;

private:
    Ref<Texture> texture_;
    Rect rect_;
    Blend blend_;
    bool flipX_ = false;
    bool flipY_ = false;
};

/// The parent of many sprites of one texture, nested to any depth. They go out in one draw call, with its blend.
class SpriteBatch : public Node {
public:
    static SpriteBatch* create(const std::string& file);
    static SpriteBatch* createWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture);

    Texture* getTexture() const { return texture_; }
    void setBlend(Blend blend) { blend_ = blend; }

    void visit(const Transform& parent) override;

private:
    Ref<Texture> texture_;
    Blend blend_;
};

}  // namespace engine
