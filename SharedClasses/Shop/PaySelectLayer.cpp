/*
 * Decides whether a purchase may start and passes it to the shop with a payment mode and a tag.
 * createWithProductIdentifier turns a request away while another is under way, then either pays by
 * a default mode or leaves the choice to the host. Both routes, like the buttons of the two pages,
 * end in payByMode, which needs productId_ to be set. The static current_ marks the layer that
 * blocks further purchases; closing or destroying that layer clears it.
 */
#include "SharedClasses/Shop/PaySelectLayer.h"

#include "Classes/Shop/ShopLayer.h"
#include "SharedClasses/Shop/PayPages.h"
#include "SharedClasses/Shop/Products.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/CCBReader/CCBReader.h"
#include "extern/CCResource.h"

using namespace engine;
using Edition = ModuleCustomConfig;

namespace {

/// Whether there is only one way to pay for the good, so that nobody needs to be asked.
bool hasNoChoice(const TextRecord& good) {
    // Any one of three grounds is enough: the choice is switched off, the SDK is on but offers no
    // ways, or a telecom SIM card meets a good whose "DXSMSKey" is "-1".
    return Edition::disablePaySelectLayerShow || (Edition::isIAPSupportSDK() && Edition::sdkPayTypeCount == 0) ||
           (ShopLayerBase::getIMSIType() == ShopLayerBase::kCarrierTelecom && good.text("DXSMSKey") == "-1");
}

int defaultPayMode() {
    const int carrier = ShopLayerBase::getIMSIType();
    const bool billable = Edition::currentIAPType == products::kChannelMobile ||
                          carrier == ShopLayerBase::kCarrierMobile || carrier == ShopLayerBase::kCarrierUnicom;
    // SMS needs both the edition's support and a billable operator. A telecom card gets the SDK,
    // unless the edition's channel is exactly kChannelMobile.
    return Edition::isIAPSupportSMS() && billable ? ShopLayerBase::kPayBySms : ShopLayerBase::kPayBySdk;
}

// Adds nothing and answers null when the layout cannot be read. The texts are placed in the page's
// own coordinates, so the scale set afterwards carries them along.
template <typename Page>
Page* addPage(PaySelectLayer* layer, const char* file) {
    Page* page = CCBReader::nodeGraphFromFile<Page>(CCResource::getName(file));
    if (!page) return nullptr;
    layer->addChild(page);
    page->updateInfo(layer);
    page->setScale(getLayerScale());
    return page;
}

}  // namespace

// A layer may go down with its scene without being closed; a pointer left behind would block later
// purchases and dangle.
PaySelectLayer::~PaySelectLayer() {
    if (current_ == this) current_ = nullptr;
}

PaySelectLayer* PaySelectLayer::createWithProductIdentifier(const std::string& productId) {
    if (Edition::disableIAP || current_ || wrapper::getBooleanForKey(products::kIsPayingKey, false)) return nullptr;
    const ShopLayer* shop = ShopLayer::sharedShopLayer();
    const TextRecord* good = shop->getCoinGoodInfoByIndex(shop->getGoodIndex(productId));
    if (!good) return nullptr;

    if (hasNoChoice(*good)) {
        payWithoutChoice(*good);
    } else {
        // This object only carries the product id into payByMode. It joins no scene, does not
        // become current, and is released at the end of the block.
        const auto request = makeRef<PaySelectLayer>();
        request->setGoodProductid(productId);
        request->payByMode(ShopLayerBase::kPayByHostChoice, kPlainTag);
    }
    return nullptr;
}

void PaySelectLayer::payWithoutChoice(const TextRecord& good) {
    // The bare layer holds off touches and further purchases until the request has left.
    auto* layer = autoreleased(new PaySelectLayer);
    current_ = layer;
    layer->setTouchEnabled(true);
    if (Scene* scene = Director::shared().getRunningScene()) scene->addChild(layer, kZOrder);

    // The good has to be parsed before paying, because payByMode finds it by the productId_ that
    // parsing fills in.
    layer->setGoodInfo(good);
    layer->parseGoodeInfo();
    layer->payByMode(defaultPayMode(), kAnySdkTag);
    // The delay of 0 leaves the closing to the scheduler, so the layer still stands while
    // payByMode runs.
    layer->scheduleOnce(&PaySelectLayer::closeSekectLayerByMain, 0);
}

