/*
 * Runs the shop screen from opening to closing: the coin and props tabs, the page numbers, the
 * redeem button and the way back to the game. The layout binds its nodes first, then
 * didLoadFromCCB calls init, and drawShop hides the play scene's interface and builds the content.
 * Everything that depends on the tab sits in one content layer, which showPage throws away and
 * builds anew. clickBack undoes what drawShop did to the scene before the shop removes itself.
 * initGoodPages sets up a second kind of paging, where all pages exist at once and a switch shows
 * one of them.
 */
#include "SharedClasses/Shop/ShopLayerBase.h"

#include "Classes/Data/GameSetting.h"
#include "Classes/Play/GameScene.h"
#include "Classes/Player/PlayerActor.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Shell/CSpriteLayer.h"
#include "SharedClasses/Shop/PublicizePanelLayer.h"
#include "SharedClasses/Shop/ShopUserInterface.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/AdManage.h"
#include "bridge/Analytics.h"
#include "bridge/Device.h"
#include "bridge/KestovaController.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "libs/Orchelle/GXGameController.h"

using namespace engine;

namespace {

// Tags of the layout's buttons, by which menuCallBack tells them apart.
enum Item { kItemBack = 1, kItemCoinTab = 2, kItemPropsTab = 3, kItemRedeem = 4 };

constexpr int kContentZ = 100;
// showPage finds the old content by this tag, so no other direct child of the shop should carry
// it.
constexpr int kContentTag = 100;
constexpr int kGridZ = 422;
constexpr int kHandZ = 1300;
/// What a promotion leaves in the play scene.
constexpr int kPromotionLeftoverTag = 9989;
// Decides which of two closing events clickBack logs; exactly 20 coins count as enough.
constexpr int kFewCoins = 20;

// These tables hold one entry for each resolution set, and get() picks the one in use.
constexpr PerResolution<float> kContentScale{1, 0.8f, 1, 1, 1};
constexpr PerResolution<Size> kPageDigit{{{15, 21}, {36, 34}, {30, 42}, {15, 21}, {30, 42}}};
constexpr PerResolution<float> kRedeemCaptionShift{-4, -8, -8, -4, -8};
constexpr Point kRedeemOffset{353, -132};
constexpr PerResolution<Point> kCueOffset{{{50, 40}, {100, 50}, {100, 80}, {50, 40}, {100, 50}}};
constexpr PerResolution<Size> kCueDigit{{{14, 15}, {25, 27}, {28, 30}, {14, 15}, {28, 30}}};
constexpr float kPageTabGap = 5;
/// From the top right corner of the screen to that of the page tabs.
constexpr auto kPageTabMargin = menus::perSet<Point>({6, 5}, {12, 10}, {12, 10});

// Null when the running scene is not a GameScene, which callers use to skip the steps meant for
// single play.
GameScene* singlePlayerScene() {
    return GXGameController::currentScene<GameScene>();
}

// Puts the number where the layout has its placeholder label. The cell size has to fit the digit
// picture of the same resolution set, whose first glyph is '0'.
AtlasLabel* addPageNumber(Node* content, const Node* mark) {
    const Size cell = kPageDigit.get();
    AtlasLabel* label =
        AtlasLabel::create("1", CCResource::getName("ui_shop_num_03.png"), int(cell.width), int(cell.height), '0');
    return menus::placeAnchored(content, label, kAnchorCentre, mark->getPosition());
}

Sprite* captionedFace(const char* picture, const char* caption, float shift) {
    return CSpriteLayer::getButtonBoxOffsetX(picture, caption, kButtonLoadFrameFrame, shift);
}

}  // namespace

CGenDynamic ShopLayerBase::ShopLayerBasegd("ShopLayerBase", &ShopLayerBase::createInstance);

ShopLayerBase::ShopLayerBase() = default;

