/*
 * Builds a shop cell from its goods record: a normal and a pressed face, one button over both, and
 * a menu that holds the button on the delegate's grid. While the partner's bonus is on, a badge is
 * laid over the cell. draw creates the menu that setPosition moves, so it has to run first.
 */
#include "Classes/Shop/GoldCoin.h"

#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Shop/Products.h"
#include "bridge/KestovaController.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kMenuTagBase = 12344;
constexpr int kBadgeZ = 5;
constexpr int kBadgeTag = 100;

struct BonusBadge {
    const char* product;
    const char* picture;
};

constexpr BonusBadge kBonusBadges[] = {
    {"PRODUCT_COIN_100", "SK_Bonus_30.png"},    {"PRODUCT_COIN_200", "SK_Bonus_60.png"},
    {"PRODUCT_COIN_500", "SK_Bonus_150.png"},   {"PRODUCT_COIN_1000", "SK_Bonus_300.png"},
    {"PRODUCT_COIN_5000", "SK_Bonus_1500.png"}, {"PRODUCT_COIN_10000", "SK_Bonus_3000.png"},
};

// Gives null when the face cannot be set up; the failed object is already autoreleased and needs
// no clean-up.
HelpPurchaeItemLayer* makeFace(const std::string& frameName, const goodInfo& good) {
    auto* face = autoreleased(new HelpPurchaeItemLayer);
    return face->initWithBg(frameName, good) ? face : nullptr;
}

}  // namespace

void GoldCoin::draw() {
    const goodInfo& good = getItemData();
    setNormalButton(makeFace(good.imgName, good));
    setSelButton(makeFace(good.imgNameGray, good));
    // The pressed face is the measure for the badge's offset, so its size is kept before
    // addBonusBadge runs.
    if (selButton_) pressedSize_ = selButton_->getContentSize();
    setGoodsItemSprite(MenuItemSprite::create(normalButton_, selButton_, callback(this, &GoldCoin::clickItem)));

    // The menu's tag comes from the price: an amount of 6 gives 12350. Goods of equal price on one
    // grid share a tag.
    menu_ = menus::place(getDelegate()->gridNode(), Menu::create({goodsItemSprite_}), {good.layoutX, good.layoutY}, 1,
                         kMenuTagBase + good.moneyAmount);
    if (KestovaController::sharedKestovaController()->hasShopBonus()) addBonusBadge();
}

// The badge is a child of the grid and not of the menu. It is placed from the menu's position at
// this moment and does not follow a later setPosition.
void GoldCoin::addBonusBadge() {
    Node* grid = getDelegate()->gridNode();
    const auto add = [&](const char* picture, float scale, Point offset) {
        Sprite* badge =
            menus::place(grid, menus::fileSprite(picture), menu_->getPosition() + offset, kBadgeZ, kBadgeTag);
        if (badge) badge->setScale(scale);
    };
    const auto* bonus = std::ranges::find(kBonusBadges, getItemTag(), &BonusBadge::product);
    if (bonus != std::end(kBonusBadges)) {
        // With a pressed face of 120 x 90, the badge of a coin pack sits 40 right of and 45 above
        // the menu's position, at half size.
        add(bonus->picture, 0.5f, {pressedSize_.width / 3, pressedSize_.height / 2});
    } else if (getItemTag() == products::kPromotionSpree) {
        add("ui_shop_hot.png", 0.8f, {pressedSize_.width / 6, pressedSize_.height / 6});
    } else {
        // A cell with no badge of its own still adds an empty sprite under the badge tag.
        grid->addChild(Sprite::create(), kBadgeZ, kBadgeTag);
    }
}
