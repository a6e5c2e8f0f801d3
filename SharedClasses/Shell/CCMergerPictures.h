#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

/// A sprite that is made of other sprites and fades as one.
class CCSpriteMerger : public engine::Sprite {
public:
    static CCSpriteMerger* create();
    /// Null when the picture cannot be loaded.
    static CCSpriteMerger* create(const std::string& file);

    /// Passes the opacity on to the direct children.
    void setOpacity(std::uint8_t opacity) override;
};

/// One element of a strip: a picture repeated side by side.
class CCSpriteAndNum : public engine::Object {
public:
    /// Autoreleased. `fromFrame` takes the picture from a loaded sheet instead of a file.
    static CCSpriteAndNum* spriteAndCreateNum(const std::string& imageName, float rotation, int count, bool fromFrame);
    static CCSpriteAndNum* spriteAndCreateNum(const std::string& imageName, float rotation, int count, float scaleX,
                                              float scaleY, bool fromFrame);

    std::string imageName;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float offsetX = 0;
    float offsetY = 0;
    bool fromFrame = false;
    int count = 0;
};

/// Builds strips and boxes of any size out of tiles. Names are used as they are given; the results are autoreleased.
class CCMergerPictures {
public:
    static CCSpriteMerger* spriteWithSprites_horizontal(const std::vector<CCSpriteAndNum*>& elements);
    /// A box of `widthCount` by `heightCount` centre tiles inside a border. The corner tile is drawn as the top-left
    /// one and the edge tile as the top one.
    static CCSpriteMerger* spriteWithSprites_rectangle(const std::string& corner, const std::string& edge,
                                                       const std::string& centre, int widthCount, int heightCount,
                                                       bool fromFrame);

private:
    /// Appends an element to a strip of the given size and answers the new size.
    static engine::Size addToSprite(engine::Sprite* container, const CCSpriteAndNum* element, engine::Size size);
};
