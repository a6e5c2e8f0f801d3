/*
 * Runs the stage selection: paging, swiping, starting a game and sliding away again. The pages lie
 * side by side on one strip, and currentPage_ decides which of them the strip glides to, which
 * arrows show and which stage is started or bought. Two flags guard the ways out: enabled_ falls
 * when a game starts, isExiting_ rises when the layer begins to slide out. The layer returns to
 * the pause menu or the main menu in two steps, back at the start of the slide and romeveLayer at
 * its end.
 */
#include "SharedClasses/Menus/StageSelectLayerBase.h"

#include <cmath>

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Hud/PauseMenuLayerBase.h"
#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/MotionSprite.h"
#include "SharedClasses/Menus/UnLockStageLayerBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "bridge/AdManage.h"
#include "bridge/KestovaController.h"
#include "engine/Engine.h"
#include "extern/AppPromotion.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -99;
constexpr int kButtonsZ = 30;
constexpr int kHandZ = 1000;
constexpr float kSwipeDistance = 60;
constexpr float kGlideTime = 0.2f;
constexpr auto kLeftArrowOffset = menus::perSet<Point>({50, -17}, {100, -34}, {100, -34});
constexpr auto kRightArrowOffset = menus::perSet<Point>({-40, -17}, {-80, -34}, {-80, -34});

// The values of getStageSelectAdType that show something; with any other value the layer opens
// without an ad.
enum StageSelectAd { kFullScreenAd = 1, kMoreGamesAd = 2 };

// The height at which a centred layer is just out of sight. A layer 768 high on a screen 768 high
// gives (768 + 768) / 2 = 768, one full screen up.
float heightAboveScreen(const Node& layer) {
    return (visibleRect().size.height + layer.getContentSize().height) / 2;
}

}  // namespace

StageSelectLayerBase::StageSelectLayerBase() {
    single_ = this;
}

StageSelectLayerBase::~StageSelectLayerBase() {
    // A newer layer may have registered itself before this one dies, and its entry must survive.
    if (single_ == this) single_ = nullptr;
    KestovaController::sharedKestovaController()->forgetLayer(this);
    // The popup and the children hold textures, so they go before the sheet is unloaded and unused
    // textures are dropped.
    popup_.reset();
    removeAllChildren();
    menus::unloadSheet(kTextSheet);
    TextureCache::shared().removeUnusedTextures();
}

bool StageSelectLayerBase::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    menus::loadSheet(kTextSheet);
    menus::loadSheet(menus::kButtonSheet);
    menus::loadSheet("UI_GameStartMenuLayer.plist");

    // This comes first because it creates the strip and measures firstButtonPosition_, which the
    // hand below needs.
    DrawHelpImages();
    DrawBackGround();
    DrawReturnButton();
    DrawPageControl();
    showAd();
    menus::addBackButton(this, kButtonsZ, [this](Node* item) { back(item); });

    if (Sprite* hand = menus::addHand(this, firstButtonPosition_, kHandZ)) {
        // Moves the hand right and down by half its size. A hand of 60 by 80 shifts by (30, -40),
        // which brings its upper left corner to the button if it is anchored at its centre.
        const Point half = hand->getContentSize().center();
        hand->setPosition(firstButtonPosition_ + Point(half.x, -half.y));
    }
    return true;
}

void StageSelectLayerBase::DrawReturnButton() {
    constexpr char kArrow[] = "button_other_033.png";
    leftArrow_ = menus::frameButton(kArrow, kArrow, callback(this, &StageSelectLayerBase::OtherLeft));
    leftArrow_->setPosition(visibleRect().left() + kLeftArrowOffset.get());
    leftArrow_->setRotation(180);
    rightArrow_ = menus::frameButton(kArrow, kArrow, callback(this, &StageSelectLayerBase::OtherRight));
    rightArrow_->setPosition(visibleRect().right() + kRightArrowOffset.get());
    menus::addMenu(this, {leftArrow_, rightArrow_}, kButtonsZ);
    UpdateCurrentPage();
}

void StageSelectLayerBase::showAd() {
    switch (GameSetting::sharedGameSetting()->getStageSelectAdType()) {
        case kFullScreenAd: wrapper::CAdManage::showAdMobFullScreenAd(); break;
        case kMoreGamesAd: wrapper::MoreGameWrapper::sharedWrapper()->showFullScreenAD(); break;
        default: break;
    }
}

void StageSelectLayerBase::dropIn() {
    setPosition({0, heightAboveScreen(*this)});
    MotionSprite::layer_Down(this, {0, 0});
}

void StageSelectLayerBase::OtherLeft() {
    turnPage(-1);
}

void StageSelectLayerBase::OtherRight() {
    turnPage(1);
}

// Closes the popup even when there is no page to turn to, as with a step of -1 on page 0. The
// description goes only when the page really changes.
void StageSelectLayerBase::turnPage(int step) {
    if (!enabled_) return;
    closePopup();
    const int page = currentPage_ + step;
    if (page < 0 || page >= kPageCount) return;
    romeveTipsLayer();
    setCurrentPage(page);
}

