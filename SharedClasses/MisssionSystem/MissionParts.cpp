/*
 * Builds the shared pieces of the mission boxes and dialogs: boards, texts, pictures, count labels
 * and scale animations. Fixed sizes and places pass through one factor per resource set, while
 * addAtFraction works from the parent's real size and needs no factor.
 */
#include "SharedClasses/MisssionSystem/MissionParts.h"

#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/CCLabelTTFExt.h"

using namespace engine;

namespace mission {
namespace {

constexpr auto kUnit = menus::perSet(0.5f, 1.0f, 1.0f);
/// The bottom-left corner of the boxes, clear of the score bar and its top-up clock.
constexpr Point kCorner{14, 150};
constexpr int kOkTag = 1;

}  // namespace

Point scaled(Point point) {
    return point * kUnit.get();
}

// The anchor is the centre, so half the box's size is added to keep its bottom-left corner on
// kCorner whatever the size. The two tiles taken off each way are the border's.
Sprite* cornerBox(int columns, int rows) {
    Sprite* box = menus::tipBox(columns - 2, rows - 2);
    box->setAnchorPoint(kAnchorCentre);
    box->setPosition(visibleRect().leftBottom() + scaled(kCorner) + box->getContentSize().center());
    return box;
}

Label* addText(Node* parent, const std::string& text, float size, Color color, Point at, Size box) {
    // Compared before scaling, so the choice is the same on every resource set. At size 20 a
    // height of 39 gives one line and 40 wraps; the default empty box gives one line.
    const bool oneLine = box.height < 2 * size;
    Label* label = CCLabelTTFExt::create(text, menus::kFont, size * kUnit.get(), box * kUnit.get(), Align::Center,
                                         VerticalAlign::Center, oneLine);
    label->setColor(color);
    return hud::place(parent, label, scaled(at), 1);
}

Node* addAtFraction(Node* parent, Node* node, Point fraction) {
    const Size size = parent->getContentSize();
    return menus::placeAnchored(parent, node, kAnchorCentre, {size.width * fraction.x, size.height * fraction.y}, 1);
}

void shrinkToFit(Node& node, float side) {
    const Size size = node.getContentSize();
    // Never enlarges: with a side of 100 at full unit, a 200 by 50 picture gets 0.5, but one
    // already at 0.4 keeps it. The 1.0f prevents a division by zero for an empty node.
    node.setScale(std::min(node.getScale(), side * kUnit.get() / std::max({size.width, size.height, 1.0f})));
}

Node* countLabel(int count) {
    // The strip starts at '/', the character just before '0', so a digit d lies in cell d + 1.
    const Point cell = scaled({26, 36});
    return AtlasLabel::create(format("/%d", count), CCResource::getName("fonts_task_01.png"), static_cast<int>(cell.x),
                              static_cast<int>(cell.y), '/');
}

Sprite* dialogBoard(Callback ok, float panelRow) {
    hud::loadSheet(menus::kButtonSheet);
    Sprite* board = hud::picture("ui_box_12.png");
    board->setPosition(visibleRect().center() + scaled({0, 10}));
    addAtFraction(board, hud::picture("ui_box_12_1.png"), {0.5f, panelRow});
    addAtFraction(board, hud::picture("ui_teach_002_1.png"), {0.03f, 0.83f})->setScale(0.8f);

    if (MenuItemSprite* button =
            menus::frameButton("ui_button_box03_03.png", "ui_button_box03_04.png", std::move(ok))) {
        addAtFraction(button, hud::picture("font_teach_03.png"), {0.5f, 0.5f});
        button->setPosition({board->getContentSize().width / 2, board->getContentSize().height * 0.15f});
        button->setTag(kOkTag);
        menus::addMenu(board, {button}, 2);
    }
    return board;
}

// Starts from the node's current scale, so a node that should grow into view has to be made small
// first.
Action popIn(float overshoot, float rest) {
    return act::sequence(act::scaleTo(0.15f, overshoot), act::scaleTo(0.08f, rest));
}

Action popOut(float overshoot, float end) {
    return act::sequence(act::scaleTo(0.08f, overshoot), act::scaleTo(0.15f, end));
}

// Ends each beat at scale 1, so a node resting at another scale would not return to it.
Action pulse(float swellSeconds, float shrinkSeconds) {
    return act::repeatForever(act::sequence(act::easeIn(act::scaleTo(swellSeconds, 1.2f), 2),
                                            act::easeOut(act::scaleTo(shrinkSeconds, 1), 2)));
}

}  // namespace mission
