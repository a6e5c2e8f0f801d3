/*
 * Runs the home screen: it binds the nodes of a layout, adds title, particles, version banner and
 * a pointing hand to them, and turns item tags into actions. registProperty names the static node
 * pointers, and init, called from didLoadFromCCB, depends on them being filled. Presses arrive in
 * menuCallBack, which consults idleMainMenu before it passes the tag to runItem. The stage, help
 * and options screens become children of the main menu's scene after beginSubLayer, while starting
 * a game clears menuEnabled_ and goes to GameCtrlBase. KestovaController is told which screen has
 * the remote.
 */
#include "SharedClasses/Menus/StartMenuLayerBase.h"

#include "Classes/Menus/HowToPlayLayer.h"
#include "Classes/Menus/StageSelectLayer.h"
#include "Classes/Player/PlayerActor.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/OptionsLayerBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/Analytics.h"
#include "bridge/CCBlackList.h"
#include "bridge/ChannelHooks.h"
#include "bridge/Device.h"
#include "bridge/GameCenterManager.h"
#include "bridge/KestovaController.h"
#include "bridge/Sharing.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/CCBReader/CCBReader.h"

using namespace engine;

namespace {

constexpr int kHandZ = 1000;
constexpr int kStageListTag = 1313;
// Effects that are given a parent get the tags 4567 to 4570, and removeWaterAnimation walks the
// same range. Other children of that parent must keep clear of these numbers.
constexpr int kFirstWaterTag = 4567;
constexpr int kWaterEffectCount = 4;
constexpr PerResolution<float> kBannerFontSize{12, 16, 24, 12, 20};

void logPress(const char* key) {
    wrapper::FlurryAPI::logEventAdditional(menus::text(key));
}

/// Hands the remote to a screen that returns to the start menu.
KestovaController* focus(KestovaGameStatus status) {
    KestovaController* remote = KestovaController::sharedKestovaController();
    remote->setNowGameStatus(status);
    remote->setPreGameStatus(kStatusStartMenu);
    return remote;
}

void openCustomerService() {
    if (wrapper::networkAvailable()) {
        wrapper::openCustomerService();
    } else {
        wrapper::networkUnAvailableNotify();
    }
}

}  // namespace

CGenDynamic StartMenuLayerBase::StartMenuLayerBasegd("StartMenuLayerBase", &StartMenuLayerBase::createInstance);

StartMenuLayerBase::StartMenuLayerBase() {
    PlayerActor::sharedActor()->setGameStart(kGameStartMenu);
    KestovaController::sharedKestovaController()->setNowGameStatus(kStatusStartMenu);
}

// The title reference and the children go first, because a texture that a node still uses would
// survive removeUnusedTextures.
StartMenuLayerBase::~StartMenuLayerBase() {
    title_.reset();
    removeAllChildren();
    TextureCache::shared().removeUnusedTextures();
    if (heldEffect_ != 0) Audio::shared().stopEffect(heldEffect_);

    // The menu outlives its scene by a frame, and what has started meanwhile keeps its state.
    if (!GameApplicationBase::isRunning() || MainMenuSceneBase::current()) return;
    PlayerActor* player = PlayerActor::sharedActor();
    if (player->getGameStart() == kGameStartMenu) player->setGameStart(kGameStartNone);
}

