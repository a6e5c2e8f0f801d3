/*
 * Runs the menu over a paused game, whether it was read from a layout or made in code. For a
 * layout, registProperty binds the shared node pointers and didLoadFromCCB then runs init and sets
 * up the banner. Presses arrive in menuCallBack, which sorts them by tag and by kind of scene, and
 * the handlers pass the work on to the scene in delegate_. The busy_ flag lets one press leave the
 * menu, and the remote controller is told of each screen that takes over. The node pointers are
 * static, so they must be cleared before their nodes go.
 */
#include "SharedClasses/Hud/PauseMenuLayerBase.h"

#include <algorithm>

#include "Classes/Data/GameSetting.h"
#include "Classes/Menus/StageSelectLayer.h"
#include "Classes/Play/FightScene.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Menus/OptionsLayerBase.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "bridge/AdManage.h"
#include "bridge/KestovaController.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/AppPromotion.h"
#include "extern/CCBReader/CCBReader.h"

using namespace engine;
using wrapper::CAdManage;

namespace {

// A layout may name the class either way; both names lead to the same factory.
const CGenDynamic PauseMenuLayergd("PauseMenuLayer", &PauseMenuLayerBase::createInstance);
const CGenDynamic PauseMenuLayerBasegd("PauseMenuLayerBase", &PauseMenuLayerBase::createInstance);

enum ChildTag { kMenuTag = 4, kBoardTag = 81, kTitleTag = 123 };
constexpr int kHandZ = 1000;

/// The menu whose nodes the class-wide members point at.
const PauseMenuLayerBase* boundMenu = nullptr;

// Only the menu that bound the pointers may clear them, so an older menu destroyed late does not
// wipe those of its successor.
void forgetMembers(const PauseMenuLayerBase* menu) {
    if (boundMenu != menu) return;
    using Menu = PauseMenuLayerBase;
    Menu::menuBg = Menu::_fightMenuBg = Menu::m_backButton = Menu::mainMenu = Menu::stageSelect = Menu::shop = nullptr;
    boundMenu = nullptr;
}

KestovaController& remote() {
    return *KestovaController::sharedKestovaController();
}

}  // namespace

CObject* PauseMenuLayerBase::createInstance() {
    return new PauseMenuLayerBase;
}

PauseMenuLayerBase* PauseMenuLayerBase::layer(GameSceneBase* scene) {
    auto* menu = autoreleased(new PauseMenuLayerBase);
    return menu->initWithDelegate(scene) ? menu : nullptr;
}

PauseMenuLayerBase::~PauseMenuLayerBase() {
    // The static pointers outlive this object and would otherwise go on pointing at its destroyed
    // children.
    forgetMembers(this);
    remote().forgetLayer(this);
}

void PauseMenuLayerBase::registProperty() {
    // init touches the layout nodes only for the bound menu, so binding has to come before
    // didLoadFromCCB.
    boundMenu = this;
    bindMember("setmenuBg", menuBg);
    bindMember("set_fightMenuBg", _fightMenuBg);
    bindMember("setm_backButton", m_backButton);
    bindMember("setmainMenu", mainMenu);
    bindMember("setstageSelect", stageSelect);
    bindMember("setshop", shop);
}

void PauseMenuLayerBase::didLoadFromCCB() {
    init();
    addADBanner();
}

bool PauseMenuLayerBase::init() {
    if (!CObject::init()) return false;
    setKeypadEnabled(true);
    // A menu made by layer() has no bound nodes and stops here, with neither the flashing button
    // nor the hand.
    if (boundMenu != this) return true;

    m_backButton->runAction(act::repeatForever(KestovaController::flash()));
    // The hand takes its column from stageSelect and its row from shop, both shifted by the
    // position of menuBg.
    menus::addHand(this, menuBg->getPosition() + Point(stageSelect->getPositionX(), shop->getPositionY()), kHandZ);
    remote().setFocusIndex(0);
    return true;
}