ShopLayerBase::~ShopLayerBase() {
    releaseNil();
    // The sheets go before the unused textures are cleared, so that textures held only by them can
    // be freed too.
    for (const char* sheet : {"UI_ShopText.plist", "UI_GameShopLayer.plist", menus::kButtonSheet}) {
        menus::unloadSheet(sheet);
    }
    TextureCache::shared().removeUnusedTextures();
}

ShopUserInterface* ShopLayerBase::getShopUserInterface() const {
    return shopUserInterface_;
}

void ShopLayerBase::setShopUserInterface(ShopUserInterface* grid) {
    shopUserInterface_ = grid;
}

void ShopLayerBase::registProperty() {
    bindMember("setm_JinBiPoint", m_JinBiPoint);
    bindMember("setm_WuQiPoing", m_WuQiPoing);
    bindMember("setm_JiangLiPoing", m_JiangLiPoing);
    bindMember("setm_jinBiButton", m_jinBiButton);
    bindMember("setm_wuQiButton", m_wuQiButton);
    bindMember("setm_jinBiSprite", m_jinBiSprite);
    bindMember("setm_wuQiSprite", m_wuQiSprite);
    bindMember("setm_SpriteR", m_SpriteR);
    bindMember("setm_SpriteL", m_SpriteL);
    bindMember("setm_ShopLabel", m_ShopLabel);
    bindMember("setm_ShopMaxLabel", m_ShopMaxLabel);
    bindMember("setm_backButton", m_backButton);
    bindMember("setm_backSp", m_backSp);
    bindMember("setm_FreeCoin", m_FreeCoin);
}

void ShopLayerBase::didLoadFromCCB() {
    // init starts the back button's animation, so it can run only now that the layout has bound
    // m_backButton.
    init();
    KestovaController::SKChangeToMenuMode();
}

bool ShopLayerBase::init() {
    Layer::init();
    setKeypadEnabled(true);
    wrapper::CAdManage::removeVantorix();
    m_backButton->runAction(menus::beckon());

    KestovaController::sharedKestovaController()->setNowGameStatus(kStatusShop);
    if (GameSceneBase* scene = GameSceneBase::current()) {
        // The old cursor is taken away before the shop adds its own hand, which sits above the
        // content and the grid.
        scene->getScene()->removeChildByTag(KestovaController::kCursorTag);
        menus::addHand(scene->getScene(), visibleRect().center(), kHandZ);
    }
    return true;
}

// Opens the shop over the running game. What is hidden here, the particles, the hand cursor and
// the interface, comes back in returnToGame, and the stored kKeyInShop flag stays true until
// clickBack clears it. A step added on one side usually needs its counterpart on the other.
void ShopLayerBase::drawShop() {
    wrapper::setBooleanForKey(kKeyInShop, true);
    if (GameSceneBase* scene = GameSceneBase::current()) {
        scene->setShopDelegate(this);
        scene->getParticleLayer()->setVisible(false);
        if (Node* hand = scene->getScene()->getChildByTag(kRootTagHandCursor)) hand->setVisible(false);
    }
    if (GameScene* scene = singlePlayerScene()) scene->hideAllUI();
    setGamePause(true);
    setKeypadEnabled(true);

    buildContent();
    if (!ModuleCustomConfig::disableRedeem && GameSetting::sharedGameSetting()->spaRedeemDisplayedAtCurrentLanguage()) {
        addRedeemButton();
    }
}

