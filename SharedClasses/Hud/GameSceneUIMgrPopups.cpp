// What the UI manager opens over the sea: stage offers, the pause menu, the shop and the share screen.

#include <algorithm>

#include "Classes/Play/GameBackgroundLayer.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/PauseMenuLayerBase.h"
#include "SharedClasses/Menus/TutorialConfirmLayer.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "SharedClasses/Shop/ShopLayerBase.h"
#include "bridge/Analytics.h"
#include "bridge/KestovaController.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/CCBReader/CCBReader.h"

using namespace engine;

namespace {

// Stacking order on the scene's root node, where only the relation between values counts. The shop
// at 300 covers an ordinary offer box at 120, so an offer made from inside the shop needs 321 to
// be seen.
enum ZOrder {
    kPauseBlurZ = 21,
    kBoxZ = 120,
    kPanelBlurZ = 150,
    kShareZ = 200,
    kShopZ = 300,
    kBoxOverShopZ = 321,
    kRankingZ = 2001,
    kFlashZ = 9999,
};
enum Tag { kFlashTag = 122, kGuardTag = 10009 };
// Counting starts at 2, so Caribbean is 3 and Aegean 4. The number completes the text key, as in
// "newscene3", while the player's record of opened stages is indexed one lower: kAegean - 1 is 3.
enum Stage { kHawaii = 2, kCaribbean, kAegean };

GameSceneBase& scene() {
    return *GameSceneBase::shareGameSceneBase();
}

KestovaController& remote() {
    return *KestovaController::sharedKestovaController();
}

// The lambdas hold member pointers and look the scene up when a button is pressed, so they keep no
// pointer to the scene that was current when the box was made.
TutorialConfirmLayer* offerStage(Stage stage, void (GameSceneBase::*accept)(), void (GameSceneBase::*decline)(),
                                 int zOrder = kBoxZ) {
    return TutorialConfirmLayer::open(
        scene().getScene(), zOrder, hud::text(format("newscene%d", stage)), "font_jiesuo_look.png",
        TutorialConfirmLayer::kCancelFace, [accept] { (scene().*accept)(); }, [decline] { (scene().*decline)(); });
}

// Moving the reference out empties the field before hide() runs, so a second call finds nothing to
// close. The local reference keeps the box alive until hide() returns.
void close(Ref<TutorialConfirmLayer>& box) {
    if (const Ref<TutorialConfirmLayer> closing = std::move(box)) closing->hide();
}

// Any earlier share screen and guard are removed by tag first, so repeated calls do not stack
// them. The flash goes last and outside the `if`, so it is removed even when the layout fails to
// load.
void openShareScreen(int zOrder, bool swallowsTouches) {
    Scene* root = scene().getScene();
    root->removeChildByTag(kRootTagShareScreen);
    root->removeChildByTag(kGuardTag);
    if (auto* screen = CCBReader::nodeGraphFromFile<Layer>(CCResource::getNameWithLang("GUI_ShareImage.ccb"))) {
        screen->setTouchEnabled(swallowsTouches);
        hud::place(root, screen, visibleRect().center(), zOrder, kRootTagShareScreen);
    }
    root->removeChildByTag(kFlashTag);
}

}  // namespace

// Levels are matched exactly: a call with level 6 offers nothing. A stored key keeps the Hawaii
// and Caribbean offers from coming back, while for the Aegean stage the player's own record of
// opened stages does so.
void GameSceneUIMgr::offerNewStages(int level) {
    constexpr int kHawaiiLevel = 5;
    constexpr int kCaribbeanLevel = 10;
    constexpr int kAegeanLevel = 15;

    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    if (level == kHawaiiLevel && !wrapper::getBooleanForKey(kKeyHawaiiOffered)) {
        offerHawaii(kBoxZ);
        remote().setStagePromptShown(kHawaii, true);
    } else if (level == kCaribbeanLevel && !wrapper::getBooleanForKey(kKeyCaribbeanOffered)) {
        caribbeanBox_ =
            offerStage(kCaribbean, &GameSceneBase::EnterSceneSelect3, &GameSceneBase::cancelEnterCaribbeanScene);
        wrapper::setBooleanForKey(kKeyCaribbeanOffered, true);
        remote().setStagePromptShown(kCaribbean, true);
    } else if (level == kAegeanLevel && !player.isSceneOpened(kAegean - 1)) {
        // The stage is opened and saved before the box appears, so it stays open whichever button
        // the player presses.
        player.openStage(kAegean - 1);
        player.saveStateToCoredate();
        remote().setStagePromptShown(kAegean, true);
        showAegeanSeaSceneOpenedAlert();
    }
}

// Stores the key for both ways in, so a Hawaii box shown over the shop also uses up the offer at
// level 5.
void GameSceneUIMgr::offerHawaii(int zOrder) {
    hawaiiBox_ = offerStage(kHawaii, &GameSceneBase::EnterSceneSelect2, &GameSceneBase::cancelEnterHawaiiScene, zOrder);
    wrapper::setBooleanForKey(kKeyHawaiiOffered, true);
}

void GameSceneUIMgr::showHawaiiUnlocked() {
    offerHawaii(kBoxOverShopZ);
}