void PaySelectLayer::payByMode(int payMode, int tag) {
    engine::log("PaySelectLayer::payByMode-->payMode:%i,tag:%i", payMode, tag);
    ShopLayer* shop = ShopLayer::sharedShopLayer();
    shop->buyGood(shop->getGoodIndex(productId_), payMode, tag);
}

void PaySelectLayer::parseGoodeInfo() {
    productId_ = good_.text("pProductID");
    goodId_ = good_.integer("itemID");
    goodType_ = good_.integer("itemType");
    goodName_ = good_.text("itemName");
    goodNum_ = good_.integer("moneyAmount");
    goodPrice_ = good_.number("chinaCoins");
}

PaySelectLayer* PaySelectLayer::selectLayerAuto(const TextRecord& good) {
    if (current_) return nullptr;
    // If the SDK took the request or a page failed to load, the result is null and current_ stays
    // empty, so the next purchase is not held up.
    return current_ = layerWithInfo(good, getDefaultState(good));
}

PaySelectLayer* PaySelectLayer::layerWithInfo(const TextRecord& good, ESelectLayerState state) {
    auto* layer = autoreleased(new PaySelectLayer);
    return layer->initWithInfo(good, state) ? layer : nullptr;
}

bool PaySelectLayer::initWithInfo(const TextRecord& good, ESelectLayerState state) {
    if (!initWithColor({0, 0, 0, 85})) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    setGoodInfo(good);
    state_ = state;
    parseGoodeInfo();

    smsPage_ = addPage<PaySMSLayer>(this, "PaySMSLayer.ccb");
    otherPage_ = addPage<PayOtherLayer>(this, "PayOtherLayer.ccb");
    // The order matters: showLayerWithState uses both pages unchecked. It answers false for the
    // SDK state, which makes layerWithInfo drop the layer although the request was sent.
    return smsPage_ && otherPage_ && showLayerWithState(state_);
}

// The result tells whether a page is left to show. Any state but SMS sends the request at once and
// shows neither page.
bool PaySelectLayer::showLayerWithState(ESelectLayerState state) {
    const bool sms = state == kSelectStateSms;
    smsPage_->setVisible(sms);
    otherPage_->setVisible(false);
    if (!sms) payByMode(ShopLayerBase::kPayBySdk, kAnySdkTag);
    return sms;
}

void PaySelectLayer::closeSelectLayer() {
    // current_ is emptied before the removal, which may destroy the layer. A second call finds
    // null and does nothing.
    if (PaySelectLayer* layer = std::exchange(current_, nullptr)) layer->removeFromParent();
}

void PaySelectLayer::registerWithTouchDispatcher() {
    Input::shared().addTargeted(this, Menu::kTouchPriority, true);
}

// The market channel counts only for a mobile card. An operator that is not recognised cannot be
// billed.
bool PaySelectLayer::canPayBySMS() {
    using namespace products;
    switch (ShopLayerBase::getIMSIType()) {
        case ShopLayerBase::kCarrierTelecom: return hasChannel(kChannelTelecom | kChannelAnyCarrier);
        case ShopLayerBase::kCarrierMobile: return hasChannel(kChannelMobile | kChannelAnyCarrier | kChannelMarket);
        case ShopLayerBase::kCarrierUnicom: return hasChannel(kChannelUnicom | kChannelAnyCarrier);
        default: return false;
    }
}

bool PaySelectLayer::isGoodSupportSMS(const TextRecord& good) {
    return Edition::isIAPSupportSMS() && good.integer("supportSMS") != 0;
}

bool PaySelectLayer::isGoodSupportOther(const TextRecord& good) {
    return Edition::isIAPSupportSDK() && good.integer("supportOtherSDK") != 0;
}

ESelectLayerState PaySelectLayer::getDefaultState(const TextRecord& good) {
    // SMS is also picked when the card cannot be billed but the good has no other way to be paid.
    // If it has one, such a card leads to the SDK.
    const bool sms = isGoodSupportSMS(good) && (canPayBySMS() || !isGoodSupportOther(good));
    return sms ? kSelectStateSms : kSelectStateOther;
}
