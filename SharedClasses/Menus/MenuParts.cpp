/*
 * Builds the pieces that the menu screens share, from sprites and buttons to the blink of the back
 * button. Picture and sheet names pass through CCResource::getName before the engine sees them,
 * while frame names are used as they stand. A sheet therefore has to be loaded before frames are
 * taken from it. Nodes that are added here go through place, which skips a null node.
 */
#include "SharedClasses/Menus/MenuParts.h"

#include <algorithm>

#include "SharedClasses/Shell/CCMergerPictures.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "bridge/IAP.h"
#include "bridge/KestovaController.h"
#include "engine/Engine.h"
#include "extern/CCLocalizedString.h"

using namespace engine;

namespace menus {

void loadSheet(const std::string& name) {
    SpriteFrameCache::shared().addSheet(CCResource::getName(name));
}

void unloadSheet(const std::string& name) {
    SpriteFrameCache::shared().removeSheet(CCResource::getName(name));
}

Sprite* fileSprite(const std::string& name) {
    return Sprite::create(CCResource::getName(name));
}

Sprite* frameSprite(const std::string& name) {
    return Sprite::createWithFrameName(name);
}

std::string text(const std::string& key) {
    return CCLocalizedString::localizedString(key);
}

// The character `first` belongs to the first cell of the strip. The empty node lets a caller
// position and add the result without a null check.
Node* digits(const std::string& number, const std::string& strip, Size cell, char first) {
    Node* label = AtlasLabel::create(number, CCResource::getName(strip), int(cell.width), int(cell.height), first);
    return label ? label : Node::create();
}

// The tighter direction decides: 200 x 50 in a space of 100 x 100 gives min(0.5, 1) = 0.5. A side
// that fits is never divided, so an empty size gives 1.
float scaleToFit(Size size, Size space) {
    return std::min(size.width > space.width ? space.width / size.width : 1,
                    size.height > space.height ? space.height / size.height : 1);
}

// On a screen 480 wide, page 2 stands at -960.
float pageX(int page) {
    return -float(page) * visibleRect().size.width;
}

MenuItemSprite* frameButton(const std::string& normal, const std::string& pressed, Callback callback) {
    return MenuItemSprite::create(frameSprite(normal), frameSprite(pressed), std::move(callback));
}

MenuItemSprite* fileButton(const std::string& normal, const std::string& pressed, Callback callback) {
    return MenuItemSprite::create(fileSprite(normal), fileSprite(pressed), std::move(callback));
}

Menu* addMenu(Node* parent, const std::vector<MenuItem*>& items, int zOrder) {
    return place(parent, Menu::create(items), {0, 0}, zOrder);
}

MenuItemSprite* backButton(Callback callback) {
    loadSheet(kButtonSheet);
    MenuItemSprite* item = frameButton("ui_button_17.png", "ui_button_18.png", std::move(callback));
    // The item is placed by its centre, so half its size keeps it flush with both edges.
    const Point half = item->getContentSize().center();
    item->setPosition({visibleRect().minX() + half.x, visibleRect().maxY() - half.y});
    return item;
}

MenuItemSprite* closeButton(Callback callback) {
    loadSheet(kButtonSheet);
    return frameButton("ui_button_17_1.png", "ui_button_18_2.png", std::move(callback));
}

Action beckon() {
    // One round takes 2.6 s: 0.8 down to about half opacity, 0.8 back up and 1 s of rest.
    return act::repeatForever(act::sequence(act::fadeTo(0.8f, 128), act::fadeTo(0.8f, 255), act::delay(1)));
}

MenuItemSprite* addBackButton(Node* parent, int zOrder, Callback callback) {
    MenuItemSprite* item = backButton(std::move(callback));
    // The blink runs on the menu, not on the returned item.
    addMenu(parent, {item}, zOrder)->runAction(beckon());
    return item;
}

Sprite* addHand(Node* parent, Point position, int zOrder) {
    return place(parent, fileSprite("sghou.png"), position, zOrder, KestovaController::kCursorTag);
}

Sprite* tipBox(int columns, int rows) {
    return CCMergerPictures::spriteWithSprites_rectangle(CCResource::getName("tips_bg_02.png"),
                                                         CCResource::getName("tips_bg_01.png"),
                                                         CCResource::getName("tips_bg_03.png"), columns, rows, false);
}

void playButtonSound() {
    playEffect("bgm_button.ogg");
}

void showPurchaseProgress() {
    wrapper::ProgressIndicatorController::setUserInteractionEnabled(false);
    wrapper::ProgressIndicatorController::setIsPurchasing(true);
    wrapper::ProgressIndicatorController::addProgressIndicator(text("Loading"));
}

}  // namespace menus