bool PauseMenuLayerBase::initWithDelegate(GameSceneBase* scene) {
    delegate_ = scene;
    return init();
}

// False without a scene as well, so a menu with no delegate is handled like that of the two-player
// game.
bool PauseMenuLayerBase::isGameScene() const {
    return delegate_ && delegate_->getGXSceneType() == kGXSceneGame;
}

void PauseMenuLayerBase::onEnter() {
    if (isGameScene()) {
        delegate_->terminateAdMobShown();
        CAdManage::showFullScreenAd();
    } else {
        // In the two-player game the remote goes on steering the scene's own hand.
        removeChildByTag(KestovaController::kCursorTag);
    }
    CObject::onEnter();
    showAd();
}

void PauseMenuLayerBase::addADBanner() {
    if (GameSetting::sharedGameSetting()->getEnablePauseAd()) {
        CAdManage::addVantorixEvent(1);
    } else {
        CAdManage::removeVantorix();
    }
}

void PauseMenuLayerBase::showAd() {
    enum { kFullScreenAd = 1, kMoreGamesAd = 2 };
    // Any other setting shows nothing.
    switch (GameSetting::sharedGameSetting()->getGamePauseAdType()) {
        case kFullScreenAd: return CAdManage::showAdMobFullScreenAd(1);
        case kMoreGamesAd: return wrapper::MoreGameWrapper::sharedWrapper()->showFullScreenAD();
    }
}

void PauseMenuLayerBase::removeAdView() {
    CAdManage::addVantorixFixed(1);
}

void PauseMenuLayerBase::menuCallBack(Node* sender) {
    enum SoloItem { kResume = 1, kGiveUp, kStages, kOptions };
    enum FightItem { kFightRestart = 2, kFightGiveUp = 5 };

    const int item = sender->getTag();
    // Tag 1 resumes in both kinds of game, but the other tags differ: 2 gives up in the solo game
    // and restarts in the two-player one, where giving up is 5.
    if (item == kResume) return resumeGame(sender);
    if (!isGameScene()) {
        if (item == kFightRestart) restartGame(sender);
        if (item == kFightGiveUp) giveup(sender);
        return;
    }
    switch (item) {
        case kGiveUp: giveup(sender); break;
        case kStages: SelectOther(sender); break;
        case kOptions: return OptionFunction(sender);
        default: return;
    }
    // Reached only after giving up or opening the stage list; resuming and the options return
    // earlier.
    MSController::sharedMissionController()->callBackTouchDispatcher(false);
}

void PauseMenuLayerBase::keyBackClicked() {
    // While the stage list or the options are up this menu is hidden, so a back press meant for
    // them does not resume the game.
    if (isVisible() && getChildByTag(kMenuTag)) resumeGame(nullptr);
}

void PauseMenuLayerBase::ShowMenu() {
    setVisible(true);
}

void PauseMenuLayerBase::resumeGame(Node*) {
    GameCtrlBase::sharedGame()->setGameState(kGameStatePlaying);
    remote().setNowGameStatus(kStatusPlay);
    removePause();
}

void PauseMenuLayerBase::removePause() {
    removeAdView();
    menus::playButtonSound();
    // The scene removes this menu.
    delegate_->resumeGame();
    // The menu may be gone by now, so nothing from here on may use its members. The state is set
    // here as well because closing the options comes straight to removePause, without passing
    // through resumeGame.
    GameCtrlBase::sharedGame()->setGameState(kGameStatePlaying);
    SpriteFrameCache::shared().removeFrame("UI_GameMenuText.plist");
}

void PauseMenuLayerBase::giveup(Node*) {
    constexpr int kConfirmGiveUp = 2;

    // The dialog path leaves busy_ unset, so the player can decline and press again.
    if (GameSceneBase::isShowExitDialogEnable()) return delegate_->showExitDialog(kConfirmGiveUp);
    if (!std::exchange(busy_, true)) pauseToStartMenu();
}

