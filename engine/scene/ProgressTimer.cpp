/*
 * Draws a horizontal bar by cropping the held sprite's texture rectangle to a share of its width;
 * the sprite lends picture, tint, opacity and blend, and its own draw is not called.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* timer = make<ProgressTimer>();
    timer->sprite_ = sprite;
    timer->setAnchorPoint({0.5f, 0.5f});
    timer->setContentSize(sprite->getContentSize());
    return timer;
}

void ProgressTimer::setPercentage(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressTimer::draw(const Transform& world) {
    Texture* texture = sprite_->getTexture();
    if (!texture || percent_ <= 0) return;
    Rect source = sprite_->getTextureRect();
    // At 25 percent a 200 wide source becomes 50.
    source.size.width *= percent_ / 100;
    const Color4 color = vertexColor(sprite_->getColor(), sprite_->getOpacity() * getOpacity() / 255);
    Renderer::shared().drawImage(*texture, source, {{}, source.size}, world, color, sprite_->getBlend());
}

}  // namespace engine
