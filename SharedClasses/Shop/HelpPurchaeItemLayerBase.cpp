/*
 * Lays out the figures of one shop item: a price with its currency icon, and above it either a
 * count or a caption picture. initWithBg stores the type and the base line before it adds the
 * parts, because the placing code reads them. setLabelString can change the count afterwards, and
 * setLabelPos then moves count and price together. Positions come from the middle of the item and
 * from heights above the base line for the current resolution.
 */
#include "SharedClasses/Shop/HelpPurchaeItemLayerBase.h"

#include <algorithm>
#include <cmath>

#include "SharedClasses/Menus/MenuParts.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;

namespace {

constexpr PerResolution<Size> kPriceDigit{{{9, 15}, {20, 23}, {18, 30}, {9, 15}, {18, 30}}};
constexpr PerResolution<Size> kCountDigit{{{8, 15}, {15, 20}, {16, 30}, {8, 15}, {16, 30}}};
constexpr PerResolution<float> kCaptionWidth{50, 100, 100, 50, 100};
constexpr PerResolution<float> kLotteryShift{-10, -20, -20, -10, -20};
constexpr float kGemIconScale = 0.4f;

// Heights above the base line.
constexpr PerResolution<float> kPriceHeight{5, 40, 10, 5, 10};
constexpr PerResolution<float> kCountHeight{50, 140, 100, 50, 100};
constexpr PerResolution<float> kChangedCountHeight{50, 140, 100, 50, 140};
constexpr PerResolution<float> kCaptionHeight{50, 137, 100, 50, 100};

// The strip holds consecutive characters beginning with first, in cells of equal size. The price
// strip begins at '.', which puts '0' in its third cell, after '.' and '/'.
AtlasLabel* figure(const std::string& text, const char* strip, Size cell, char first) {
    return AtlasLabel::create(text, CCResource::getName(strip), int(cell.width), int(cell.height), first);
}

bool isShell(const goodInfo& good) {
    return good.typeAttribute == "Bullet" && good.itemId != 0;
}

bool isWeapon(const goodInfo& good) {
    return good.productId == "Weapon";
}

}  // namespace

bool HelpPurchaeItemLayerBase::initWithBg(const std::string& frameName, const goodInfo& good) {
    if (!initWithFrameName(frameName)) return false;
    type_ = good.typeAttribute;
    labelBaseY_ = good.labelBaseY;

    addPrice(good);
    // A caption replaces the count for weapons and for "Bullet" goods whose itemId is 0. A
    // "Bullet" good with another id shows its count.
    if ((good.itemId != 0 || type_ != "Bullet") && !isWeapon(good)) {
        addCount(good.moneyAmount);
    } else {
        addCaption(good);
    }
    return true;
}

float HelpPurchaeItemLayerBase::middle() const {
    // Rounded down to a whole unit: a width of 125 gives 62.
    return std::floor(getContentSize().width / 2);
}

void HelpPurchaeItemLayerBase::addPrice(const goodInfo& good) {
    // Prices below 1 keep one decimal, so 0.5 shows as "0.5", while 6 shows as "6".
    const std::string price = format(good.chinaCoins >= 1 ? "%.0f" : "%.1f", good.chinaCoins);
    coinsLabel_ = figure(price, "ui_shop_num_01.png", kPriceDigit.get(), '.');
    const bool gems = good.itemType == kGoodGemProp;
    Sprite* icon = menus::fileSprite(gems ? "baoshi_jiesuo.png" : "button_other_022.png");
    if (!coinsLabel_ || !icon) return;
    if (gems) icon->setScale(kGemIconScale);

    // In Japanese the currency follows the figure.
    const bool japanese = Application::getCurrentLanguage() == Language::Japanese;
    const bool iconFollows = japanese && !isShell(good);
    const bool leftOfMiddle = iconFollows || (japanese && isWeapon(good));
    // The icon is a child of the price label and moves with it. It stands at the label's right end
    // when it follows the figure, and otherwise ends where the figure begins.
    menus::placeAnchored(coinsLabel_.get(), icon, iconFollows ? kAnchorBottomLeft : kAnchorBottomRight,
                         {iconFollows ? coinsLabel_->getContentSize().width : 0, 0});

    // The bounding box includes the scale set above, which the content size would not. Shifting
    // the figure by half the icon centres the pair: with the middle at 60, an icon 20 wide in
    // front and a figure 30 wide, the figure covers 55 to 85 and the icon 35 to 55.
    const float halfIcon = icon->getBoundingBox().size.width / 2;
    menus::placeAnchored(this, coinsLabel_.get(), kAnchorCentre,
                         {middle() + (leftOfMiddle ? -halfIcon : halfIcon), labelBaseY_ + kPriceHeight.get()});
}

void HelpPurchaeItemLayerBase::addCount(int count) {
    label_ = figure(std::to_string(count), "ui_shop_num_04.png", kCountDigit.get(), '0');
    if (!label_) return;
    menus::place(this, label_.get(),
                 {middle() - std::floor(label_->getContentSize().width / 2), labelBaseY_ + kCountHeight.get()});
}

void HelpPurchaeItemLayerBase::addCaption(const goodInfo& good) {
    cunChuSp_ = menus::frameSprite(isWeapon(good) ? good.itemName + ".png" : "fonts_shop_cunchu.png");
    if (!cunChuSp_) return;
    // Shrinks a wide caption but never enlarges one: at a limit of 100, a picture 200 wide is
    // scaled by 0.5 and one 80 wide stays as it is.
    cunChuSp_->setScale(std::min(1.f, kCaptionWidth.get() / cunChuSp_->getContentSize().width));
    menus::placeAnchored(this, cunChuSp_.get(), kAnchorBottom, {middle(), labelBaseY_ + kCaptionHeight.get()});
}

void HelpPurchaeItemLayerBase::setLabelString(int count) {
    // An item with a caption has no count label, so the call does nothing there.
    if (!label_ || !coinsLabel_) return;
    label_->setString(std::to_string(count));
    // The width depends on the number of digits, so both labels are placed again after the text
    // has changed.
    setLabelPos();
}

void HelpPurchaeItemLayerBase::setLabelPos() {
    const float centre = middle() + (type_ == "Lottery" ? kLotteryShift.get() : 0);
    const float halfCount = label_->getContentSize().width / 2;
    // With the centre at 60 and a count 40 wide, the count is put at 40 and the price at 80. The
    // price therefore moves outwards as the count grows.
    label_->setPosition({centre - halfCount, labelBaseY_ + kChangedCountHeight.get()});
    coinsLabel_->setPosition({centre + halfCount, labelBaseY_ + kPriceHeight.get()});
}
