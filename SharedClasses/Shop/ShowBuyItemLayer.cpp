/*
 * Shows coin packs as buttons and sends the chosen one to the store. Each button's tag is its
 * place in the list, and the same tag selects the product identifier. The list keeps its own
 * references to the buttons, so scrolling can empty and refill the visible menu. Leaving by the
 * back button or by a request removes the layer and resumes the play scene; without a network the
 * layer stays.
 */
#include "SharedClasses/Shop/ShowBuyItemLayer.h"

#include <algorithm>

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "bridge/IAP.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "sdk/Settings.h"

using namespace engine;

namespace {

constexpr int kItemsInView = 6;
// Highest index that may head the list. With the five packs here, scrolling to 3 shows packs 3 and
// 4.
constexpr int kLastFirstItem = 3;

/// The normal and the pressed picture of each pack's button, by tag.
constexpr std::pair<const char*, const char*> kPackPictures[] = {
    {"UI_Images/purchase_ui/ui_pur_buton_01-20.png", "UI_Images/purchase_ui/ui_pur_buton_01-10.png"},
    {"UI_Images/purchase_ui/ui_pur_buton_01-2.png", "UI_Images/purchase_ui/ui_pur_buton_01-1.png"},
    {"UI_Images/purchase_ui/ui_pur_buton_02-2.png", "UI_Images/purchase_ui/ui_pur_buton_02-1.png"},
    {"UI_Images/purchase_ui/ui_pur_buton_03-2.png", "UI_Images/purchase_ui/ui_pur_buton_03-1.png"},
    {"UI_Images/purchase_ui/ui_pur_buton_04-2.png", "UI_Images/purchase_ui/ui_pur_buton_04-1.png"},
};

/// Empty for a tag that names no pack.
std::string storeIdentifier(int tag) {
    constexpr const char* kSuffixesFromTagOne[] = {".iap.200coins",   ".iap.500coins",  ".iap.800coins",
                                                   ".iap.2000coins",  ".iap.5000coins", ".iap.10000coins",
                                                   ".iap.20000coins", ".iap.30000coins"};
    // Tags count from 1 here: 1 gives the 200 coin pack and 8 the 30000 one, while 0 and 9 give an
    // empty identifier.
    if (tag < 1 || tag > std::ssize(kSuffixesFromTagOne)) return "";
    return std::string(settings::kProductPrefix) + kSuffixesFromTagOne[tag - 1];
}

void endShopping() {
    GameSetting::sharedGameSetting()->setShowBuyItem(false);
}

}  // namespace

bool ShowBuyItemLayer::init() {
    Layer::init();
    setPosition({0, 0});
    setKeypadEnabled(true);

    const Point centre = visibleRect().center();
    const Sprite* background = menus::place(this, menus::fileSprite("UI_Images/purchase_ui/ui_box_06.png"), centre);
    menus::place(this, Particles::create(CCResource::getName("qipao.plist")), centre + Point(310, -20));
    menus::place(this, Particles::create(CCResource::getName("qipao2.plist")), centre + Point(335, -45));

    MenuItem* backItem =
        menus::fileButton("UI_Images/purchase_ui/ui_button_17.png", "UI_Images/purchase_ui/ui_button_18.png",
                          callback(this, &ShowBuyItemLayer::back));
    // Anchoring by the corner puts the whole button inside the visible area when it is placed at
    // the top left point.
    backItem->setAnchorPoint(kAnchorTopLeft);
    backItem->setPosition(visibleRect().leftTop());
    Menu* backMenu = menus::addMenu(this, {backItem}, 10);
    if (background) backMenu->setContentSize(background->getContentSize());
    backMenu->runAction(menus::beckon());

    firstItem_ = 0;
    addPacks();
    return true;
}

void ShowBuyItemLayer::addPacks() {
    for (const auto& [normal, pressed] : kPackPictures) {
        MenuItem* item = menus::fileButton(normal, pressed, callback(this, &ShowBuyItemLayer::getMoreMoney));
        // Taken before the button is stored, so the tag equals its index, 0 for the first.
        // Reordering the pictures changes which product each button asks for.
        item->setTag(static_cast<int>(items_.size()));
        items_.emplace_back(item);
    }
    // The first view is a fixed choice of three packs; purcheaseItems replaces it with a
    // continuous run once the list is scrolled.
    packMenu_ = ClipMenu::create({items_[1], items_[2], items_[4]});
    packMenu_->alignItemsVertically(0);
    menus::place(this, packMenu_, visibleRect().center() + Point(116, 7));
}

void ShowBuyItemLayer::purcheaseItems() {
    // The buttons survive this because items_ also holds them. They must leave the menu first,
    // since a node can have only one parent.
    packMenu_->removeAllChildren();
    // Stops at the end of the list: from 3, the smaller of 3 + 6 and 5 is 5.
    const int end = std::min(firstItem_ + kItemsInView, static_cast<int>(items_.size()));
    for (int i = firstItem_; i < end; ++i) {
        packMenu_->addChild(items_[i]);
    }
    packMenu_->alignItemsVertically(10);
}

void ShowBuyItemLayer::setArrows(Node* up, Node* down) {
    upArrow_ = up;
    downArrow_ = down;
}

void ShowBuyItemLayer::scrollBy(int step) {
    // A step past either end leaves the index where it was, 3 + 1 staying 3, and the arrow on that
    // side is hidden.
    firstItem_ = std::clamp(firstItem_ + step, 0, kLastFirstItem);
    purcheaseItems();
    if (upArrow_) upArrow_->setVisible(firstItem_ > 0);
    if (downArrow_) downArrow_->setVisible(firstItem_ < kLastFirstItem);
}

// After a request the shopping flag is left set, because the purchase is still open; ShopLayerBase
// clears it on a failed transaction or a reported success. Without a network no answer will come,
// so it is cleared here.
void ShowBuyItemLayer::getMoreMoney(Node* sender) {
    menus::showPurchaseProgress();
    if (!wrapper::IAP::networkReachable()) {
        wrapper::IAP::networkUnReachableNotify();
        endShopping();
        if (GameSceneBase* scene = GameSceneBase::current()) scene->showAllMenu();
        return;
    }
    wrapper::IAP::requestProductData(storeIdentifier(sender->getTag()), 0, 0);
    returnToGame();
}

void ShowBuyItemLayer::back() {
    endShopping();
    returnToGame();
}

void ShowBuyItemLayer::returnToGame() {
    menus::playButtonSound();
    // The scene owns this layer, so removal may destroy it. The lines that follow use only the
    // scene and no members.
    removeFromParent();
    if (GameSceneBase* scene = GameSceneBase::current()) {
        scene->resumeGame();
        scene->showAllMenu();
    }
}

void ShowBuyItemLayer::DelGuangHuan(float dt) {
    endShopping();
}
