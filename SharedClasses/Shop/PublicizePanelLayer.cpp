/*
 * Drops a promotion card over the play scene or the shop and leads its button to a purchase or to
 * the music service. The layer asks its model whether a card is due, reads the card from the
 * layout and lets the card choose its content, which also marks it as shown in the model. What the
 * layer changes around it, the game's pause and the shop's visibility and keypad, is noted in the
 * model first and put back by removeSelf. Closing slides the card up before removeSelf runs, while
 * buying calls removeSelf at once.
 */
#include "SharedClasses/Shop/PublicizePanelLayer.h"

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/MotionSprite.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Shop/PaySelectLayer.h"
#include "SharedClasses/Shop/Products.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/AdManage.h"
#include "bridge/IAP.h"
#include "bridge/MusicPlayer.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/CCBReader/CCBReader.h"

using namespace engine;

namespace {

enum Item { kItemBuy = 0, kItemMusicStore = 1 };

// Shared by the layer's own touch registration and by the menus of the two buttons on it.
constexpr int kTouchPriority = -129;

bool musicServiceOffered() {
    return GameSetting::sharedGameSetting()->getEnableQuenza();
}

void addCaption(Node* button, const char* picture) {
    menus::place(button, menus::fileSprite(picture), button->getContentSize().center(), 1);
}

}  // namespace

CGenDynamic PublicizePanel::PublicizePanelgd("PublicizePanel", &PublicizePanel::createInstance);

// The targets are static, so reading another card points them at that card's nodes. The strings
// have to match the names used in the layout.
void PublicizePanel::registProperty() {
    bindMember("setm_pSprLaser", m_pSprLaser);
    bindMember("setm_pSprPrice", m_pSprPrice);
    bindMember("setm_pSprChinaMobile", m_pSprChinaMobile);
    bindMember("setm_pMitOK", m_pMitOK);
    bindMember("setm_pGoChinaMobile", m_pGoChinaMobile);
}

void PublicizePanel::didLoadFromCCB() {
    if (!m_pMitOK) return;
    // The card is laid out around its origin, and shrinks towards it.
    setAnchorPoint(kAnchorBottomLeft);
    // The price picture doubles as the card's background, so its size decides the scale.
    setScale(menus::scaleToFit(m_pSprPrice->getContentSize(), visibleRect().size));
    addCaption(m_pMitOK, "button_text_buy.png");
    addCaption(m_pGoChinaMobile, "button_text_gochina.png");
}

// Runs after the layout has bound the nodes. The index in the model is the offer due now, so it is
// read before nextItemAtGameScene or nextItemAtShop replaces it with the one for the following
// time.
void PublicizePanel::updatePanel(PublicizePanelModel& model, int showType) {
    m_pMitOK->setVisible(true);
    m_pGoChinaMobile->setVisible(false);

    if (showType == kPublicizeAtGameScene) {
        // The laser needs both an index that is not the big pack and an edition without the
        // telecom bit. With currentIAPType 0x3 that bit is set, so the big pack shows even when
        // the index says laser.
        showOffer(model.getGameSceneItemIndex() != PublicizePanelModel::kOfferBigPack &&
                  !products::bigPackReplacesLaserTrial());
        model.nextItemAtGameScene();
        model.markShownAtGameScene();
    } else if (showType == kPublicizeAtShop && !model.isShownAtShop()) {
        showOffer(model.getShopItemIndex() != PublicizePanelModel::kOfferBigPack &&
                  ModuleCustomConfig::currentIAPType != products::kChannelTelecom);
        model.nextItemAtShop();
        model.markShownAtShop();
    } else if (showType == kPublicizeAtShop && musicServiceOffered() && !model.isMusicShownAtShop()) {
        model.markMusicShownAtShop();
        showMusicService();
    } else if (showType == kPublicizeAtLaserItem) {
        // No index is involved here: isNeedToCreatePanel has already turned away a player who owns
        // the laser.
        showOffer(true);
        model.markShownAtLaserItem();
    } else if (showType == kPublicizeMusicService) {
        model.markMusicShownForFreeCoin();
        showMusicService();
    }
}

// Also sets productId_, which the buy button later hands to the payment, so picture and product
// change together.
void PublicizePanel::showOffer(bool laser) {
    productId_ = laser ? products::kTryWeapon : products::kPromotionSpree;
    m_pSprLaser->setVisible(laser);
    m_pSprPrice->setVisible(!laser);
    m_pSprChinaMobile->setVisible(false);
}

