// The shop's dealings with the store: the product list, purchase requests, and the grant of what was paid for.

#include <libxml/parser.h>

#include <algorithm>
#include <memory>
#include <span>

#include "Classes/Data/GameSetting.h"
#include "Classes/Player/PlayerActor.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/StageSelectLayerBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Shop/PaySelectLayer.h"
#include "SharedClasses/Shop/Products.h"
#include "SharedClasses/Shop/ShopLayerBase.h"
#include "SharedClasses/Shop/goodInfo.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/Analytics.h"
#include "bridge/Device.h"
#include "bridge/KestovaController.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "sdk/Settings.h"

using wrapper::FlurryAPI;
using wrapper::IAP;

namespace {

// A pack of 1000 coins becomes 1300 when grantCoins applies this; the result is cut to a whole
// number.
constexpr double kPartnerBonus = 1.3;

// Ties a store product to the stage it opens and the analytics key logged for it. The stage number
// counts from 1: grantStage passes it as it stands to the stage screen's tip, but less one to
// openStage. Hawaii, with stage 2, therefore calls openStage(1) and tipforUnlockStage(2).
struct PaidStage {
    const char* product;
    int stage;
    const char* event;
};

constexpr PaidStage kPaidStages[] = {
    {products::kUnlockHawaii, 2, "BuyHawaiiLevel"},
    {products::kUnlockCaribbean, 3, "BuyCaribbeanLevel"},
    {products::kUnlockAegean, 4, "BuyAegeanSeaLevel"},
};

/// A missing list is reported, and has no products.
std::span<const TextRecord> productList() {
    // The span only borrows the list held by GameSetting, so it, and any record pointer taken from
    // it, must not be kept across a change of that list.
    if (const auto& goods = GameSetting::sharedGameSetting()->goodIdArray) return *goods;
    FlurryAPI::logEvent("GameSetting::goodIdArray is NULL");
    return {};
}

// The flag goes into stored settings rather than a member, which is why forgetInterruptedPayment
// has to clear it at launch.
void setPaying(bool paying) {
    wrapper::setBooleanForKey(products::kIsPayingKey, paying);
}

// Shared by the failed, completed and verify-failed answers, so each of them takes down the
// progress indicator and the flag together.
void endPayment() {
    wrapper::ProgressIndicatorController::removeProgressIndicator();
    setPaying(false);
}

// Serves both success and failure, with the same figures under a different event. The credits and
// the click time come from stored settings, so they describe the last click recorded there and not
// the product in the answer. With no click time stored, ConnectIAPTime is the whole wall time.
void logPurchase(const char* eventKey) {
    const PlayerActor* player = PlayerActor::sharedActor();
    const std::pair<const char*, long long> figures[] = {
        {"playerLevel", player->getPlayerLevel()},
        {"playerCurMoney", FlurryAPI::getCurrentCoinsBucket(player->getCoins())},
        {"hightestPlayerMoney", FlurryAPI::getHighestCoinsBucket(player->gethightestHaveMoney())},
        {"playerGemNum", player->getGemNumber()},
        {"BuyCredits", wrapper::getIntegerForKey("CurClickCoinsTpye", 0)},
        {"ConnectIAPTime", engine::wallTime() - wrapper::getIntegerForKey("CurClickBuyTime", 0)},
    };
    FlurryAPI::Parameters parameters;
    for (const auto& [key, value] : figures) {
        parameters[menus::text(key)] = std::to_string(value);
    }
    FlurryAPI::logEvent(menus::text(eventKey), parameters);
}

// Runs after the grant and the flush, so the coins and level read here are those the grant left
// behind. The figures go out by position: price, time, coins, stage, level. Without a play scene
// the stage is 0.
void reportSuccess(const std::string& productId) {
    GameSetting::sharedGameSetting()->setShowBuyItem(false);
    logPurchase("IAPSuccess");
    if (productId == std::string(settings::kProductPrefix) + ".iap.storage.tier1") {
        FlurryAPI::logEvent(menus::text("BuySuperWeaponSaveSucc"));
    }

    const PlayerActor* player = PlayerActor::sharedActor();
    GameSceneBase* scene = GameSceneBase::current();
    const std::string figures =
        engine::format("%d,%d,%d,%d,%d", wrapper::getIntegerForKey("GoodPriceUSA", 0), int(engine::wallTime()),
                       player->getCoins(), scene ? scene->getCurStage() : 0, player->getPlayerLevel());
    FennickDataManagerWrapper::logEvent("USERLOG_BUY_GOOD_SUCCESS", figures, "GoodName");
}

// The cast drops the fraction after the bonus: 25 coins give 32.5 and grant 32. Without the bonus
// the amount passes unchanged.
void grantCoins(int coins) {
    if (KestovaController::sharedKestovaController()->hasShopBonus()) coins = static_cast<int>(coins * kPartnerBonus);
    engine::log("buy coins success,get %d coins", coins);
    GameApplicationBase::sharedApplication()->playerGetMoney(coins);
}

// The id picks one branch; an id that matches none changes nothing. The stored keys record that an
// item was bought, separately from what the player object gains.
void grantProp(const std::string& productId) {
    PlayerActor* player = PlayerActor::sharedActor();
    if (productId == products::kSaveWeapon) {
        wrapper::setBooleanForKey(kKeyWeaponSaveBought, true);
        player->savePlayerEntiy();
        if (GameSceneBase* scene = GameSceneBase::current()) scene->addPurchaseTip();
    } else if (productId == products::kPromotionSpree) {
        player->addPromotionsSpree();
        wrapper::setBooleanForKey(products::kPromotionSpreeBoughtKey, true);
        // Where the big pack takes the place of the laser trial, buying it marks the trial as
        // bought too.
        if (products::bigPackReplacesLaserTrial()) wrapper::setBooleanForKey(products::kTryWeaponBoughtKey, true);
    } else if (productId == products::kTryWeapon) {
        player->addLaserNum(1);
        player->savePlayerEntiy();
        wrapper::setBooleanForKey(products::kTryWeaponBoughtKey, true);
    }
}

/// Answers whether the purchase is also to be reported like any other.
bool grantStage(const std::string& productId) {
    // A product outside the table opens nothing and is reported in the usual way.
    const auto* paid = std::ranges::find(kPaidStages, productId, &PaidStage::product);
    if (paid == std::end(kPaidStages)) return true;

    PlayerActor::sharedActor()->openStage(paid->stage - 1);
    PlayerActor::sharedActor()->savePlayerEntiy();
    FlurryAPI::logEvent(menus::text(paid->event));

    // An open stage screen shows the tip itself, and the usual report is skipped. Otherwise the
    // application shows it, and only the Aegean product skips the report.
    if (StageSelectLayerBase* stages = StageSelectLayerBase::GetSingle()) {
        stages->tipforUnlockStage(paid->stage);
        return false;
    }
    GameApplicationBase::sharedApplication()->tipforUnlockStage();
    return productId != products::kUnlockAegean;
}

}  // namespace

