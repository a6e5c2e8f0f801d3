/*
 * Fills and serves the two pages of the payment choice: one for billing by SMS, one listing the
 * SDK's ways to pay. Reading a layout binds its nodes to static members, then updateInfo writes
 * the texts at the places these nodes mark and keeps the PaySelectLayer for later. Button presses
 * arrive in menuCallBack, are told apart by tag, and end in a call to that layer, which pays,
 * closes or switches pages. The pages hold no purchase state of their own beyond the page number
 * and buttons of the SDK list.
 */
#include "SharedClasses/Shop/PayPages.h"

#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Shop/PaySelectLayer.h"
#include "SharedClasses/Shop/Products.h"
#include "SharedClasses/Shop/ShopLayerBase.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/Device.h"
#include "engine/Engine.h"

using engine::Color;
using engine::format;
using engine::Node;
using engine::Point;

namespace {

constexpr Color kGrey{109, 109, 109};
// The small set's texts are larger than half the others', so that they can be read on a phone.
constexpr auto kHeadingSize = menus::perSet<float>(17, 30, 30);
constexpr auto kBodySize = menus::perSet<float>(13, 22, 22);
constexpr auto kSmallSize = menus::perSet<float>(12, 18, 18);
// Its place beside the phone button leaves the helpline no room for more.
constexpr auto kHelplineSize = menus::perSet<float>(11, 18, 18);
// Both offsets count from the same mark. With the first pair the text stands at x -32.5 and the
// button at x 30, so they are 62.5 apart and level at y -14.
constexpr PerResolution<Point> kHelplineOffset{{{-32.5f, -14}, {0, 0}, {-75, -28}, {0, 0}, {-75, -28}}};
constexpr PerResolution<Point> kPhoneOffset{{{30, -14}, {0, 0}, {60, -28}, {0, 0}, {60, -28}}};

/// Where a node of the layout stands on its page.
Point placeOf(const Node* page, const Node* mark) {
    // A mark's position is relative to its parent, which may be nested anywhere in the layout, so
    // it goes through world coordinates. With an unscaled page at the origin, a mark at (10, 5) in
    // a parent at (100, 50) gives (110, 55).
    return page->convertToNodeSpace(mark->getParent()->convertToWorldSpace(mark->getPosition()));
}

void write(Node* page, Point position, const std::string& text, float fontSize, Color color = engine::kWhite) {
    menus::place(page, engine::Label::create(text, "Helvetica-Bold", fontSize), position, 10)->setColor(color);
}

/// The good's name in the player's language, where the texts have one.
std::string goodName(const PaySelectLayer& choice) {
    // A missing text comes back as the key itself, which is how the lack of a translation is
    // noticed. For a good named "Coins" without an entry, the lookup returns "Good Coins" and the
    // plain "Coins" is used.
    const std::string key = "Good " + choice.getGoodName();
    const std::string name = menus::text(key);
    return name == key ? choice.getGoodName() : name;
}

// Each translation of the format has to take the price first, as a floating-point number, and the
// name second, as a string.
std::string priceText(const PaySelectLayer& choice) {
    return format(menus::text("smsPayBtnFormat").c_str(), choice.getGoodPrice(), goodName(choice).c_str());
}

void dialToCustomService(Node* sender) {
    wrapper::dialCustomerService();
}

void addHelpline(Node* page, const Node* mark) {
    const Point place = placeOf(page, mark);
    write(page, place + kHelplineOffset.get(), menus::text("CSPhone"), kHelplineSize.get(), kGrey);
    engine::MenuItem* phone =
        menus::fileButton("botton_defray_phone_001.png", "botton_defray_phone_002.png", dialToCustomService);
    phone->setPosition(place + kPhoneOffset.get());
    menus::addMenu(page, {phone}, 10);
}

}  // namespace

CGenDynamic PaySMSLayer::PaySMSLayergd("PaySMSLayer", &PaySMSLayer::createInstance);

// The members are static, so reading another page of this class points them at the new nodes.
// updateInfo therefore has to run before the next such page is read, as addPage sees to.
void PaySMSLayer::registProperty() {
    bindMember("setLabelWelcom", LabelWelcom);
    bindMember("setLabelTips", LabelTips);
    bindMember("setLabelButtomTips", LabelButtomTips);
    bindMember("setLabelActivationTips", LabelActivationTips);
    bindMember("setpayTypeLogo", payTypeLogo);
    bindMember("setMoreWayButton", MoreWayButton);
    bindMember("setSureButton", SureButton);
    bindMember("setLabelActivationReward", LabelActivationReward);
    bindMember("setLabelScene", LabelScene);
    bindMember("setSpriteScene3", SpriteScene3);
}