// Runs at opening and again for each change of tab. type_ has to be set beforehand, because both
// the grid and the tab highlight are chosen from it.
void ShopLayerBase::buildContent() {
    menus::loadSheet(kSheet);
    contentLayer_ = menus::place(this, Layer::create(), {0, 0}, kContentZ, kContentTag);
    contentLayer_->setScale(kContentScale.get());

    pageLabel_ = addPageNumber(contentLayer_, m_ShopLabel);
    pageCountLabel_ = addPageNumber(contentLayer_, m_ShopMaxLabel);
    m_SpriteL->setVisible(true);
    m_SpriteR->setVisible(true);

    // The tip hangs from a corner 2.5 digit heights above the page count: with digits 34 high that
    // is 85 points.
    const Point tipCorner = m_ShopMaxLabel->getPosition() + Point(0, 2.5f * kPageDigit.get().height);
    if (Sprite* tip =
            menus::placeAnchored(contentLayer_, menus::fileSprite("SKCoinTip.png"), kAnchorTopLeft, tipCorner)) {
        tip->setScaleX(0.8f);
        tip->setScaleY(0.7f);
    }

    // The grid gets its page type and its parent before init, so that both are in place while it
    // sets itself up. Adding it to the content layer is what keeps it alive.
    auto* grid = autoreleased(new ShopUserInterface);
    grid->setItemType(type_);
    grid->setParentDelegate(this);
    grid->init();
    setShopUserInterface(grid);
    contentLayer_->addChild(grid, kGridZ);

    addFreeCoinCaption();
    highlightTab();
}

void ShopLayerBase::addFreeCoinCaption() {
    m_FreeCoin->setVisible(!ModuleCustomConfig::disableRedeem);
    if (ModuleCustomConfig::disableRedeem) return;

    const Size button = m_FreeCoin->getContentSize();
    Sprite* caption = menus::place(contentLayer_, menus::frameSprite("ui_freeCoin.png"),
                                   m_FreeCoin->getPosition() + Point(0, button.height * 0.05f));
    // The caption may fill 85% of the button's width but is not enlarged: on a button 100 wide, a
    // caption of 170 shrinks to 0.5, while one of 50 stays at 1.
    if (caption) caption->setScale(std::min(1.f, button.width * 0.85f / caption->getContentSize().width));
}

void ShopLayerBase::addRedeemButton() {
    const float shift = kRedeemCaptionShift.get();
    MenuItem* item = MenuItemSprite::create(captionedFace("shop_exchange_button_01.png", "shop_exchange.png", shift),
                                            captionedFace("shop_exchange_button_02.png", "shop_exchange.png", shift),
                                            callback(this, &ShopLayerBase::exchange));
    const float scale = kContentScale.get();
    const Rect visible = visibleRect();
    item->setScale(scale);
    // Relative to the menu, which sits at the top left corner, so y runs downwards as negative. On
    // a 960 by 640 screen at scale 1 the item gets (480, -320) + (353, -132) = (833, -452), which
    // is 188 points above the bottom edge.
    item->setPosition(Point(visible.midX(), -visible.size.height / 2) + kRedeemOffset * scale);
    menus::place(this, Menu::create({item}), visible.leftTop(), kGridZ);
}

void ShopLayerBase::highlightTab() {
    m_jinBiSprite->setVisible(type_ == kCoinPage);
    // Any page other than the coin page lights the props tab.
    m_wuQiSprite->setVisible(type_ != kCoinPage);
}

void ShopLayerBase::menuCallBack(Node* sender) {
    switch (sender->getTag()) {
        case kItemBack: return clickBack(sender);
        case kItemCoinTab: return buttonItem();
        case kItemPropsTab: return buttonItem1();
        case kItemRedeem: return exchange();
        default: return;
    }
}

// Asking for the page already showing does nothing, which spares a rebuild. Otherwise the old
// content goes first, since the new one takes the same tag, and type_ changes before buildContent
// reads it.
void ShopLayerBase::showPage(int page) {
    if (type_ == page) return;
    removeChildByTag(kContentTag);
    type_ = page;
    buildContent();
}

void ShopLayerBase::exchange() {
    if (ModuleCustomConfig::disableRedeem) return;
    if (!wrapper::networkAvailable()) return wrapper::networkUnAvailableNotify();

    const bool musicOffered =
        GameSetting::sharedGameSetting()->getEnableQuenza() || CCResource::getLanguageType() == kLanguageChinese;
    // createAboutQuenza answers null in this edition, so control goes on to the redeem view even
    // where the music service is offered.
    if (musicOffered &&
        PublicizePanelLayer::createAboutQuenza(GameSceneBase::current(), kPublicizeMusicService, nullptr)) {
        return;
    }
    wrapper::RedeemWrapper::showRedeemView();
}