void PauseMenuLayerBase::pauseToStartMenu() {
    // Has to come before the scene is left, since the weapon level is read through it.
    keepEnergy();
    menus::playButtonSound();
    delegate_->backToMenu();
}

void PauseMenuLayerBase::keepEnergy() {
    WeaponManagerBase* weapons = delegate_->getCannonActor();
    if (!weapons || !isSuperWeaponLevel(weapons->getCurrentWeaponLevel())) return;

    // The energy that was set aside for the super weapon would otherwise never come back.
    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    // The larger value wins and is written to both places: with 30 in hand and 80 set aside, both
    // become 80. Calling this twice therefore adds nothing.
    const int energy = std::max(player.getNormalGain(), wrapper::getIntegerForKey(kKeyEnergyBeforeWeapon));
    wrapper::setIntegerForKey(kKeyEnergyBeforeWeapon, energy);
    player.updateNormalGain(energy);
}

void PauseMenuLayerBase::SelectOther(Node*) {
    if (std::exchange(busy_, true)) return;
    pauseToSelectScene();
    remote().setNowGameStatus(kStatusStageSelect);
    remote().setPreGameStatus(kStatusPauseMenu);
}

void PauseMenuLayerBase::pauseToSelectScene() {
    keepEnergy();
    menus::playButtonSound();
    // Hidden rather than removed, because the stage list holds this menu as its delegate and
    // brings it back through resetPauseMenu.
    setVisible(false);
    delegate_->Cartoon(true);

    auto* stages = make<StageSelectLayer>();
    stages->setPauseDeleaget(this);
    delegate_->addStageSelect(stages);
    remote().setStageSelectLayer(stages);
    stages->dropIn();
}

void PauseMenuLayerBase::OptionFunction(Node*) {
    if (!std::exchange(busy_, true)) showOptions();
}

void PauseMenuLayerBase::showOptions() {
    auto* options = CCBReader::nodeGraphFromFile<OptionsLayerBase>(CCResource::getNameWithLang("GUI_Setting.ccb"));
    // Nothing has been hidden yet, so releasing busy_ is enough to make the menu usable again.
    if (!options) return setBusy(false);

    setVisible(false);
    delegate_->Cartoon(true);
    options->setParentDeleaget(this);
    delegate_->addOptionsLayer(options);
    options->IsShow();
    remote().setNowGameStatus(kStatusOptions);
    remote().setGameOptionLayer(options);
    remote().setPreGameStatus(kStatusPauseMenu);

    // The shared pointers lead into the children removed next, so they are dropped first. With its
    // panel gone this menu cannot simply be shown again; closing the options resumes play instead.
    forgetMembers(this);
    for (int tag : {kMenuTag, kBoardTag, kTitleTag}) {
        removeChildByTag(tag);
    }
    menus::playButtonSound();
}

void PauseMenuLayerBase::restartGame(Node*) {
    forgetMembers(this);
    removeAllChildren();
    removeAdView();
    menus::playButtonSound();
    // With any other scene, or none, the cast gives null and no restart happens.
    if (auto* fight = dynamic_cast<FightScene*>(delegate_)) fight->restartGame();
}

void PauseMenuLayerBase::setFightMenuBgRotation(float degrees) {
    // Turns the whole layer, buttons included, not just _fightMenuBg.
    setRotation(degrees);
}

void PauseMenuLayerBase::showAskMenuItemAction(Node* sender) {
    enum { kConfirmItem = 1, kCoveredMenuTag = 997, kQuestionTag, kAnswersTag };

    // The covered menu takes touches again whichever answer was pressed; an answer with a tag
    // other than 1 also takes the question and its answers away.
    if (auto* covered = getChildByTag<Layer>(kCoveredMenuTag)) covered->setTouchEnabled(true);
    if (sender->getTag() != kConfirmItem) {
        removeChildByTag(kQuestionTag);
        removeChildByTag(kAnswersTag);
    }
    playEffect("effect_ui_03.ogg");
}