// The pointer is kept without ownership; that holds because the layer is the page's parent. It has
// to be set before a button is pressed, since the handlers use it unchecked.
void PaySMSLayer::updateInfo(PaySelectLayer* selectLayer) {
    selectLayer_ = selectLayer;
    const std::string purchase = menus::text("buyItem") + goodName(*selectLayer);

    write(this, placeOf(this, LabelWelcom), menus::text("thanksSupport"), kHeadingSize.get(), menus::kInkColor);
    write(this, placeOf(this, LabelTips), format(menus::text("smsPayFormat").c_str(), purchase.c_str()),
          kBodySize.get(), kGrey);
    write(this, placeOf(this, SureButton), priceText(*selectLayer), kBodySize.get());
    write(this, placeOf(this, MoreWayButton), menus::text("moreMode"), kBodySize.get());
    write(this, placeOf(this, LabelButtomTips),
          format(menus::text("smsPayTipFormat").c_str(), purchase.c_str(), selectLayer->getGoodPrice()),
          kSmallSize.get(), kGrey);
    addHelpline(this, LabelButtomTips);

    // These nodes are hidden but still serve as marks: the operator's logo is put where
    // payTypeLogo stands.
    for (Node* node : {LabelActivationReward, SpriteScene3, payTypeLogo}) {
        node->setVisible(false);
    }
    if (Node* logo = menus::place(this, menus::fileSprite(getLogoName()), placeOf(this, payTypeLogo), 10)) {
        logo->setScale(0.9f);
    }
    // The button stays visible but dead when the edition or the good does not support the SDK.
    MoreWayButton->setEnabled(PaySelectLayer::isGoodSupportOther(selectLayer->getGoodInfo()));
}

std::string PaySMSLayer::getLogoName() {
    using namespace products;
    // A case matches only if exactly one of the three operators is switched on. With both mobile
    // and telecom on, the masked value equals none of them, and the choice falls to the broader
    // channels and at last to the SIM card's operator.
    switch (ModuleCustomConfig::currentIAPType & (kChannelTelecom | kChannelMobile | kChannelUnicom)) {
        case kChannelMobile: return "mobilegame_logo.png";
        case kChannelTelecom: return "egame_logo.png";
        case kChannelUnicom: return "unicom_logo.png";
        default: break;
    }
    if (hasChannel(kChannelAnyCarrier)) return "qq_logo.png";
    if (hasChannel(kChannelMarket)) return "cmmm_logo.png";
    switch (ShopLayerBase::getIMSIType()) {
        case ShopLayerBase::kCarrierTelecom: return "egame_logo.png";
        case ShopLayerBase::kCarrierUnicom: return "unicom_logo.png";
        default: return "mobilegame_logo.png";
    }
}

// The numbers are the tags that the layout gives its buttons, so they have to change together with
// the layout. Other tags are ignored.
void PaySMSLayer::menuCallBack(Node* sender) {
    enum Item { kItemClose = 1, kItemPay = 3, kItemOtherWay = 4 };
    switch (sender->getTag()) {
        case kItemClose: return ok();
        case kItemPay: return confirmPay();
        case kItemOtherWay: return useOtherWay();
        default: return;
    }
}

// Closing removes the layer together with this page, so nothing here may touch members after the
// call.
void PaySMSLayer::ok() {
    selectLayer_->keyBackClicked();
}

void PaySMSLayer::confirmPay() {
    selectLayer_->payByMode(ShopLayerBase::kPayBySms, PaySelectLayer::kPlainTag);
}

// Goes straight to the SDK and leaves the kind of payment to it, without turning to the page that
// lists the ways.
void PaySMSLayer::useOtherWay() {
    selectLayer_->payByMode(ShopLayerBase::kPayBySdk, PaySelectLayer::kAnySdkTag);
}

CGenDynamic PayOtherLayer::PayOtherLayergd("PayOtherLayer", &PayOtherLayer::createInstance);