bool ShopLayerBase::isInGameScene() {
    return singlePlayerScene() != nullptr;
}

// Swaps the play scene between its blurred, paused background without the weapon button and its
// normal look. Outside single play it has no effect.
void ShopLayerBase::setGamePause(bool pause, bool spareFlag) {
    GameScene* scene = singlePlayerScene();
    if (!scene) return;
    if (pause) {
        scene->pauseGameBG(visibleRect().center());
    } else {
        scene->removeBlurBG();
    }
    scene->setWeaponButtonShow(!pause);
}

// Closes the shop in a fixed order: the scene is restored, the content dropped, the layer removed,
// and then the visit is recorded. It does nothing while a purchase is running, and with a
// promotion on top it closes only that, so a second press is needed to leave the shop.
void ShopLayerBase::clickBack(Object* sender) {
    if (shopUserInterface_ && shopUserInterface_->getIsBuying()) return;
    GameSceneBase* scene = GameSceneBase::current();
    if (scene) {
        auto* promotion = scene->getScene()->getChildByTag<PublicizePanelLayer>(PublicizePanelLayer::kTag);
        if (promotion) return promotion->hide();
    }

    // removeFromParent below may drop the last other reference, yet member functions are still
    // called after it; this one keeps the shop alive until the end.
    const Ref<ShopLayerBase> alive = this;
    KestovaController::sharedKestovaController()->setNowGameStatus(kStatusPlay);
    KestovaController::SKChangeToPlayMode();
    wrapper::CAdManage::addVantorixFixed(1);
    if (scene) returnToGame(*scene);

    releaseNil();
    // These point into the children about to be removed, so they are cleared first and cannot
    // dangle.
    contentLayer_ = nullptr;
    pageLabel_ = pageCountLabel_ = nullptr;
    removeAllChildren();
    removeFromParent();

    GameSetting::sharedGameSetting()->setShowBuyItem(false);
    const bool poor = PlayerActor::sharedActor()->getCoins() < kFewCoins;
    wrapper::FlurryAPI::logEvent(menus::text(poor ? "CloseStoreAndCoinLessThan20" : "CloseStoreAndCoinGreatherThan20"));
    wrapper::setBooleanForKey(kKeyInShop, false);
    if (scene) showFirstUnlockTip(*scene);
}

// The counterpart of drawShop. The menus return only in single play, while the particles and the
// hand return in any scene, and clearing the delegate keeps the scene from calling a shop that is
// about to go.
void ShopLayerBase::returnToGame(GameSceneBase& scene) {
    Scene* root = scene.getScene();
    if (Node* hand = root->getChildByTag(kRootTagHandCursor)) hand->setVisible(true);
    root->removeChildByTag(KestovaController::kCursorTag);
    root->removeChildByTag(kPromotionLeftoverTag, false);
    scene.getParticleLayer()->setVisible(true);
    if (isInGameScene()) scene.showAllMenu();
    setGamePause(false);
    scene.setShopDelegate(nullptr);
}

// Gets past its checks once, for a weapon above the last cannon with "unlockweapon_9" stored. The
// flag is saved before the level is compared with kWeaponRay, so a player holding another such
// weapon uses up the announcement without seeing the tip.
void ShopLayerBase::showFirstUnlockTip(GameSceneBase& scene) {
    const int level = PlayerActor::sharedActor()->getCurWeaponLevel();
    if (level <= kWeaponLastCannon || !wrapper::getBooleanForKey("unlockweapon_9", false) ||
        wrapper::getBooleanForKey(kKeyStormAnnounced, false)) {
        return;
    }
    wrapper::setBooleanForKey(kKeyStormAnnounced, true);
    if (level == kWeaponRay) scene.drawUnlock_First_Tip();
}

