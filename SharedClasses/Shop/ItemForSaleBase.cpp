/*
 * Handles a press on a shop cell and carries it through to a payment or a spending of gems.
 * clickItem sorts the press: goods of type kGoodGemProp go to bulletItemBuy, the rest to
 * ApplyingToPurchase, which hands the product to PaySelectLayer. The gem path checks the balance,
 * may ask through a prompt, and ends in itemBuyOk, which takes the gems and then grants the prop.
 * Each question or notice goes through showPrompt, so prompt_ holds at most one box. A subclass
 * has to build the button in draw, because clickItem relies on menu_.
 */
#include "SharedClasses/Shop/ItemForSaleBase.h"

#include "Classes/Player/PlayerActor.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Shop/PaySelectLayer.h"
#include "SharedClasses/Shop/Products.h"
#include "SharedClasses/Weapons/WeaponBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "bridge/Analytics.h"
#include "bridge/Store.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// The item ids of gem props; the others number the super weapons from the ray on.
constexpr int kSuperBulletId = 0;
constexpr int kStrengthenId = 100;

constexpr int kShellsPerPurchase = 5;
constexpr int kPromptZ = 1200;
/// The line by which the logs know the report of a cell without a builder.
constexpr int kDrawAssertionLine = 466;

// The stretch of the screen in which a cell can be pressed.
constexpr PerResolution<float> kLeftmostCell{130, 285, 260, 130, 285};
// Both ends still count as inside: with the first pair, presses at 130 and at 355 are taken, while
// 129 and 356 are ignored.
constexpr PerResolution<float> kRightmostCell{355, 730, 770, 440, 870};

void logEvent(const char* key) {
    wrapper::FlurryAPI::logEvent(menus::text(key));
}

// The id is an offset from the ray, so id 1 unlocks the weapon numbered one above it. The
// unlocking comes first because it has to hold even when no play scene is running; only the
// cannon's colour and the lock sign need the scene.
void unlockSuperWeapon(int itemId) {
    unlockWeapon(kWeaponRay + itemId);

    GameSceneBase* scene = GameSceneBase::current();
    if (!scene) return;
    if (WeaponManagerBase* cannon = scene->getCannonActor()) cannon->setSpColor();
    scene->getScene()->removeChildByTag(kRootTagWeaponLock);
}

}  // namespace

// The prompt hangs in the play scene and its handlers capture this cell, so it must not outlive
// the cell.
ItemForSaleBase::~ItemForSaleBase() {
    if (prompt_) prompt_->removeFromParent();
}

// The delegate must not be null, as it is asked for its layer at once. draw comes last so that a
// subclass finds the good, the delegate and the shade already set.
void ItemForSaleBase::initWithData(const goodInfo& good, ItemForSaleDelegate* delegate) {
    good_ = good;
    itemTag_ = good.productId;
    delegate_ = delegate;
    shopLayer_ = delegate->parentLayer();
    confirmLayer_ = LayerColor::create({0, 0, 0, 210});
    draw();
}

void ItemForSaleBase::draw() {
    reportAssertion("SharedClasses/ItemForSaleBase", "draw", kDrawAssertionLine);
}

void ItemForSaleBase::clickItem() {
    // The button's place in the grid plus the grid's own offset gives the place on the screen, so
    // a cell scrolled out of the visible stretch does not react.
    const float x = menu_->getPositionX() + delegate_->get_ShopPoint().x;
    if (x < kLeftmostCell.get() || x > kRightmostCell.get()) return;
    // An owned good switches its own button off at the first press instead of starting a purchase.
    if (products::isOwned(good_.productId)) return menu_->setEnabled(false);
    if (delegate_->getIsBuying()) return;

    if (good_.itemType == kGoodGemProp) {
        bulletItemBuy();
    } else if (good_.desc) {
        ConfirmInterfaceUI();
    } else {
        ApplyingToPurchase();
    }
}

