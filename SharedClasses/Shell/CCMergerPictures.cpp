/*
 * Lays tiles out from left to right into strips and stacks strips from the bottom up into boxes.
 * Each CCSpriteAndNum says which picture to repeat and how it is turned or mirrored; addToSprite
 * makes the tiles and passes the grown size on to the next element. wrap then gives the finished
 * strip or box a parent that has its size, from which a box learns the measures of its rows.
 */
#include "SharedClasses/Shell/CCMergerPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "extern/Anchors.h"

using namespace engine;

CCSpriteMerger* CCSpriteMerger::create() {
    return make<CCSpriteMerger>();
}

CCSpriteMerger* CCSpriteMerger::create(const std::string& file) {
    CCSpriteMerger* merger = create();
    return merger->initWithFile(file) ? merger : nullptr;
}

void CCSpriteMerger::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    // Holders, rows and wrappers are mergers too, so the value travels down level by level until
    // it reaches the tiles.
    for (const auto& child : getChildren()) {
        child->setOpacity(opacity);
    }
}

CCSpriteAndNum* CCSpriteAndNum::spriteAndCreateNum(const std::string& imageName, float rotation, int count,
                                                   bool fromFrame) {
    return spriteAndCreateNum(imageName, rotation, count, 1, 1, fromFrame);
}

CCSpriteAndNum* CCSpriteAndNum::spriteAndCreateNum(const std::string& imageName, float rotation, int count,
                                                   float scaleX, float scaleY, bool fromFrame) {
    auto* element = autoreleased(new CCSpriteAndNum);
    element->imageName = imageName;
    element->rotation = rotation;
    element->count = count;
    element->scaleX = scaleX;
    element->scaleY = scaleY;
    element->fromFrame = fromFrame;
    return element;
}

Size CCMergerPictures::addToSprite(Sprite* container, const CCSpriteAndNum* element, Size size) {
    ENGINE_ASSERT(element != nullptr);
    if (!element) return size;
    // A negative scale mirrors the tile, but the room it takes up stays positive.
    const float stretchX = std::abs(element->scaleX);
    const float stretchY = std::abs(element->scaleY);

    for (int i = 0; i < element->count; ++i) {
        Sprite* tile = element->fromFrame ? Sprite::createWithFrameName(element->imageName)
                                          : CCSpriteMerger::create(element->imageName);
        ENGINE_ASSERT(tile != nullptr);
        // Where the assertion does not stop the program, a picture that cannot be loaded ends this
        // element only: the size so far is kept and the next element goes on from there.
        if (!tile) break;
        tile->setScaleX(element->scaleX);
        tile->setScaleY(element->scaleY);
        tile->setRotation(element->rotation);
        // Smoothing could blend the edges of neighbouring tiles into visible seams. The setting is
        // the texture's, so other sprites that use the same texture get it too.
        tile->getTexture()->setSmooth(false);

        // The holder lets the tile turn and mirror about its centre while the strip is laid out by corners.
        const Size cell{stretchX * tile->getContentSize().width, stretchY * tile->getContentSize().height};
        CCSpriteMerger* holder = CCSpriteMerger::create();
        holder->setContentSize(cell);
        holder->setAnchorPoint(kAnchorBottomLeft);
        holder->setPosition({size.width + element->offsetX, element->offsetY});
        tile->setAnchorPoint(kAnchorCentre);
        tile->setPosition(cell.center());
        holder->addChild(tile);
        container->addChild(holder);

        size = {size.width + stretchX * cell.width, std::max(size.height, stretchY * cell.height)};
    }
    return size;
}

namespace {

// The container is given no size of its own, so the outer sprite carries it for callers that
// anchor or stack the result.
CCSpriteMerger* wrap(CCSpriteMerger* container, Size size) {
    container->setAnchorPoint(kAnchorBottomLeft);
    CCSpriteMerger* whole = CCSpriteMerger::create();
    whole->addChild(container);
    whole->setContentSize(size);
    return whole;
}

}  // namespace

CCSpriteMerger* CCMergerPictures::spriteWithSprites_horizontal(const std::vector<CCSpriteAndNum*>& elements) {
    CCSpriteMerger* container = CCSpriteMerger::create();
    Size size;
    for (const CCSpriteAndNum* element : elements) {
        size = addToSprite(container, element, size);
    }
    return wrap(container, size);
}

CCSpriteMerger* CCMergerPictures::spriteWithSprites_rectangle(const std::string& corner, const std::string& edge,
                                                              const std::string& centre, int widthCount,
                                                              int heightCount, bool fromFrame) {
    const auto tiles = [fromFrame](const std::string& image, int count, float rotation, float scaleX, float scaleY) {
        return CCSpriteAndNum::spriteAndCreateNum(image, rotation, count, scaleX, scaleY, fromFrame);
    };
    const auto borderRow = [&](float scaleY) {
        return std::vector{tiles(corner, 1, 0, 1, scaleY), tiles(edge, widthCount, 0, 1, scaleY),
                           tiles(corner, 1, 0, -1, scaleY)};
    };

    CCSpriteMerger* container = CCSpriteMerger::create();
    float height = 0;
    const auto addRow = [&](const std::vector<CCSpriteAndNum*>& elements) {
        CCSpriteMerger* row = spriteWithSprites_horizontal(elements);
        row->setAnchorPoint(kAnchorBottomLeft);
        row->setPosition({0, height});
        container->addChild(row);
        height += row->getContentSize().height;
        return row->getContentSize().width;
    };

    // The bottom row comes first because y grows upwards. With every tile 16 square, 3 by 2 centre
    // tiles give a box of 80 by 64: five tiles across and four rows.
    const float width = addRow(borderRow(-1));
    for (int i = 0; i < heightCount; ++i) {
        // The top edge turned by -90 is the left side and by 90 the right. A turned tile keeps the
        // cell of the unturned one, so the sides line up when the edge picture is square.
        addRow({tiles(edge, 1, -90, 1, 1), tiles(centre, widthCount, 0, 1, 1), tiles(edge, 1, 90, 1, 1)});
    }
    addRow(borderRow(1));

    CCSpriteMerger* box = wrap(container, {width, height});
    // The box has no picture of its own and colour does not pass to the tiles, so this never shows.
    box->setColor({255, 0, 0});
    return box;
}
