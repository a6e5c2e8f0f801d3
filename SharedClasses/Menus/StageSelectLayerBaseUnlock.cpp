// Unlocking a stage from the stage selection: the popup, the alerts and the payment.

#include "Classes/Menus/StageSelectLayer.h"
#include "Classes/Player/PlayerActor.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "bridge/IAP.h"
#include "bridge/Store.h"
#include "engine/Engine.h"

using namespace engine;
using wrapper::CCAlertView;

namespace {

constexpr auto kPopupPosition = menus::perSet<Point>({-23, -18}, {-46, -36}, {0, 0});
constexpr int kUnlockedAlertTag = 1;
// Cancel comes first in the alert with index 0, so the confirming button has index 1.
constexpr int kConfirmButton = 1;

}  // namespace

UnLockStageLayerBase* StageSelectLayerBase::getUnLockLayer() const {
    return popup_;
}

void StageSelectLayerBase::setUnLockLayer(UnLockStageLayerBase* popup) {
    popup_ = popup;
}

void StageSelectLayerBase::buyLayer() {
    romeveTipsLayer();
    if (enabled_) showPurchaseUI(currentPage_ + 1);
}

void StageSelectLayerBase::showPurchaseUI(int stage) {
    if (popupShown_) return;
    // After a payment popupShown_ is already false while the old popup is still a child, so it is
    // cleared away before a new one is added.
    closePopup();
    popupShown_ = true;

    auto* popup = autoreleased(new UnLockStageLayer);
    popup->initWithDelegate(this, stage);
    setUnLockLayer(menus::place(this, popup, kPopupPosition.get(), 10, kUnlockPopupTag));
}

void StageSelectLayerBase::regestTouch() {
    popupShown_ = false;
    popup_.reset();
}

// Takes the popup off the screen by its tag and then drops the reference to it. With no popup it
// only resets the state.
void StageSelectLayerBase::closePopup() {
    removeChildByTag(kUnlockPopupTag);
    regestTouch();
}

void StageSelectLayerBase::useCoin() {
    if (PlayerActor::sharedActor()->getCoins() > kCoinPrice) {
        askToPay("buy", false);
    } else {
        showRefusal("Money is not enough");
    }
}

void StageSelectLayerBase::useGem() {
    if (PlayerActor::sharedActor()->getGemNumber() >= kGemPrice) {
        askToPay("buy use gem", true);
    } else {
        showRefusal("Gem is not enough");
    }
}

// The purchase goes on without the popup. The request names the page, counted from 0, and
// tipforUnlockStage takes the progress indicator away.
void StageSelectLayerBase::useMoney() {
    closePopup();
    menus::showPurchaseProgress();
    GameApplicationBase::sharedApplication()->requestNewStage(currentPage_);
}

void StageSelectLayerBase::askToPay(const char* questionKey, bool withGems) {
    // The answer arrives later in clickedButtonAtIndex, so the way of paying has to be remembered
    // until then.
    payWithGems_ = withGems;
    confirmingPurchase_ = true;
    CCAlertView::viewWithTitle(menus::text(questionKey), "", this, menus::text("Cancel"), {menus::text("Confirm")})
        ->show();
}

void StageSelectLayerBase::showRefusal(const char* reasonKey) {
    CCAlertView::viewWithTitle(menus::text("Sorry"), menus::text(reasonKey), this, menus::text("Cancel"))->show();
}

// Answers every alert shown here. Only the question from askToPay has a second button, so index 1
// means that the player agreed to pay.
void StageSelectLayerBase::clickedButtonAtIndex(int index) {
    const CCAlertView* alert = getAlertView();
    if (index == kConfirmButton) {
        payForStage();
        popupShown_ = false;
    } else if (alert && alert->getTag() == kUnlockedAlertTag) {
        closePopup();
    } else if (popup_) {
        // After a cancelled question or a refusal the popup is still up, and its buttons must take
        // touches again.
        popup_->getMenu()->setTouchEnabled(true);
    }
    // Cleared only now, because payForStage still reads it.
    payWithGems_ = false;
    confirmingPurchase_ = false;
}

// Opens the stage, takes the price and saves once both are done. With 1500 coins, 500 remain and
// the total spent grows by 1000; gems do not count towards that total.
void StageSelectLayerBase::payForStage() {
    PlayerActor* player = PlayerActor::sharedActor();
    player->openStage(currentPage_);
    if (payWithGems_) {
        player->minusGemNumber(kGemPrice);
    } else {
        player->setCoins(player->getCoins() - kCoinPrice);
        player->setTotalConsume(player->getTotalConsume() + kCoinPrice);
    }
    player->savePlayerEntiy();
    tipforUnlockStage(currentPage_ + 1);
}

void StageSelectLayerBase::tipforUnlockStage(int stage) {
    CCAlertView* alert = CCAlertView::viewWithTitle(
        menus::text("Unlock this Stage"), menus::text("The State have been unlocked"), this, menus::text("OK"));
    // The tag lets clickedButtonAtIndex know this alert from a refusal, so that its button closes
    // the popup.
    alert->setTag(kUnlockedAlertTag);
    alert->show();

    unLockStageOK(stage);
    wrapper::ProgressIndicatorController::removeProgressIndicator();

    // The play scene need not invite the player to a stage that they have bought.
    if (stage == 2) wrapper::setBooleanForKey(kKeyHawaiiOffered, true);
    if (stage == 3) wrapper::setBooleanForKey(kKeyCaribbeanOffered, true);
}
