/*
 * Builds speech bubbles from sprites and a label, gives the parts a timed entrance and returns one
 * parent node for the caller to add. Both public makers take the same path: estimate the text's
 * area, make the parts, size a tiled box, arrange everything about the origin and assemble it. The
 * box needs the width found while making the parts, and arranging needs the size of the box, so
 * this order is fixed. A Bubble carries the node pointers from step to step.
 */
#include "SharedClasses/Menus/PopupBoxLayerBase.h"

#include <algorithm>
#include <cmath>

#include "SharedClasses/Menus/MenuParts.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;

namespace {

constexpr PerResolution<float> kScale{0.5f, 1, 0.5f, 0.5f, 1};
/// The cells of "fonts_laser_num.png".
constexpr PerResolution<Size> kDigit{{{11, 16}, {14, 17}, {22, 32}, {11, 16}, {22, 32}}};
// Subtracted from the tail's x before mirroring, so on the left 3 moves the tail 3 points right
// and -6 moves it 6 points left; box and text follow.
constexpr PerResolution<float> kMirroredTailShift{3, -6, 3, 3, -6};
constexpr PerResolution<Point> kHangingTailInset{{{4, 8}, {0, 0}, {4, 8}, {4, 8}, {0, 0}}};
constexpr Color kLoneTextColor{255, 229, 11};
constexpr float kPixelsPerFontPoint = 96.f / 72;

/// The nodes of one popup while it is put together.
struct Bubble {
    Sprite* pointer = nullptr;
    /// Joins the pointer to the box.
    Sprite* tail = nullptr;
    Sprite* box = nullptr;
    Node* label = nullptr;
    /// The coin beside a price.
    Sprite* coin = nullptr;
    float lineWidth = 0;
};

// A missing picture becomes an empty sprite, so the later steps can measure, place and animate it
// without null checks.
Sprite* orEmpty(Sprite* sprite) {
    return sprite ? sprite : Sprite::create();
}

// Estimates the label's area from the byte count, without measuring glyphs. For 30 bytes of
// Chinese, 4 characters a line and font size 12, there are 10 characters, rounded up to 3 lines,
// which gives 51 by 48. Empty text gives no lines and a height of 0.
Size textArea(const std::string& text, float fontSize, int charsPerLine, int language) {
    charsPerLine = std::max(charsPerLine, 1);
    const int characters = static_cast<int>(text.size()) / (language == kLanguageChinese ? 3 : 2);
    const int lines = (characters + charsPerLine - 1) / charsPerLine;
    return {int(charsPerLine * fontSize * 0.8f * kPixelsPerFontPoint), int(lines * fontSize * kPixelsPerFontPoint)};
}

/// Everything but the box.
Bubble makeParts(const std::string& text, const std::string& font, float fontSize, Size area,
                 const std::string& pointerImage, bool numberForm) {
    Bubble bubble;
    bubble.pointer = orEmpty(Sprite::create(pointerImage));
    bubble.tail = orEmpty(menus::fileSprite("ui_skip_1.png"));
    // The coin stays null outside the number form, which is how the later steps recognise a price.
    if (numberForm) {
        bubble.label = menus::digits(text, "fonts_laser_num.png", kDigit.get());
        bubble.coin = orEmpty(menus::fileSprite("ui_pur_buton_01xiao.png"));
        bubble.coin->setScale(0.5f);
    } else {
        bubble.label = Label::create(text, font, fontSize, area, Align::Left);
    }
    bubble.lineWidth = numberForm ? bubble.label->getContentSize().width : area.width;
    return bubble;
}

// Columns are rounded down and rows up: content of 200 by 70 with tiles of 32 by 64 asks for 6
// columns and 2 rows. A tile side must be at least 1, since it is cut to an int before dividing.
Sprite* makeBox(Size content, Size tile) {
    Sprite* box =
        menus::tipBox(int(content.width / int(tile.width)), int(std::ceil(content.height / int(tile.height))));
    box->setAnchorPoint(kAnchorBottomLeft);
    return box;
}

/// The box of `tiles` with each tile drawn `side` points wide and high, whatever the size of its picture. A bubble
/// counts its tiles at 32 s points, and the 960 x 640 set's pictures are twice that.
Sprite* drawTilesAt(Sprite* tiles, float side) {
    if (const Sprite* tile = menus::fileSprite("tips_bg_02.png")) tiles->setScale(side / tile->getContentSize().width);
    // The wrapper reports the scaled size as its content size, which arrange reads. Its own scale
    // stays 1, so the scaleTo in assemble cannot undo the scale of the tiles.
    Sprite* box = Sprite::create();
    box->setAnchorPoint(kAnchorBottomLeft);
    box->setContentSize(tiles->getBoundingBox().size);
    box->addChild(tiles);
    return box;
}

/// A box whose tiles are drawn `side` points wide and high.
Sprite* makeFineBox(Size content, float side) {
    return drawTilesAt(makeBox(content, {side, side}), side);
}

/// Lays the bubble out to the right of the pointer, moved by `offset`, and mirrors that for the left-hand placements.
void arrange(const Bubble& bubble, PLACEMENT placement, Point offset) {
    const bool left = placement == kPlaceAboveLeft || placement == kPlaceLeft || placement == kPlaceBelowLeft;
    const bool right = placement == kPlaceAboveRight || placement == kPlaceRight || placement == kPlaceBelowRight;
    if (!left && !right) return;
    const bool below = placement == kPlaceBelowLeft || placement == kPlaceBelowRight;
    const bool beside = placement == kPlaceLeft || placement == kPlaceRight;

    const Size box = bubble.box->getContentSize();
    const Size tail = bubble.tail->getContentSize();
    const int margin = int(std::abs(box.width - bubble.lineWidth) / 2 + 1);
    const int rise = int(box.height / 2 - 8 * kScale.get());

    Point tailAt = bubble.pointer->getContentSize().center() - (below ? kHangingTailInset.get() : Point(7, 5));
    if (left) tailAt.x -= kMirroredTailShift.get();
    const Point joint = tailAt + Point(tail.width, below ? -tail.height : tail.height);
    Point corner = beside ? Point(joint.x, joint.y / 8) : joint;
    // Must be taken before the corner drops. With a box 64 high at scale 1, rise is 24: below the
    // pointer, the text's middle lies 24 under the joint, while the box reaches from 12 above the
    // joint to 52 beneath it.
    const Point labelAt = corner + Point(margin, below ? -rise : rise) + offset;
    if (below) corner.y += float(rise / 2) - box.height;

    const float side = left ? 1 : 0;
    // Positions are worked out for the right. For the left, x changes sign and the anchor moves to
    // the other edge, so the bubble still extends away from the pointer.
    const auto put = [left](Node* node, Point anchor, Point at) {
        node->setAnchorPoint(anchor);
        node->setPosition({left ? -at.x : at.x, at.y});
    };
    put(bubble.tail, {side, below ? 1 : 0}, tailAt);
    put(bubble.box, {side, 0}, corner + offset);
    put(bubble.label, {side, 0.5f}, labelAt);
    // The opposite anchor at the same point sets the coin edge to edge with the digits.
    if (bubble.coin) put(bubble.coin, {1 - side, 0.5f}, labelAt);
    for (Sprite* sprite : {bubble.pointer, bubble.tail}) {
        sprite->setFlipX(left);
        sprite->setFlipY(below);
    }
}

Action appearAfter(float seconds) {
    return act::sequence(act::hide(), act::delay(seconds), act::show());
}

// With the pointer, the parts come in one after another: pointer at once, tail at 0.2 seconds, box
// at 0.3, then the text at 0.5, or the coin at 0.5 and the digits at 0.6.
Node* assemble(const Bubble& bubble, bool withPointer) {
    Node* popup = Node::create();
    popup->addChild(bubble.box, 0);
    popup->addChild(bubble.label, 1);
    // This hides the part but does not remove it; the popup stays in its parent until somebody
    // takes it out.
    const Action vanishLater = act::sequence(act::delay(3), act::hide(), act::delay(2));

    if (withPointer) {
        popup->addChild(bubble.pointer, 1);
        popup->addChild(bubble.tail, 1);
        bubble.pointer->runAction(act::sequence(act::blink(0.2f, 10), act::show()));
        bubble.tail->runAction(appearAfter(0.2f));
        bubble.box->runAction(act::sequence(appearAfter(0.3f), act::scaleTo(0.1f, 1)));
    } else {
        bubble.box->runAction(act::sequence(act::show(), act::scaleTo(0.1f, 1), vanishLater));
    }

    if (bubble.coin) {
        popup->addChild(bubble.coin, 1);
        bubble.coin->runAction(appearAfter(0.5f));
        bubble.label->runAction(appearAfter(0.6f));
    } else if (withPointer) {
        bubble.label->runAction(appearAfter(0.5f));
    } else {
        bubble.label->setColor(kLoneTextColor);
        bubble.label->runAction(act::sequence(act::show(), vanishLater));
    }
    return popup;
}

}  // namespace

