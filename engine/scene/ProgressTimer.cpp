#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Where a hand that has made `turns` clockwise meets the edge of the unit square.
Point edgePoint(float turns) {
    const Point hand(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    return Point(0.5f, 0.5f) + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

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
    const Rect rect = sprite_->getTextureRect();
    const Color4 color = vertexColor(sprite_->getColor(), sprite_->getOpacity() * getOpacity() / 255);
    // The corners are fractions of the picture.
    const auto addQuad = [&](std::initializer_list<Point> corners) {
        Vertex* quad = Renderer::shared().addQuad(texture, sprite_->getBlend());
        for (Point corner : corners) {
            if (type_ == Type::CounterClockwise) corner.x = 1 - corner.x;
            const Point local(corner.x * rect.size.width, corner.y * rect.size.height);
            const Point uv((rect.minX() + local.x) / static_cast<float>(texture->getPixelsWide()),
                           (rect.maxY() - local.y) / static_cast<float>(texture->getPixelsHigh()));
            *quad++ = {world.apply(local), uv, color};
        }
    };

    const float part = percent_ / 100;
    if (type_ == Type::LeftToRight) return addQuad({{0, 0}, {part, 0}, {0, 1}, {part, 1}});
    if (type_ == Type::BottomToTop) return addQuad({{0, 0}, {1, 0}, {0, part}, {1, part}});
    constexpr float kEighth = 0.125f;
    for (float from = 0; from < part; from += kEighth) {
        const Point to = edgePoint(std::min(from + kEighth, part));
        addQuad({{0.5f, 0.5f}, edgePoint(from), to, to});
    }
}

}  // namespace engine