// Each name gets the prefix "set", so fightItem is bound as "setfightItem". newGameItem stands
// apart because it is a MenuItem pointer, while the table holds addresses of Node pointers. The
// pointers are static, so reading another layout redirects them for the whole class.
void StartMenuLayerBase::registProperty() {
    const std::pair<const char*, Node**> members[] = {
        {"sceneItem", &sceneItem},
        {"sceneTwoPlayer", &sceneTwoPlayer},
        {"fightItem", &fightItem},
        {"achieveItem", &achieveItem},
        {"rankItem", &rankItem},
        {"helpItem", &helpItem},
        {"settingItem", &settingItem},
        {"exitItem", &exitItem},
        {"facebookItem", &facebookItem},
        {"twitterItem", &twitterItem},
        {"sinaWeiboItem", &sinaWeiboItem},
        {"emailItem", &emailItem},
        {"startMenu", &startMenu},
        {"startGameWord", &startGameWord},
        {"stageSelectWord", &stageSelectWord},
        {"itemSpriteAchieve", &itemSpriteAchieve},
        {"itemSpriteHelp", &itemSpriteHelp},
        {"itemSpriteExit", &itemSpriteExit},
        {"itemSpriteSetting", &itemSpriteSetting},
        {"itemSpriteRank", &itemSpriteRank},
        {"itemSprite4", &itemSprite4},
        {"itemSpriteEmail", &itemSpriteEmail},
        {"itemSpriteFacebook", &itemSpriteFacebook},
        {"itemSpriteTwitter", &itemSpriteTwitter},
        {"itemSpriteWeibo", &itemSpriteWeibo},
        {"spriteBgSceneItem", &spriteBgSceneItem},
        {"spriteBgTwoPlayer", &spriteBgTwoPlayer},
        {"spriteSceneItem", &spriteSceneItem},
        {"spriteTwoPlayer", &spriteTwoPlayer},
        {"m_lizhi1_Point", &m_lizhi1_Point},
        {"m_lizhi2_Point", &m_lizhi2_Point},
        {"m_lizhi3_Point", &m_lizhi3_Point},
        {"m_lizhi4_Point", &m_lizhi4_Point},
        {"m_lizhi5_Point", &m_lizhi5_Point},
        {"m_lizhi6_Point", &m_lizhi6_Point},
        {"m_mailSp", &m_mailSp},
        {"m_sttingSp", &m_sttingSp},
    };
    bindMember("setnewGameItem", newGameItem);
    for (const auto& [name, member] : members) {
        bindMember(std::string("set") + name, *member);
    }
}

// Needs the bound nodes, such as m_mailSp and startGameWord, to be set already. The title has to
// be stored before addMenuMail, which is called through title_.
bool StartMenuLayerBase::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);

    setTitle(menus::place(this, make<LogoWaveLayer>(), {0, 0}, 1));
    title_->addMenuMail(this);
    initWaterAnimation();
    m_mailSp->setOpacity(0);
    m_sttingSp->setOpacity(0);
    showVersionBuild();
    arrangeMenuItemOrder();
    CCBlackList::sharedBlackList()->requestFromServer();

    KestovaController::sharedKestovaController()->setNowGameStatus(kStatusStartMenu);
    const Size word = startGameWord->getContentSize();
    // The hand is offset by the word's full width and half its height: a word of 200 by 60 at
    // (400, 300) puts it at (600, 270).
    menus::addHand(this, startGameWord->getPosition() + Point(word.width, -word.height / 2), kHandZ);
    startGameWord->runAction(act::repeatForever(KestovaController::flash()));
    return true;
}

void StartMenuLayerBase::showVersionBuild() {
    const Rect visible = visibleRect();
    const std::string banner = "Powered by Tidalune Engine \n" +
                               format("%s(%d) ", wrapper::getVersionName().c_str(), wrapper::getVersionCode());
    // The label is as wide as the visible area, so its right-aligned lines end at the screen edge.
    Label* label = Label::create(banner, menus::kFont, kBannerFontSize.get(), {visible.size.width, 0}, Align::Right);
    menus::placeAnchored(this, label, kAnchorTopRight, visible.rightTop());

    // Only some distribution channels bring a logo.
    const std::string logo = CCResource::getName("app_channel_logo.png");
    if (files::exists(logo)) {
        // The logo hangs below the banner: with the visible top at 640 and a banner 40 high, its
        // upper edge is at 600.
        menus::placeAnchored(this, Sprite::create(logo), kAnchorTopRight,
                             visible.rightTop() - Point(0, label->getContentSize().height));
    }
}

