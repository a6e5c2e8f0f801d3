#include "bridge/IAP.h"

#include "app/ModuleCustomConfig.h"
#include "bridge/Java.h"
#include "bridge/Store.h"
#include "engine/core/Log.h"

namespace wrapper {

IAPPurchaseLoginDelegate* IAP::loginDelegate_ = nullptr;
IAPPurchaseProductDelegate* IAP::productDelegate_ = nullptr;
IAPPurchaseTransactionDelegate* IAP::transactionDelegate_ = nullptr;

void IAP::requestProductData(Text productId, int payMode, int tag) {
    if (ModuleCustomConfig::disableIAP || productId.view().empty()) return;
    java::call("requestProductData", productId, payMode, tag);
}

void IAP::addPayment(Text productId) {
    if (ModuleCustomConfig::disableIAP) return;
    java::call("addPayment", productId);
    engine::log("addPayment %s", productId.str().c_str());
}

void IAP::afterLogin() {
    if (!ModuleCustomConfig::disableIAP) java::call("afterLogin");
}

bool IAP::networkReachable() {
    return !ModuleCustomConfig::disableIAP && java::ask<bool>("networkReachable").value_or(false);
}

void IAP::networkUnReachableNotify() {
    if (!ModuleCustomConfig::disableIAP) java::call("networkUnReachableNotify");
}

void IAP::sendProductInfoToJava(Text text) {
    java::call("sendProductInfoToJava", text);
}

void RedeemWrapper::showRedeemView() {
    if (!getBooleanForKey(kCanShowRedeemKey, true)) return;
    setBooleanForKey(kCanShowRedeemKey, false);
    java::call("showRedeemView");
}

void RedeemWrapper::allowRedeemView() {
    setBooleanForKey(kCanShowRedeemKey, true);
}

}  // namespace wrapper
