/*
 * Makes sprites from files, textures and cached frames, and draws them as one textured rectangle
 * each. The makers and init methods that are given a picture end in initWithTexture with a
 * rectangle, which stores the texture and lets setTextureRect keep the content size equal to the
 * rectangle. SpriteBatch draws nothing itself: it puts its blend in force in the shared renderer
 * while its children are visited.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::shared().addImage(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return texture ? createWithTexture(texture, {{}, texture->getContentSize()}) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    // The texture is tested first, so no sprite is made for a null one.
    Sprite* sprite = texture ? create() : nullptr;
    if (sprite) sprite->initWithTexture(texture, rect);
    return sprite;
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    return frame ? createWithTexture(frame->getTexture(), frame->getRect()) : nullptr;
}

Sprite* Sprite::createWithFrameName(const std::string& name) {
    return createWithFrame(SpriteFrameCache::shared().get(name));
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::shared().addImage(file));
}

bool Sprite::initWithTexture(Texture* texture) {
    return texture && initWithTexture(texture, {{}, texture->getContentSize()});
}

// A null texture is still stored along with the rectangle, so the sprite goes blank and false
// comes back. The overload without a rectangle returns earlier and leaves the sprite as it was.
bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    setTexture(texture);
    setTextureRect(rect);
    return texture != nullptr;
}

bool Sprite::initWithFrame(SpriteFrame* frame) {
    return frame && initWithTexture(frame->getTexture(), frame->getRect());
}

bool Sprite::initWithFrameName(const std::string& name) {
    return initWithFrame(SpriteFrameCache::shared().get(name));
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    Node::setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    initWithFrame(frame);
}

SpriteFrame* Sprite::getDisplayFrame() const {
    return SpriteFrame::create(texture_, rect_);
}

void Sprite::draw(const Transform& world) {
    if (!texture_ || getOpacity() == 0 || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    Rect source = rect_;
    // A mirrored source starts at the far edge and runs backwards: x 10 with width 30 becomes x 40
    // with width -30. The box on the screen keeps the plain size.
    if (flipX_) source = {source.maxX(), source.minY(), -source.size.width, source.size.height};
    if (flipY_) source = {source.minX(), source.maxY(), source.size.width, -source.size.height};
    Renderer::shared().drawImage(*texture_, source, {{}, rect_.size}, world, vertexColor(getColor(), getOpacity()),
                                 blend_);
}

SpriteBatch* SpriteBatch::create(const std::string& file) {
    return createWithTexture(TextureCache::shared().addImage(file));
}

SpriteBatch* SpriteBatch::createWithTexture(Texture* texture) {
    SpriteBatch* batch = texture ? make<SpriteBatch>() : nullptr;
    if (batch) batch->initWithTexture(texture);
    return batch;
}

bool SpriteBatch::initWithTexture(Texture* texture) {
    texture_ = texture;
    return texture != nullptr;
}

void SpriteBatch::visit(const Transform& parent) {
    // The exchange hands back the override that was in force. Restoring it after the children lets
    // a batch inside another one end without losing the outer blend.
    const std::optional<Blend> outer = Renderer::shared().exchangeBlendOverride(blend_);
    Node::visit(parent);
    Renderer::shared().exchangeBlendOverride(outer);
}

}  // namespace engine