void ItemForSaleBase::ApplyingToPurchase() {
    logEvent("IAPRequest");
    wrapper::FlurryAPI::logEvent(menus::text("ClickCoinButton") + std::to_string(good_.moneyAmount));
    // The report of the purchase reads this, and the store may answer at once.
    wrapper::setIntegerForKey("GoodPriceUSA", static_cast<int>(good_.coins), true);
    menus::showPurchaseProgress();
    PaySelectLayer::createWithProductIdentifier(good_.productId);
    menus::playButtonSound();
}

// The super bullet is paid for through the store, so it leaves this method before the gem balance
// is looked at. For other props the balance may equal the price: 50 gems buy a prop that costs 50,
// 49 bring up the notice.
void ItemForSaleBase::bulletItemBuy() {
    if (good_.itemId == kStrengthenId) logEvent("ClickBuyStrongCannon");
    if (good_.itemId == kSuperBulletId) {
        if (products::isOwned(products::kSaveWeapon)) return showNotice("SuperBullet");
        return showPrompt(
            "BuySuperBulletPrompt", true, TutorialConfirmLayer::kOkFace, TutorialConfirmLayer::kCancelFace,
            [this] { itemBuyOk(); }, [this] { itemBuyNo(); });
    }
    if (float(PlayerActor::sharedActor()->getGemNumber()) < good_.chinaCoins) {
        return showNotice("EnterShop1");
    }
    if (good_.productId == products::kUnlockSuperWeapon && isWeaponBought(kWeaponRay + good_.itemId)) {
        return showNotice("weaponOpenTip");
    }
    itemBuyOk();
}

// Compares no balance itself: for a gem prop, bulletItemBuy has to have done so. The prompt is
// closed first so that neither the payment nor the success notice opens on top of it.
void ItemForSaleBase::itemBuyOk() {
    itemBuyNo();
    if (good_.itemId == kSuperBulletId) return ApplyingToPurchase();

    PlayerActor::sharedActor()->minusGemNumber(static_cast<int>(good_.chinaCoins));
    grantGemProp();
    // The text is already looked up and filled in here, so it must not be treated as a key again.
    showNotice(format(menus::text("BUY_SUCCESS").c_str(), "", menus::text("Equipment_prompt").c_str()), false);
}

void ItemForSaleBase::grantGemProp() {
    PlayerActor* player = PlayerActor::sharedActor();
    if (good_.productId == products::kUnlockSuperWeapon && !products::isOwned(good_.productId)) {
        unlockSuperWeapon(good_.itemId);
    } else if (good_.productId == products::kFirecracker) {
        wrapper::setIntegerForKey(products::kFirecracker, 1, true);
        player->addFirecrackerNumber(kShellsPerPurchase);
    } else {
        wrapper::setIntegerForKey("bulletItem0", good_.itemId, true);
        player->addStrengThenNumber(kShellsPerPurchase);
        logEvent("BuyStrongCannonSuccess");
    }
}

// Does nothing when no prompt is open, so itemBuyOk can call it on the paths that asked no
// question.
void ItemForSaleBase::itemBuyNo() {
    if (prompt_) prompt_->hide();
    prompt_.reset();
}

void ItemForSaleBase::showNotice(const std::string& text, bool localise) {
    showPrompt(
        text, localise, TutorialConfirmLayer::kOkFace, TutorialConfirmLayer::kCancelFace, [this] { itemBuyNo(); },
        nullptr);
}

// Without a play scene no box opens and the handlers are dropped uncalled. An earlier prompt is
// closed before the new one takes its place in prompt_.
void ItemForSaleBase::showPrompt(const std::string& text, bool localise, const std::string& confirmCaption,
                                 const std::string& cancelCaption, TutorialConfirmLayer::Handler onConfirm,
                                 TutorialConfirmLayer::Handler onCancel) {
    GameSceneBase* scene = GameSceneBase::current();
    if (!scene) return;
    itemBuyNo();
    prompt_ = TutorialConfirmLayer::open(scene->getScene(), kPromptZ, localise ? menus::text(text) : text,
                                         confirmCaption, cancelCaption, std::move(onConfirm), std::move(onCancel));
}