// Clears the pending notice as it shows the box, so showAegeanSceneAlertIfNeeded() stays quiet
// until the key is set again.
void GameSceneUIMgr::showAegeanSeaSceneOpenedAlert() {
    aegeanBox_ = offerStage(kAegean, &GameSceneBase::EnterSceneSelect4, &GameSceneBase::cancelEnterAegeanScene);
    wrapper::setBooleanForKey(kKeyAegeanNoticeDue, false);
}

void GameSceneUIMgr::showAegeanSceneAlertIfNeeded() {
    if (wrapper::getBooleanForKey(kKeyAegeanNoticeDue)) showAegeanSeaSceneOpenedAlert();
}

void GameSceneUIMgr::cancelEnterHawaiiScene() {
    close(hawaiiBox_);
}

void GameSceneUIMgr::cancelEnterCaribbeanScene() {
    close(caribbeanBox_);
}

void GameSceneUIMgr::cancelEnterAegeanScene() {
    close(aegeanBox_);
}

void GameSceneUIMgr::cancelEnterScene() {
    // The array holds references of its own, so a box outlives its cancel() call even if the
    // matching field is emptied meanwhile.
    const std::pair<Stage, Ref<TutorialConfirmLayer>> offers[] = {
        {kHawaii, hawaiiBox_}, {kCaribbean, caribbeanBox_}, {kAegean, aegeanBox_}};
    for (const auto& [stage, box] : offers) {
        if (!box || !remote().isStagePromptShown(stage)) continue;
        // The flag is cleared before cancel(), so a nested call would pass this box over.
        remote().setStagePromptShown(stage, false);
        box->cancel();
    }
}

void GameSceneUIMgr::addBlur(Point point, int zOrder) {
    const int stage = backgroundLayer_ ? backgroundLayer_->getBgIdx() : curStage_;
    Sprite* blur =
        hud::picture(format(CCFileUtils_wrapper::isiPhone5() ? "bgblur0%d_01-5.png" : "bgblur0%d_01.png", stage));
    // A missing picture arrives as an empty sprite, and this check keeps its zero size out of the
    // divisions. The extra 0.1 makes the blur overlap the edges: a picture 480 wide on a 960 wide
    // view is scaled by 2.1.
    if (const Size size = blur->getContentSize(); size.width > 0 && size.height > 0) {
        blur->setScaleX(visibleRect().size.width / size.width + 0.1f);
        blur->setScaleY(visibleRect().size.height / size.height + 0.1f);
    }
    blur->setOpacity(0);
    blur->runAction(act::fadeIn(0.6f));
    scene().setblurBackgroundLayer(hud::place(scene().getScene(), blur, point, zOrder));
}

void GameSceneUIMgr::pauseGame(Point point) {
    addBlur(point, kPauseBlurZ);
    hud::loadSheet("UI_GameMenuText.plist");
    hud::loadSheet(menus::kButtonSheet);
    auto* menu =
        CCBReader::nodeGraphFromFile<PauseMenuLayerBase>(CCResource::getNameWithLang("GUI_PauseMenuLayer.ccb"));
    // Without its layout the menu cannot open, and returning here leaves the game state as it was
    // instead of pausing with no menu.
    if (!menu) return;
    remote().setPauseMenuLayer(menu);
    menu->setDelegate(&scene());
    hud::place(scene().getScene(), menu, {}, kBoxZ, kRootTagPauseMenu);
    GameCtrlBase::sharedGame()->setGameState(kGameStatePaused);
}

// Adds the blur alone and leaves the game state untouched. At 150 it lies above the boxes and the
// pause menu at 120.
void GameSceneUIMgr::pauseGameBG(Point point) {
    addBlur(point, kPanelBlurZ);
}

void GameSceneUIMgr::EnterShop() {
    hud::openShop(scene(), ShopLayerBase::kCoinPage, kShopZ);
    // Taking the prompt out of its field first means that a later cancelEnterShop() has nothing
    // left to close.
    if (const Ref<TutorialConfirmLayer> prompt = std::move(shopPromptBox_)) prompt->removeSelf();
}

void GameSceneUIMgr::cancelEnterShop() {
    close(shopPromptBox_);
}

// Puts up a guard layer and a fading flash, both tagged so that openShareScreen() can find and
// remove them once the share screen is due.
void GameSceneUIMgr::saveImage(Node*) {
    Scene* root = scene().getScene();
    auto* guard = autoreleased(new TutorialConfirmLayer);
    guard->justInit();
    root->addChild(guard, kBoxZ, kGuardTag);

    Sprite* flash = hud::place(root, hud::picture("mark.png"), visibleRect().center(), kFlashZ, kFlashTag);
    // Stretches the picture over the whole window: one 32 wide on a 960 wide window is scaled by
    // 30. The lower bound of 1 avoids dividing by zero for an empty sprite.
    flash->setScaleX(winSize().width / std::max(flash->getContentSize().width, 1.0f));
    flash->setScaleY(winSize().height / std::max(flash->getContentSize().height, 1.0f));
    flash->runAction(act::sequence(act::fadeOut(0.5f), act::call(nullptr, [] { scene().showShareImageLayer(); })));
    playEffect("bgm_camera.ogg");
    wrapper::FlurryAPI::logEventAdditional("点击拍照");
}

void GameSceneUIMgr::showShareImageLayer() {
    openShareScreen(kShareZ, true);
}

// Shares its layout and tag with the photo's share screen, so opening one replaces the other. At
// 2001 it also lies above the shop.
void GameSceneUIMgr::showShareRankingLayer() {
    openShareScreen(kRankingZ, false);
}
