#pragma once

#include <string>
#include <vector>

#include "bridge/Text.h"

namespace wrapper {

inline constexpr char kCanShowRedeemKey[] = "canShowRedeem";

class IAPPurchaseLoginDelegate {
public:
    virtual ~IAPPurchaseLoginDelegate() = default;
    virtual void didLoginFailed() = 0;
    virtual void didLoginSuccess() = 0;
};

class IAPPurchaseProductDelegate {
public:
    virtual ~IAPPurchaseProductDelegate() = default;
    virtual void didReceivedProducts(const std::vector<std::string>& productIds) = 0;
    virtual void didReceivedProducts(const std::string& text) = 0;
};

class IAPPurchaseTransactionDelegate {
public:
    virtual ~IAPPurchaseTransactionDelegate() = default;
    virtual void didFailedTransaction(const std::string& productId) = 0;
    virtual void didCompleteTransaction(const std::string& productId) = 0;
    virtual void didRestoreTransaction(const std::string& productId) = 0;
    virtual void didCompleteTransactionAndVerifySucceed(const std::string& productId) = 0;
    virtual void didCompleteTransactionAndVerifyFailed(const std::string& productId, const std::string& reason) = 0;
};

/// The library's half of a purchase. The host talks to the store: `requestProductData` is answered to the product
/// delegate, which calls `addPayment`, whose outcome goes to the transaction delegate. The delegates are not owned.
class IAP {
public:
    static void requestProductData(Text productId, int payMode, int tag);
    static void addPayment(Text productId);
    static void afterLogin();
    static bool networkReachable();
    static void networkUnReachableNotify();
    static void sendProductInfoToJava(Text text);

    /// This edition's store needs neither a login nor a manager object.
    static void startLogin() {}
    static void purgeManager() {}

    static void setLoginDelegate(IAPPurchaseLoginDelegate* delegate) { loginDelegate_ = delegate; }
    static void setProductDelegate(IAPPurchaseProductDelegate* delegate) { productDelegate_ = delegate; }
    static void setTransactionDelegate(IAPPurchaseTransactionDelegate* delegate) { transactionDelegate_ = delegate; }
    static IAPPurchaseLoginDelegate* getLoginDelegate() { return loginDelegate_; }
    static IAPPurchaseProductDelegate* getProductDelegate() { return productDelegate_; }
    static IAPPurchaseTransactionDelegate* getTransactionDelegate() { return transactionDelegate_; }

private:
    static IAPPurchaseLoginDelegate* loginDelegate_;
    static IAPPurchaseProductDelegate* productDelegate_;
    static IAPPurchaseTransactionDelegate* transactionDelegate_;
};

/// The host's redeem-code view. It opens at most once until the host has reported a result.
class RedeemWrapper {
public:
    static void showRedeemView();
    static void allowRedeemView();
};

/// Hooks around a purchase. This edition's host shows the progress itself.
class ProgressIndicatorController {
public:
    static void addProgressIndicator(Text text) {}
    static void showProgressIndicator() {}
    static void hideProgressIndicator() {}
    static void removeProgressIndicator() {}
    static void setIsPurchasing(bool isPurchasing) {}
    static void setUserInteractionEnabled(bool enabled) {}
};

}  // namespace wrapper