void PublicizePanel::showMusicService() {
    for (Node* node : {m_pMitOK, m_pSprPrice, m_pSprLaser}) {
        node->setVisible(false);
    }
    m_pGoChinaMobile->setVisible(true);
    m_pSprChinaMobile->setVisible(true);
}

// Buying skips the upward slide. The layer is found as the card's parent, and it is removed last
// because the card goes with it.
void PublicizePanel::menuCallBack(Node* sender) {
    if (sender->getTag() == kItemMusicStore) {
        wrapper::CMGCMusicPlayer::showChinaMobileMusic();
    } else if (sender->getTag() == kItemBuy) {
        menus::showPurchaseProgress();
        PaySelectLayer::createWithProductIdentifier(productId_);
        if (auto* layer = dynamic_cast<PublicizePanelLayer*>(getParent())) layer->removeSelf();
    }
}

// The model is asked before anything is built, and a false answer here means that no panel is
// made. The pause, keypad and visibility states are saved here because show, which runs on
// entering the stage, overwrites the shop's.
bool PublicizePanelLayer::init(int showType, Layer* shopLayer) {
    showType_ = showType;
    shopLayer_ = shopLayer;
    model_ = PublicizePanelModel::create();
    if (!model_->isNeedToCreatePanel(showType) || !initWithColor({0, 0, 0, 128})) return false;

    panel_ = CCBReader::nodeGraphFromFile<PublicizePanel>(CCResource::getName("PublicizePanel.ccb"));
    if (!panel_) return false;
    panel_->updatePanel(*model_, showType);
    // The card waits above its final place until onEnter lets it drop.
    menus::place(this, panel_, hiddenPosition());

    // The buttons have to be asked before the layer, which swallows everything.
    Node* closeItem = menus::addBackButton(this, 2, [this](Node* item) { hide(item); });
    for (Node* item : {closeItem, PublicizePanel::m_pMitOK}) {
        static_cast<Menu*>(item->getParent())->setTouchPriority(kTouchPriority);
    }
    setTouchEnabled(true);

    if (GameSceneBase* scene = GameSceneBase::current()) {
        // The old state has to be read before the pause is forced, or removeSelf would leave the
        // game paused.
        model_->setOldGameScenePause(scene->getIsPause());
        scene->setIsPause(true);
    }
    if (shopLayer_) {
        model_->setOldShopKeybackEnabled(shopLayer_->isKeypadEnabled());
        model_->setOldShopVisibled(shopLayer_->isVisible());
    }
    return true;
}

// One unscaled background height above the middle of the screen: with the middle at y 160 and a
// background 320 high, the card waits at y 480.
Point PublicizePanelLayer::hiddenPosition() const {
    return visibleRect().center() + Point(0, panel_->getBackground()->getContentSize().height);
}

void PublicizePanelLayer::registerWithTouchDispatcher() {
    Input::shared().addTargeted(this, kTouchPriority, true);
}

void PublicizePanelLayer::onEnter() {
    LayerColor::onEnter();
    show();
}

void PublicizePanelLayer::show() {
    setVisible(true);
    MotionSprite::layer_Down(panel_, visibleRect().center());
    if (shopLayer_) {
        shopLayer_->setKeypadEnabled(false);
        shopLayer_->setVisible(false);
    }
}

// The shop and the pause are restored only when the slide has ended, through removeSelf. The
// redeem view does not wait for that, and it needs both a music card opened as
// kPublicizeMusicService and a request through setIsNeedToShowRedeem.
void PublicizePanelLayer::hide(Object* sender) {
    MotionSprite::layer_upward(panel_, panel_->getPosition(), hiddenPosition(),
                               act::call(this, &PublicizePanelLayer::removeSelf));
    if (musicServiceOffered() && model_->isMusicShownForFreeCoin() && needToShowRedeem_) {
        wrapper::RedeemWrapper::showRedeemView();
    }
}

void PublicizePanelLayer::removeSelf() {
    if (shopLayer_) {
        shopLayer_->setKeypadEnabled(model_->getOldShopKeybackEnabled());
        shopLayer_->setVisible(model_->getOldShopVisibled());
    }
    if (needToResumeAd_) wrapper::CAdManage::showBannerAd(kBannerAdInPlay);
    if (GameSceneBase* scene = GameSceneBase::current()) scene->setIsPause(model_->getOldGameScenePause());
    // Has to stay last: it may release the layer and, with it, the model that the lines above
    // read.
    removeFromParent();
}
