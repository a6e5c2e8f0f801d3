#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "extern/PerResolution.h"

/// The pieces that menus, boards and boxes have in common. The names of files and sheets are logical ones, which are
/// mapped to the resource set and the language here.
namespace menus {

inline constexpr char kFont[] = "Arial Rounded MT Bold";
/// The sheet of the common buttons and their faces.
inline constexpr char kButtonSheet[] = "UI_GamePauseLayer.plist";
/// The brown of text on a board.
inline constexpr engine::Color kInkColor{66, 40, 0};
/// What dims the screen behind a box.
inline constexpr engine::Color4 kDimColor{10, 10, 10, 100};

/// A table for the three resource sets that ship: 480 x 320, 960 x 640 and 1280 x 800.
template <typename T>
constexpr PerResolution<T> perSet(T small, T medium, T large) {
    return {{small, large, medium, small, large}};
}

void loadSheet(const std::string& name);
void unloadSheet(const std::string& name);
engine::Sprite* fileSprite(const std::string& name);
engine::Sprite* frameSprite(const std::string& name);
std::string text(const std::string& key);
/// A number from a strip of digits. When the strip is missing it is an empty node.
engine::Node* digits(const std::string& number, const std::string& strip, engine::Size cell, char first = '0');
/// The scale, at most 1, at which something fits into a space.
float scaleToFit(engine::Size size, engine::Size space);
/// Where a strip of screen-wide pages stands when it shows that page.
float pageX(int page);

/// Adds a node, which is null when its picture is missing, at a position and answers it.
template <typename T>
T* place(engine::Node* parent, T* node, engine::Point position, int zOrder = 0, int tag = engine::Node::kNoTag) {
    if (!node) return nullptr;
    node->setPosition(position);
    parent->addChild(node, zOrder, tag);
    return node;
}

/// The same for a node that is not placed by its centre.
template <typename T>
T* placeAnchored(engine::Node* parent, T* node, engine::Point anchor, engine::Point position, int zOrder = 0,
                 int tag = engine::Node::kNoTag) {
    if (node) node->setAnchorPoint(anchor);
    return place(parent, node, position, zOrder, tag);
}

/// A button of two sprite frames.
engine::MenuItemSprite* frameButton(const std::string& normal, const std::string& pressed, engine::Callback callback);
/// A button of two picture files.
engine::MenuItemSprite* fileButton(const std::string& normal, const std::string& pressed, engine::Callback callback);
/// A menu whose items are placed in the parent's own space.
engine::Menu* addMenu(engine::Node* parent, const std::vector<engine::MenuItem*>& items, int zOrder = 0);

/// The large back button, placed for the top-left corner of the screen.
engine::MenuItemSprite* backButton(engine::Callback callback);
/// The small close button of a tip.
engine::MenuItemSprite* closeButton(engine::Callback callback);
/// The endless slow blink that draws the eye to the way out of a screen.
engine::Action beckon();
/// Adds a blinking `backButton` and answers it.
engine::MenuItemSprite* addBackButton(engine::Node* parent, int zOrder, engine::Callback callback);

/// Adds the hand that the TV remote steers.
engine::Sprite* addHand(engine::Node* parent, engine::Point position, int zOrder);
/// The background of a tip: so many whole tiles, plus a border of one tile all round.
engine::Sprite* tipBox(int columns, int rows);
void playButtonSound();
/// Tells the platform that a purchase is starting.
void showPurchaseProgress();

}  // namespace menus