// The marks' positions are used unchanged in whichever node receives the effects, so they land on
// the marks only if that parent has the same origin and scale as the menu.
void StartMenuLayerBase::initWaterAnimation(Node* parent) {
    const std::pair<const char*, Node*> effects[kWaterEffectCount] = {
        {"lizhi_shanguang.plist", m_lizhi3_Point},
        {"lizhi_qipao.plist", m_lizhi4_Point},
        {"lizhi_shanguang.plist", m_lizhi5_Point},
        {"lizhi_qipao.plist", m_lizhi6_Point},
    };
    int tag = kFirstWaterTag;
    for (const auto& [file, mark] : effects) {
        // Effects added to the menu itself stay untagged, since they go when the destructor
        // removes its children.
        menus::place(parent ? parent : this, Particles::create(CCResource::getName(file)), mark->getPosition(), 0,
                     parent ? tag++ : kNoTag);
    }
}

// Looks only at the direct children of the main menu's scene, so it finds the effects if that
// scene was the parent given to initWaterAnimation. Without a current main menu the loop does not
// start.
void StartMenuLayerBase::removeWaterAnimation() {
    MainMenuSceneBase* home = MainMenuSceneBase::current();
    for (int i = 0; home && i < kWaterEffectCount; ++i) {
        home->getScene()->removeChildByTag(kFirstWaterTag + i);
    }
}

// One null result covers both cases, so callers need a single test before they put something over
// the menu.
MainMenuSceneBase* StartMenuLayerBase::idleMainMenu() {
    MainMenuSceneBase* home = MainMenuSceneBase::current();
    return home && !home->getIsSubLayer() ? home : nullptr;
}

// The left group's tag returns early, because the itemButtleHideAll at the end would fold the
// group up again at once. The right group's tag does nothing here. Other tags run their action and
// then fold both groups. menuEnabled_ is false once a game has been asked for, which keeps a
// second press from starting another.
void StartMenuLayerBase::menuCallBack(Node* sender) {
    if (!menuEnabled_ || !idleMainMenu()) return;

    // Starting a game lets go of the scene that owns this menu.
    const Ref<StartMenuLayerBase> alive = this;
    const int tag = sender->getTag();
    if (tag == kItemLeftGroup) return showButtons();
    if (tag == kItemRightGroup) return;
    runItem(tag);
    itemButtleHideAll();
}

// The tag is the only link between a button and its action, so the layout and the Item enum must
// agree: tag 6, for example, opens the how-to-play screen. A tag without a case does nothing.
void StartMenuLayerBase::runItem(int tag) {
    switch (tag) {
        case kItemNewGame: return menuNewGame();
        case kItemStages: return menuContinue();
        case kItemTwoPlayers: return menuTwoPlayerGame();
        case kItemAchievements: return wrapper::GameCenterManager::sharedManager()->showAchievements();
        case kItemLeaderboard: return wrapper::GameCenterManager::sharedManager()->showLeaderboard("Top Coins");
        case kItemHelp: return menuShowHowToPlay();
        case kItemOptions: return menuOption();
        case kItemGemTip: return menu_Item8();
        case kItemWeibo: return wrapper::SHKSinaWeiboWrapper::shareItemWithDesignedInfo();
        case kItemTwitter: return wrapper::SHKTwitterWrapper::shareItemWithDesignedInfo();
        case kItemFacebook: return wrapper::SHKFacebookWrapper::shareItemWithDesignedInfo();
        case kItemCustomerService: return openCustomerService();
        case kItemExit: return menu_exit();
        default: return;
    }
}

// The exit item ends up here too, through menu_exit. While a sub-layer is open the key has no
// effect on this menu.
void StartMenuLayerBase::keyBackClicked() {
    if (idleMainMenu()) applicationWillTerminate(false);
}

