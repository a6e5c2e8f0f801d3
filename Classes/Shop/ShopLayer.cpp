/*
 * Keeps the single receiver of the store's answers, which is created and connected on first use
 * and disconnected and released by the purge.
 */
#include "Classes/Shop/ShopLayer.h"

using wrapper::IAP;

namespace {

ShopLayer* receiver = nullptr;

}  // namespace

CGenDynamic ShopLayer::ShopLayergd("ShopLayer", &ShopLayer::createInstance);

ShopLayer* ShopLayer::sharedShopLayer() {
    if (!receiver) {
        receiver = new ShopLayer;
        IAP::startLogin();
        receiver->receiveStoreAnswers();
    }
    return receiver;
}

void ShopLayer::purgeShopLayer() {
    if (!receiver) return;
    // The store's delegates are cleared before the release, so none of them is left pointing at a
    // destroyed receiver.
    IAP::setProductDelegate(nullptr);
    IAP::setTransactionDelegate(nullptr);
    IAP::setLoginDelegate(nullptr);
    // The pointer is emptied before the release, so a later sharedShopLayer builds a new receiver.
    std::exchange(receiver, nullptr)->release();
}