PopupBoxLayerBase* PopupBoxLayerBase::sharedPopupBoxLayerBase() {
    static PopupBoxLayerBase* const shared = new PopupBoxLayerBase;
    return shared;
}

Node* PopupBoxLayerBase::createPopupBoxByString(const std::string& text, const std::string& fontName, float fontSize,
                                                int charsPerLine, int spareSizeA, int spareSizeB, PLACEMENT placement,
                                                bool spareFlag, int language, const std::string& pointerImage,
                                                bool numberForm, bool withPointer) {
    const Size area = textArea(text, fontSize, charsPerLine, language);
    Bubble bubble = makeParts(text, fontName, fontSize, area, pointerImage, numberForm);
    const Size tile = Size(32, 64) * kScale.get();
    // A price's coin stands before its digits, inside the box.
    const float coinWidth = bubble.coin ? bubble.coin->getBoundingBox().size.width : 0;
    bubble.box = drawTilesAt(makeBox({bubble.lineWidth + coinWidth, area.height}, tile), tile.width);
    arrange(bubble, placement, {});
    return assemble(bubble, withPointer);
}

Node* PopupBoxLayerBase::createPopupBoxByStringAndSprite(const std::string& text, const std::string& fontName,
                                                         float fontSize, int charsPerLine, float offsetX, float offsetY,
                                                         PLACEMENT placement, bool spareFlag, int language,
                                                         const std::string& pointerImage, bool numberForm,
                                                         Point spriteOffset, const std::string& spriteFile) {
    const Size area = textArea(text, fontSize, charsPerLine, language);
    Sprite* picture = orEmpty(Sprite::create(spriteFile));
    const Size extra = picture->getContentSize();

    Bubble bubble = makeParts(text, fontName, fontSize, area, pointerImage, numberForm);
    bubble.box = makeFineBox({bubble.lineWidth + extra.width, std::max(area.height, extra.height)}, 16 * kScale.get());
    // The offset moves box, text and coin, while pointer and tail stay at the point spoken of.
    arrange(bubble, placement, {offsetX, offsetY});

    Node* popup = assemble(bubble, true);
    // Added after arranging, so a left-hand placement does not mirror the picture's offset.
    menus::place(popup, picture, spriteOffset, 1)->runAction(appearAfter(0.5f));
    return popup;
}