void StartMenuLayerBase::menuNewGame() {
    // Presses are shut off before the game is requested, because newGame can let go of the scene
    // that owns this menu.
    menuEnabled_ = false;
    newGameItem->setEnabled(false);
    logPress("StartGameButton");
    menus::playButtonSound();
    const int lastStage = wrapper::getIntegerForKey(kKeyLastStage, 0);
    // Anything outside 1 to kStageCount starts stage 1: that holds for the default 0 when nothing
    // is stored, and for a stored kStageCount + 1.
    GameCtrlBase::sharedGame()->newGame(lastStage >= 1 && lastStage <= PlayerActorBase::kStageCount ? lastStage : 1);
}

void StartMenuLayerBase::menuTwoPlayerGame() {
    // The test is repeated because this method is public and can be reached without menuCallBack.
    if (!idleMainMenu()) return;
    menuEnabled_ = false;
    logPress("StartMenuClickBattleButton");
    menus::playButtonSound();
    GameCtrlBase::sharedGame()->newMultiGame(1);
}

void StartMenuLayerBase::menuContinue() {
    MainMenuSceneBase* home = idleMainMenu();
    if (!home) return;
    // The sub-layer is announced before the layer is added, so idleMainMenu turns down further
    // presses while it is open.
    home->beginSubLayer();
    menus::playButtonSound();

    auto* stages = make<StageSelectLayer>();
    stages->setParentDeleaget(this);
    stages->dropIn();
    focus(kStatusStageSelect)->setStageSelectLayer(stages);
    home->getScene()->addChild(stages, MainMenuSceneBase::kSubLayerZ, kStageListTag);
    logPress("StartMenuClickSelectSceneButton");
}

void StartMenuLayerBase::menuShowHowToPlay() {
    MainMenuSceneBase* home = idleMainMenu();
    if (!home) return;
    home->beginSubLayer();
    menus::playButtonSound();
    logPress("ClickHelpButton");

    auto* help = make<HowToPlayLayer>();
    home->getScene()->addChild(help, MainMenuSceneBase::kSubLayerZ);
    help->show();
    focus(kStatusHowToPlay)->setGameHowToPlayLayer(help);
}

void StartMenuLayerBase::menuOption() {
    MainMenuSceneBase* home = idleMainMenu();
    if (!home) return;
    auto* options = CCBReader::nodeGraphFromFile<OptionsLayerBase>(CCResource::getNameWithLang("GUI_Setting.ccb"));
    // The layout is read before beginSubLayer, so a failed read leaves the menu usable instead of
    // blocked by a sub-layer that nobody would close.
    if (!options) return;

    home->beginSubLayer();
    menus::playButtonSound();
    home->getScene()->addChild(options, MainMenuSceneBase::kSubLayerZ);
    focus(kStatusOptions)->setGameOptionLayer(options);
}

void StartMenuLayerBase::EnterSceneSelect() {
    GameCtrlBase::sharedGame()->homeWithStage();
    if (StageSelectLayerBase* stages = StageSelectLayerBase::GetSingle()) stages->SetDefaultPage(3);
}

// Sets the flag directly and before the channel's code runs, so idleMainMenu returns null until
// the flag is cleared again.
void StartMenuLayerBase::specialBtnClicked() {
    MainMenuSceneBase* home = idleMainMenu();
    if (!home) return;
    home->setIsSubLayer(true);
    menus::playButtonSound();
    specialChannel::startMenuSpecialButtonClicked();
}

void StartMenuLayerBase::showGameCenter() {
    wrapper::GameCenterManager::sharedManager()->showGameCenterEntrance(true);
}

void StartMenuLayerBase::menuLicenses() {
    wrapper::showLicenses();
}

bool StartMenuLayerBase::haveMultiGame() {
    constexpr float kSmallestSharedPanel = 6;
    // All three conditions must hold, and the size test is strict: a panel of exactly 6 inches is
    // refused, one of 7.9 passes.
    return !ModuleCustomConfig::disableBattle && CCResource::getInfo().hasMultiGameResource &&
           wrapper::Display::getPanelSizeInInch() > kSmallestSharedPanel;
}