// The page counts as current at once, while the arrows follow when the glide ends. The running
// glide is stopped first, so that two moves never pull at the strip together. The page is not
// checked here; turnPage does that.
void StageSelectLayerBase::setCurrentPage(int page) {
    currentPage_ = page;
    strip_->stopAllActions();
    strip_->runAction(act::sequence(act::moveTo(kGlideTime, {menus::pageX(page), strip_->getPositionY()}),
                                    act::call(this, &StageSelectLayerBase::UpdateCurrentPage)));
}

void StageSelectLayerBase::SetDefaultPage(int stage) {
    // Stages count from 1 and pages from 0, so stage 3 is page 2. The caller must pass a stage
    // from 1 to kPageCount.
    currentPage_ = stage - 1;
    strip_->setPositionX(menus::pageX(currentPage_));
    UpdateCurrentPage();
}

void StageSelectLayerBase::UpdateCurrentPage() {
    leftArrow_->setVisible(currentPage_ > 0);
    rightArrow_->setVisible(currentPage_ < kPageCount - 1);
}

void StageSelectLayerBase::registerWithTouchDispatcher() {
    Input::shared().addTargeted(this, kTouchPriority, false);
}

void StageSelectLayerBase::ccTouchMoved(const Touch& touch) {
    // The strip follows the finger without limits; ccTouchEnded brings it back to a page.
    strip_->setPositionX(strip_->getPositionX() + touch.location.x - touch.previousLocation.x);
}

void StageSelectLayerBase::ccTouchEnded(const Touch& touch) {
    if (isExiting_) return;
    const float swipe = touch.location.x - touch.startLocation.x;
    const float x = strip_->getPositionX();
    // A swipe from x 300 to x 200 is -100 and turns to the next page; one of exactly 60 turns
    // nothing. A strip dragged beyond its first or last page does not turn either.
    if (std::abs(swipe) > kSwipeDistance && x >= menus::pageX(kPageCount - 1) && x <= 0) turnPage(swipe > 0 ? -1 : 1);
    // Needed when no page was turned, as the strip would otherwise stay where the finger left it.
    // After a turn it only starts the same glide again.
    setCurrentPage(currentPage_);
}

void StageSelectLayerBase::playGame() {
    // Lowers the flag while testing it, so a second press cannot start a second game.
    if (!std::exchange(enabled_, false)) return;

    // Leaving the play scene takes this layer out of it.
    const Ref<StageSelectLayerBase> alive = this;
    romeveTipsLayer();
    if (PauseMenuLayerBase* pauseMenu = std::exchange(pauseDelegate_, nullptr)) {
        pauseMenu->removeAdView();
        pauseMenu->getDelegate()->backToSelect();
    }
    menus::playButtonSound();
    GameCtrlBase::sharedGame()->newGame(currentPage_ + 1);
    // Sheets go before textures, because a cached sheet can keep its texture in use.
    SpriteFrameCache::shared().removeUnusedSheets();
    TextureCache::shared().removeUnusedTextures();
}

void StageSelectLayerBase::playGameByKestovaBox() {
    // Asks by page, counted from 0, just as addStageButton reports each stage to the controller.
    if (KestovaController::sharedKestovaController()->isStageOpen(currentPage_)) {
        playGame();
    } else {
        buyLayer();
    }
}

void StageSelectLayerBase::keyBackClicked() {
    // While the unlock popup is up, the back key does not close the selection.
    if (!popupShown_) scheduleOnce(&StageSelectLayerBase::backOnNextFrame, 0);
}

// Only starts the slide; the layer stays in the scene until romeveLayer runs at its end. The menu
// underneath is told now, so that it can react during the slide.
void StageSelectLayerBase::back(Object* sender) {
    if (!enabled_ || isExiting_) return;
    isExiting_ = true;
    MotionSprite::layer_upward(this, getPosition(), {getPositionX(), heightAboveScreen(*this)},
                               act::call(this, &StageSelectLayerBase::romeveLayer));
    if (pauseDelegate_) {
        pauseDelegate_->getDelegate()->Cartoon(true);
    } else if (MainMenuSceneBase* home = MainMenuSceneBase::current()) {
        home->setIsSubLayer(false);
    }
}

void StageSelectLayerBase::romeveLayer() {
    // Removal may drop the last reference, and members are still read after it.
    const Ref<StageSelectLayerBase> alive = this;
    removeFromParent();
    // A game that was started while the layer slid out has the screen and the remote by now.
    if (!enabled_) return;

    if (MainMenuSceneBase* home = MainMenuSceneBase::current()) {
        home->endSubLayer();
    } else if (pauseDelegate_) {
        pauseDelegate_->resetPauseMenu();
        pauseDelegate_->setBusy(false);
    }
    KestovaController* remote = KestovaController::sharedKestovaController();
    remote->setNowGameStatus(remote->getPreGameStatus());
}

// Counts divisions by 10 until nothing is left: 1000, 100, 10, 1 makes 4. A minus sign is not
// counted, so -15 gives 2.
int StageSelectLayerBase::MoneyNum(int number) {
    int digits = 0;
    for (; number != 0; number /= 10) {
        ++digits;
    }
    return digits;
}