// The first match wins if an id is listed twice. A missing list is searched as an empty one and
// also gives -1.
int ShopLayerBase::getGoodIndex(const std::string& productId) {
    const std::span<const TextRecord> goods = productList();
    const auto found =
        std::ranges::find_if(goods, [&](const TextRecord& good) { return good.text("pProductID") == productId; });
    return found == goods.end() ? -1 : static_cast<int>(found - goods.begin());
}

// The lower bound matters as much as the upper: it turns the -1 of getGoodIndex into null, so the
// two calls can be chained without a check between them.
const TextRecord* ShopLayerBase::getCoinGoodInfoByIndex(int index) {
    const std::span<const TextRecord> goods = productList();
    return index >= 0 && index < std::ssize(goods) ? &goods[index] : nullptr;
}

std::string ShopLayerBase::getGoodIdentifier(int index) {
    const TextRecord* good = getCoinGoodInfoByIndex(index);
    return good ? good->text("pProductID") : "";
}

// One object takes all three kinds of answer, because login, product list and transaction are
// steps of the same purchase.
void ShopLayerBase::receiveStoreAnswers() {
    IAP::setProductDelegate(this);
    IAP::setTransactionDelegate(this);
    IAP::setLoginDelegate(this);
}

void ShopLayerBase::buyGood(int index, int payMode, int tag) {
    IAP::requestProductData(getGoodIdentifier(index), payMode, tag);
    receiveStoreAnswers();
}

// The panel is added to the running scene and not to this layer, so it does not depend on the shop
// being on screen. With no running scene nothing is shown.
void ShopLayerBase::buyItemAndroid(const TextRecord& good) {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (scene) scene->addChild(PaySelectLayer::selectLayerAuto(good), PaySelectLayer::kZOrder);
}