void PayOtherLayer::registProperty() {
    bindMember("setLabelWelcom", LabelWelcom);
    bindMember("setLabelConfirm", LabelConfirm);
    bindMember("setLabelActivationTips", LabelActivationTips);
    bindMember("setLabelButtomTips", LabelButtomTips);
    bindMember("setPayButton1", PayButton1);
    bindMember("setPayButton2", PayButton2);
    bindMember("setPayButton3", PayButton3);
    bindMember("setPayButton4", PayButton4);
    bindMember("setMenu", Menu);
    bindMember("setBackButton", BackButton);
    bindMember("setnextItem", nextItem);
    bindMember("setbackItem", backItem);
    bindMember("setLabelActivationReward", LabelActivationReward);
    bindMember("setLabelScene", LabelScene);
    bindMember("setSpriteScene3", SpriteScene3);
}

// The positions are taken as they are, without placeOf, and later used for children of Menu. The
// marks therefore have to share the coordinate space of Menu.
void PayOtherLayer::didLoadFromCCB() {
    places_ = {PayButton1->getPosition(), PayButton2->getPosition(), PayButton3->getPosition(),
               PayButton4->getPosition()};
}

void PayOtherLayer::updateInfo(PaySelectLayer* selectLayer) {
    selectLayer_ = selectLayer;
    write(this, placeOf(this, LabelWelcom), menus::text("thanksSupport"), kHeadingSize.get(), menus::kInkColor);
    write(this, placeOf(this, LabelConfirm), priceText(*selectLayer), kBodySize.get(), kGrey);
    addHelpline(this, LabelButtomTips);

    // The way back to the SMS page shows only if the edition, the good and the SIM card's operator
    // all allow billing by SMS.
    BackButton->setVisible(PaySelectLayer::isGoodSupportSMS(selectLayer->getGoodInfo()) &&
                           PaySelectLayer::canPayBySMS());
    LabelActivationReward->setVisible(false);
    SpriteScene3->setVisible(false);
    redraw();
}

// With 6 ways, page 0 shows ways 1 to 4 and the forward button, as 6 are left. Page 1 has 4 before
// it and 2 left, so it shows ways 5 and 6 and only the backward button.
void PayOtherLayer::redraw() {
    const int waysBefore = page_ * kWaysPerPage;
    const int waysLeft = ModuleCustomConfig::sdkPayTypeCount - waysBefore;
    nextItem->setVisible(waysLeft > kWaysPerPage);
    backItem->setVisible(page_ > 0);

    // The list is emptied before the buttons go, so it keeps no pointer to a removed one; Menu is
    // what owns them.
    for (Node* button : std::exchange(payButtons_, {})) {
        button->removeFromParent();
    }
    for (int i = 0; i < kWaysPerPage && i < waysLeft; ++i) {
        // Ways count from 1, and the number serves both as the tag and in the picture's name: the
        // first on page 1 is 4 + 0 + 1 = 5, with "botton_defray_PayOther05_001.png".
        const int way = waysBefore + i + 1;
        const std::string picture = format("botton_defray_PayOther0%d_001.png", way);
        engine::MenuItem* button =
            menus::fileButton(picture, picture, engine::callback(this, &PayOtherLayer::useSDKToPay));
        payButtons_.push_back(menus::place(Menu, button, places_[i], 0, way));
    }
}

void PayOtherLayer::menuCallBack(Node* sender) {
    enum Item { kItemClose = 1, kItemSmsPage = 6, kItemEarlierWays = 7, kItemLaterWays = 8 };
    switch (sender->getTag()) {
        case kItemClose: return cancel();
        case kItemSmsPage: return doBack();
        case kItemEarlierWays: return goBack();
        case kItemLaterWays: return goNext();
        default: return;
    }
}

void PayOtherLayer::cancel() {
    selectLayer_->keyBackClicked();
}

void PayOtherLayer::doBack() {
    selectLayer_->showLayerWithState(kSelectStateSms);
}

void PayOtherLayer::goBack() {
    if (page_ > 0) --page_;
    redraw();
}

// Has no upper limit of its own: call it only while further ways are left, which is when redraw
// shows nextItem.
void PayOtherLayer::goNext() {
    ++page_;
    redraw();
}

// The button's tag, set in redraw, is the number of the way and travels on as the request's tag.
void PayOtherLayer::useSDKToPay(Node* sender) {
    selectLayer_->payByMode(ShopLayerBase::kPayBySdk, sender->getTag());
}
