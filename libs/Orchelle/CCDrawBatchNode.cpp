#include "libs/Orchelle/CCDrawBatchNode.h"

#include "engine/render/Renderer.h"

using namespace engine;

void drawOutline(const Rect& rect, const Transform& world) {
    const Point corners[] = {rect.leftBottom(), rect.rightBottom(), rect.rightTop(), rect.leftTop()};
    for (int i = 0; i < 4; ++i) {
        Renderer::shared().drawLine(corners[i], corners[(i + 1) % 4], world, Color4{});
    }
}

void CCDrawBatchNode::visit(const Transform& parent) {
    SpriteBatch::visit(parent);
    if (!isVisible() || !rectData_) return;
    for (int i = 0; i < count_; ++i) {
        drawOutline(rectData_[i], parent * getTransform());
    }
}