// Compares the first five digits of the subscriber id. One starting 46002 gives kCarrierMobile; an
// empty id or another prefix gives kCarrierNone. The prefixes are all different and equally long,
// so their order does not matter.
int ShopLayerBase::getIMSIType() {
    constexpr std::pair<const char*, Carrier> kPrefixes[] = {
        {"46001", kCarrierUnicom}, {"46000", kCarrierMobile},  {"46002", kCarrierMobile},
        {"46007", kCarrierMobile}, {"46003", kCarrierTelecom},
    };
    const std::string subscriber = wrapper::getIMSI();
    for (const auto& [prefix, carrier] : kPrefixes) {
        if (subscriber.starts_with(prefix)) return carrier;
    }
    return kCarrierNone;
}

// The SDK mode depends on the configuration alone. SMS also needs a known carrier other than
// Unicom: 46003 passes and 46001 does not. Other modes, kPayByHostChoice among them, answer false.
bool ShopLayerBase::isPayModeEnabled(int mode) {
    if (mode == kPayBySdk) return ModuleCustomConfig::isIAPSupportSDK();
    if (mode != kPayBySms || !ModuleCustomConfig::isIAPSupportSMS()) return false;
    const int carrier = getIMSIType();
    return carrier != kCarrierNone && carrier != kCarrierUnicom;
}

// Only the stored flag needs clearing, since a progress indicator cannot outlast the process that
// drew it.
void ShopLayerBase::forgetInterruptedPayment() {
    setPaying(false);
}

void ShopLayerBase::didLoginFailed() {
    GameSetting::sharedGameSetting()->setShowBuyItem(false);
}

// Posted to the scheduler instead of called here, so the follow-up does not run inside the store's
// own login callback.
void ShopLayerBase::didLoginSuccess() {
    engine::Scheduler::shared().post(&IAP::afterLogin);
}

void ShopLayerBase::didReceivedProducts(const std::vector<std::string>& productIds) {
    // With nothing to pay for, no answer would ever end the payment.
    setPaying(!productIds.empty());
    // The flag is already set at this point. If a payment were answered from within addPayment
    // before the flag was set, the flag would be left on after the payment had ended.
    for (const std::string& productId : productIds) {
        IAP::addPayment(productId);
    }
}

// Product ids are the names of the root's child elements, not their text: a root with children
// named a.b and c yields those two ids. Text that does not parse yields an empty list, which
// clears the paying flag in the other overload.
void ShopLayerBase::didReceivedProducts(const std::string& text) {
    // The pointer frees the parsed tree on return, so the names are copied into strings first. The
    // options keep the parser off the network and silent about bad input.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "utf-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);

    std::vector<std::string> productIds;
    if (xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr) {
        for (xmlNode* item = xmlFirstElementChild(root); item; item = xmlNextElementSibling(item)) {
            productIds.emplace_back(reinterpret_cast<const char*>(item->name));
        }
    }
    didReceivedProducts(productIds);
}

void ShopLayerBase::didFailedTransaction(const std::string& productId) {
    endPayment();
    GameSetting::sharedGameSetting()->setShowBuyItem(false);
    logPurchase("IAPError");
}

// The payment is ended before the product is looked up, so an unknown id still takes down the
// indicator. After that the order is grant, flush, report; the item type decides who grants.
void ShopLayerBase::didCompleteTransaction(const std::string& productId) {
    endPayment();
    const TextRecord* good = getCoinGoodInfoByIndex(getGoodIndex(productId));
    if (!good) return;

    bool report = true;
    switch (good->integer("itemType")) {
        case kGoodCoinPack: grantCoins(good->integer("moneyAmount")); break;
        case kGoodPaidProp: grantProp(productId); break;
        case kGoodStage: report = grantStage(productId); break;
        default: break;
    }
    // What was paid for must survive whatever happens to the process next.
    wrapper::dataFlush();
    if (report) reportSuccess(productId);
}

// Grants by the same path as an unverified completion. Nothing here remembers earlier answers, so
// a purchase must arrive through only one of the two or it is granted twice.
void ShopLayerBase::didCompleteTransactionAndVerifySucceed(const std::string& productId) {
    didCompleteTransaction(productId);
}

// Grants nothing and logs nothing; only the indicator and the paying flag are reset.
void ShopLayerBase::didCompleteTransactionAndVerifyFailed(const std::string& productId, const std::string& reason) {
    endPayment();
}
