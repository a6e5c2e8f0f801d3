#pragma once

#include "engine/scene/Sprite.h"
#include "libs/Orchelle/SpriteData.h"

/// Draws the four edges of a rectangle of a node as white lines.
void drawOutline(const engine::Rect& rect, const engine::Transform& world);

/// A batch node that outlines a list of rectangles over its sprites, for looking at collision boxes.
class CCDrawBatchNode : public engine::SpriteBatch {
public:
    SpriteData* getSD() const { return sd_; }
    void setSD(SpriteData* data) { sd_ = data; }
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }
    /// `getCount` rectangles, which the caller owns.
    const engine::Rect* getRectData() const { return rectData_; }
    void setRectData(const engine::Rect* rects) { rectData_ = rects; }

    void visit(const engine::Transform& parent) override;

private:
    engine::Ref<SpriteData> sd_;
    int count_ = 0;
    const engine::Rect* rectData_ = nullptr;
};