// Floats a bubble with the count over the single-player scene; elsewhere, or without its picture,
// nothing appears.
void ShopLayerBase::showInformationCue(int count) {
    GameScene* scene = singlePlayerScene();
    if (!scene) return;
    Sprite* bubble = menus::placeAnchored(scene->getScene(), menus::fileSprite("qipaopaopao.png"), kAnchorBottomLeft,
                                          visibleRect().leftBottom() + kCueOffset.get(), 108);
    if (!bubble) return;

    const Size size = bubble->getContentSize();
    menus::placeAnchored(bubble, menus::digits(std::to_string(count), "ui_number_time.png", kCueDigit.get()),
                         kAnchorCentre, {size.width / 2, size.height * 3 / 7});
    menus::place(bubble, menus::fileSprite("ui_shop_pooling.png"), {size.width / 2, size.height * 2 / 3});

    bubble->setOpacity(0);
    // Swelling to 1.1 and settling at 1 takes 0.6 seconds, as long as the fade-in. With the pause
    // of 1 second and the final fade of 1 second, the bubble removes itself after 2.6 seconds.
    const Action swell = act::sequence(act::easeExponentialOut(act::scaleTo(0.4f, 1.1f)), act::scaleTo(0.2f, 1));
    bubble->runAction(act::sequence(act::spawn(act::fadeIn(0.6f), swell), act::delay(1),
                                    act::spawn(act::scaleTo(0.3f, 0), act::fadeOut(1)), act::removeSelf()));
}

// Builds the tabs and their pages side by side. Position matters: a tab's tag is its page's index
// in the switch, 0 for gold and 1 for the VIP page where the edition has it.
void ShopLayerBase::initGoodPages() {
    menus::loadSheet(kSheet);
    std::vector<MenuItem*> tabs;
    std::vector<Node*> pages;
    const auto addTab = [&](const char* caption, const char* selectedCaption, Node* page) {
        // The tab of the page that shows is the disabled one.
        tabs.push_back(MenuItemSprite::create(captionedFace("button_common_tab_001.png", caption, 0), nullptr,
                                              captionedFace("button_common_tab_002.png", selectedCaption, 0),
                                              callback(this, &ShopLayerBase::pageBtnClicked)));
        // The size is read before the page is added, which makes the tag equal the index the page
        // is about to get.
        tabs.back()->setTag(static_cast<int>(pages.size()));
        pages.push_back(page);
    };
    addTab("button_shop_gold_001.png", "button_shop_gold_002.png", initGoldPage());
    if (!ModuleCustomConfig::disableVIPShop) {
        addTab("button_shop_service_001.png", "button_shop_service_002.png", initVIPPage());
    }

    // The page tabs line up in the top right corner, clear of the back button and of the shop's ribbon.
    const Size tab = tabs[0]->getContentSize();
    // The gap follows each tab but the last: two tabs 100 wide make 2 * 105 - 5 = 205. The menu is
    // placed by its middle, hence half of the row is taken off the corner below.
    const float row = float(tabs.size()) * (tab.width + kPageTabGap) - kPageTabGap;
    pageMenu_ = menus::place(this, Menu::create(tabs),
                             visibleRect().rightTop() - Point(row / 2, tab.height / 2) - kPageTabMargin.get());
    pageMenu_->alignItemsHorizontally(kPageTabGap);
    pageSwitch_ = menus::place(this, LayerMultiplex::create(pages), {0, 0});
    selectPageIndex(0);
}

// Disables the chosen tab, which gives it the selected face and stops it from being pressed again,
// and enables the rest. Before initGoodPages there is no menu and the call is ignored. The index
// has to belong to an existing page, as it is passed to the switch unchecked.
void ShopLayerBase::selectPageIndex(int index) {
    if (!pageMenu_) return;
    for (const Ref<Node>& tab : pageMenu_->getChildren()) {
        static_cast<MenuItem*>(tab.get())->setEnabled(tab->getTag() != index);
    }
    pageSwitch_->switchTo(index);
}
