/*
 * Turns remote keys and pad events into moves of an on-screen hand, into taps injected at its
 * fingertip and into direct orders to the one-player scene. Both entrances, onKeyDown and SKTouch,
 * depend on the status: it selects the node that findCursor searches for the hand and decides
 * which actions apply. Screens therefore have to keep the status and their registered layer
 * current, or moves and taps are dropped. Aiming stores a target point that a later fire event
 * uses. The menu and shop selection glides the same hand to an item, and the wrappers at the end
 * pass requests on to the Java host.
 */
#include "bridge/KestovaController.h"

#include "Classes/Hud/CPlayerBackpack.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "Classes/Play/GameScene.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Hud/PauseMenuLayerBase.h"
#include "SharedClasses/Menus/HowToPlayLayerBase.h"
#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "SharedClasses/Menus/OptionsLayerBase.h"
#include "SharedClasses/Menus/StageSelectLayerBase.h"
#include "SharedClasses/Menus/StartMenuLayerBase.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/Shop/ShopLayerBase.h"
#include "SharedClasses/Shop/goodInfo.h"
#include "SharedClasses/Weapons/WeaponCannonBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "bridge/Java.h"
#include "engine/Engine.h"
#include "libs/Orchelle/GXGameController.h"

using namespace engine;

namespace {

/// How far the fingertip lies inside the hand's top-left corner.
constexpr float kTipInset = 15;
// Began and Ended carry the same id, so that together they make up one touch.
constexpr int kRemoteTouchId = 1;

// In degrees, with 90 as the middle: the aim stops 2 degrees short of either side.
constexpr float kLowestAngle = 2;
constexpr float kHighestAngle = 178;
constexpr float kAimPi = 3.1415925f;

// The stage kept in slot 0 of stagePromptShown_; stages 2, 3 and 4 use slots 0, 1 and 2.
constexpr int kFirstPromptedStage = 2;
constexpr float kGlideSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kBlinkOpacity = 50;

/// The one- or the two-player game.
GameScene* playScene() {
    // Looked up at each use and not kept, so giveUp can ask again after the menu has acted and see
    // whether the game is gone.
    return GXGameController::currentScene<GameScene>();
}

/// Only the one-player game has the cannon, the score bar and the backpack that the remote works.
GameScene* singlePlayerScene() {
    GameScene* scene = playScene();
    return scene && scene->getGXSceneType() == kGXSceneGame ? scene : nullptr;
}

Node* startMenu() {
    const MainMenuSceneBase* mainMenu = MainMenuSceneBase::current();
    return mainMenu ? mainMenu->getStartMenuLayerBase() : nullptr;
}

Node* playRoot() {
    return playScene() ? playScene()->getScene() : nullptr;
}

// Accepts a null layer, so findCursor can pass on a layer that has not registered.
Node* childOf(const Node* layer, int tag) {
    return layer ? layer->getChildByTag(tag) : nullptr;
}

// Takes the position as the middle of the cursor, with y growing upwards: a 60 by 40 hand at (100,
// 100) has its corner at (70, 120).
Point topLeftOf(const Node& cursor) {
    const Point half = cursor.getContentSize().center();
    return cursor.getPosition() + Point(-half.x, half.y);
}

// The hand's position is in its parent's space, while the input wants frame pixels, hence the two
// conversions. For a hand whose corner is at (70, 120), the tip before them is (85, 105).
void injectTouch(const Node* cursor, TouchPhase phase) {
    if (!cursor) return;
    const Point tip = cursor->getParent()->convertToWorldSpace(topLeftOf(*cursor) + Point(kTipInset, -kTipInset));
    const Point pixel = View::shared().designToFrame(tip);
    log("remote touch at %f, %f", pixel.x, pixel.y);
    Input::shared().handleTouch(phase, kRemoteTouchId, pixel);
}

// A blink can be stopped at any opacity between 50 and 255, so full opacity has to be restored by
// hand.
void stopBlinking(Node* item) {
    if (!item) return;
    item->stopAllActions();
    item->setOpacity(255);
}

// The previous glide is stopped first; otherwise two moves would pull the hand towards different
// targets.
void glide(Node* cursor, Point target) {
    if (!cursor) return;
    cursor->stopAllActions();
    cursor->runAction(act::moveTo(kGlideSeconds, target));
}

/// Where the hand stands to point at `place` with its top-left corner.
Point pointingAt(const Node& cursor, Point place) {
    // Adds the way from the corner to the middle, (30, -20) for a 60 by 40 hand: to point at (200,
    // 300) it stands at (230, 280).
    return place + cursor.getPosition() - topLeftOf(cursor);
}

}  // namespace

// The grid has its full 8 default goods from the start, so getShopGood has an element to refer to
// before any good is set.
KestovaController::KestovaController() : shopGoods_(kShopRows * kShopColumns) {}

// Defined here because the header only declares goodInfo, and destroying the vector needs the
// complete type.
KestovaController::~KestovaController() = default;

KestovaController* KestovaController::sharedKestovaController() {
    // Never destroyed: layers that outlive the shutdown still unregister while the process ends.
    static auto* const controller = new KestovaController();
    return controller;
}

void KestovaController::SKChangeToPlayMode() {
    wrapper::SKGame::changeToPlayMode();
}

void KestovaController::SKChangeToMenuMode() {
    wrapper::SKGame::changeToMenuMode();
}

// Takes 1.5 seconds: half a second each to fade down, to fade back and to rest. It ends at full
// opacity, so repeating it shows no jump.
Action KestovaController::flash() {
    return act::sequence(act::fadeTo(kBlinkSeconds, kBlinkOpacity), act::fadeTo(kBlinkSeconds, 255),
                         act::delay(kBlinkSeconds));
}

void KestovaController::cclog(const std::string& text) {
    log("----------------------%s", text.c_str());
}

// A field is cleared only while it still names this layer. A layer that dies after its successor
// has registered thus leaves the successor in place.
void KestovaController::forgetLayer(const Node* layer) {
    for (Node** registered : {&stageSelectLayer_, &pauseMenuLayer_, &optionLayer_, &howToPlayLayer_, &aboutLayer_}) {
        if (*registered == layer) *registered = nullptr;
    }
}

// A page outside the array reads as closed, and setStageOpen ignores it.
bool KestovaController::isStageOpen(int page) const {
    return page >= 0 && page < std::ssize(stageOpen_) && stageOpen_[page];
}

void KestovaController::setStageOpen(int page, bool open) {
    if (page >= 0 && page < std::ssize(stageOpen_)) stageOpen_[page] = open;
}

// Stage 4 reads slot 2; stage 1 gives index -1 and reads as not shown.
bool KestovaController::isStagePromptShown(int stage) const {
    const int index = stage - kFirstPromptedStage;
    return index >= 0 && index < std::ssize(stagePromptShown_) && stagePromptShown_[index];
}

void KestovaController::setStagePromptShown(int stage, bool shown) {
    const int index = stage - kFirstPromptedStage;
    if (index >= 0 && index < std::ssize(stagePromptShown_)) stagePromptShown_[index] = shown;
}

void KestovaController::setShopGood(int index, const goodInfo& good) {
    if (index >= 0 && index < std::ssize(shopGoods_)) shopGoods_[index] = good;
}

// Clamps instead of refusing, since it must return a reference to something. Row 1, column 2 is
// index 1 * 4 + 2 = 6; row 5, column 9 becomes the last cell, 7.
const goodInfo& KestovaController::getShopGood(int row, int column) const {
    return shopGoods_[std::clamp(row, 0, kShopRows - 1) * kShopColumns + std::clamp(column, 0, kShopColumns - 1)];
}

// X holds the row and Y the column, the order in which getShopGood takes them. Values are stored
// as given and clamped only when they are read there.
void KestovaController::selectShopCell(int row, int column) {
    shopX_ = row;
    shopY_ = column;
}

// Keys work whether or not SKTouchEnable_ is set, which holds back pad events only. An unlisted
// code is logged and otherwise ignored.
void KestovaController::onKeyDown(int keyCode) {
    log("remote key %d in status %d", keyCode, m_nowGameStatus);
    switch (keyCode) {
        case kKeyBack: return buttonBack();
        case kKeyUp: return buttonUp();
        case kKeyDown: return buttonDown();
        case kKeyLeft: return buttonLeft();
        case kKeyRight: return buttonRight();
        case kKeyOK: return buttonOK();
        case kKeyLaser: return buttonUseBattery();
        case kKeyShop: return buttonGoShop();
        case kKeyMenu: return buttonMenu();
        case kKeyUpLeft: return buttonUpLeft();
        case kKeyUpRight: return buttonUpRight();
        case kKeyDownRight: return buttonDownRight();
        case kKeyDownLeft: return buttonDownLeft();
    }
}

void KestovaController::SKTouch(int type, float x, float y) {
    // NaN fails every comparison, so the min, max and clamp further down would let it through into
    // the hand's position or the aim.
    if (!SKTouchEnable_ || !std::isfinite(x) || !std::isfinite(y)) return;
    switch (type) {
        case kPadNoDevice: return SKNoDevice();
        case kPadTouchDown: return SKTouchDown();
        case kPadTouchEnd: return SKTouchEnd();
        case kPadMove: return SKTouchMove({x, y});
        case kPadDrag: return SKTouchDrag(x);
        case kPadAim: return SKTarget(x);
        case kPadFire: return SKFire();
        case kPadWeaponUp: return SKWeaponUp();
        case kPadWeaponDown: return SKWeaponDown();
        case kPadBulletUp: return SKBulletUp();
        case kPadBulletDown: return SKBulletDown();
        case kPadBulletLeft: return SKBulletLeft();
        case kPadBulletRight: return SKBulletRight();
        case kPadShowHand: return SKSwitchToMenuMode();
        case kPadHideHand: return SKSwitchToPlayMode();
        case kPadClick: return SKClick();
    }
}

// The status alone decides what Back does; in the options, the help and the about screen it does
// nothing.
void KestovaController::buttonBack() {
    switch (m_nowGameStatus) {
        case kStatusStartMenu: wrapper::KestovaBox::killApp(); break;
        case kStatusStageSelect: leaveStageSelect(); break;
        case kStatusPlay: pausePlay(); break;
        case kStatusPauseMenu: giveUp(); break;
        case kStatusShop:
            // The shop hands the focus back itself, if it really closes.
            if (const Ref<ShopLayerBase> shop = playScene() ? playScene()->getShopDelegate() : nullptr)
                shop->clickBack();
            break;
    }
}

void KestovaController::leaveStageSelect() {
    // The Ref holds the layer while back() runs, so that getIsExiting can still be read
    // afterwards.
    if (const Ref<StageSelectLayerBase> layer = dynamic_cast<StageSelectLayerBase*>(stageSelectLayer_)) {
        layer->back();
        // It refuses once it has started a game.
        if (!layer->getIsExiting()) return;
    }
    // The stage selection can lie over the main menu or over a paused game; whether a main menu
    // exists tells which one gets the focus back.
    m_nowGameStatus = MainMenuSceneBase::current() ? kStatusStartMenu : kStatusPauseMenu;
}

// Needs a registered pause menu. The Ref keeps that menu alive until giveup() has returned, even
// if the scene goes away meanwhile.
void KestovaController::giveUp() {
    const Ref<PauseMenuLayerBase> menu = dynamic_cast<PauseMenuLayerBase*>(pauseMenuLayer_);
    if (!menu) return;
    menu->giveup(nullptr);
    MSController::sharedMissionController()->callBackTouchDispatcher(false);
    // A menu that is busy, or that asks first, leaves the game where it is.
    if (!playScene()) m_nowGameStatus = kStatusStartMenu;
}

// The check of the status matters for SKNoDevice, which can arrive on any screen.
void KestovaController::pausePlay() {
    // The one-player scene moves the focus to its pause menu, if that really opens.
    if (m_nowGameStatus == kStatusPlay && playScene()) playScene()->pauseGame();
}

// Scene, HUD and backpack may each be absent, so every link is tested before the laser is
// triggered.
void KestovaController::buttonUseBattery() {
    const GameScene* scene = singlePlayerScene();
    const GameSceneUIMgr* hud = scene ? scene->getSceneUIMgr() : nullptr;
    if (hud && hud->getPlayerBackpack()) hud->getPlayerBackpack()->triggerLaser(nullptr);
}

// Does nothing outside a game or in the two-player one, where singlePlayerScene is null.
void KestovaController::buttonGoShop() {
    GameScene* scene = singlePlayerScene();
    if (scene && scene->getscoreBar()) scene->getscoreBar()->getMoreMoney(nullptr);
}

// Menus carry the hand on their registered layer. The play scene and the shop both hang theirs on
// the scene's root, told apart by tag. Searching anew each time avoids keeping a pointer to a hand
// that has been removed. Loading and no status have no hand.
Node* KestovaController::findCursor() const {
    switch (m_nowGameStatus) {
        case kStatusStartMenu: return childOf(startMenu(), kCursorTag);
        case kStatusStageSelect: return childOf(stageSelectLayer_, kCursorTag);
        case kStatusPlay: return childOf(playRoot(), kHandTag);
        case kStatusPauseMenu: return childOf(pauseMenuLayer_, kCursorTag);
        case kStatusOptions: return childOf(optionLayer_, kCursorTag);
        case kStatusShop: return childOf(playRoot(), kCursorTag);
        case kStatusHowToPlay: return childOf(howToPlayLayer_, kCursorTag);
        case kStatusAbout: return childOf(aboutLayer_, kCursorTag);
        default: return nullptr;
    }
}

// Moves and taps get the hand through here, so each of them also resets the play scene's hand
// count.
Node* KestovaController::wakeCursor() {
    if (m_nowGameStatus == kStatusPlay && playScene()) playScene()->resetHandCount();
    return findCursor();
}

void KestovaController::SKTouchMove(Point delta) {
    Node* cursor = wakeCursor();
    if (!cursor) return;
    // The tip is at the top left, so there the whole hand stays on screen; right and bottom let half of it go.
    const Point half = cursor->getContentSize().center();
    const Point moved = cursor->getPosition() + delta;
    // With a 60 by 40 hand on a 960 by 640 screen, its middle stays within x 30 to 960 and y 0 to
    // 620.
    cursor->setPosition({std::min(std::max(moved.x, half.x), winSize().width),
                         std::max(std::min(moved.y, winSize().height - half.y), 0.0f)});
}

void KestovaController::SKTouchDown() {
    injectTouch(wakeCursor(), TouchPhase::Began);
}

void KestovaController::SKTouchEnd() {
    injectTouch(wakeCursor(), TouchPhase::Ended);
}

// Began and Ended follow each other at the same spot, which makes a tap. On the help screen OK
// also flips a page, with -1 in place of a drag's amount.
void KestovaController::SKClick() {
    SKTouchDown();
    SKTouchEnd();
    if (m_nowGameStatus == kStatusHowToPlay) SKTouchDrag(-1);
}

// The options get the hand's corner along with the amount, so both the layer and its hand must be
// there; the help needs the amount only.
void KestovaController::SKTouchDrag(float value) {
    if (m_nowGameStatus == kStatusOptions) {
        auto* options = dynamic_cast<OptionsLayerBase*>(optionLayer_);
        if (options && findCursor()) options->skDragSetVolumePoint(topLeftOf(*findCursor()), value);
    } else if (m_nowGameStatus == kStatusHowToPlay) {
        if (auto* help = dynamic_cast<HowToPlayLayerBase*>(howToPlayLayer_)) help->skFlipPage(value);
    }
}

// A value of 0 aims at 90 degrees. The target lies on a half circle around the middle of the
// bottom edge, with half the screen width as its radius: at width 960 the value 0 gives (480,
// 480). Angle and point are stored even when there is no cannon to turn.
void KestovaController::SKTarget(float value) {
    GameScene* scene = singlePlayerScene();
    if (m_nowGameStatus != kStatusPlay || !scene) return;
    log("remote aim %f", value);
    targetAngle_ = std::clamp(value * kDegreesPerAimUnit + 90, kLowestAngle, kHighestAngle);
    const float radius = visibleRect().size.width * 0.5f;
    targetPoint_ = Point(radius, 0) + Point::fromAngle(targetAngle_ * kAimPi / 180) * radius;
    if (WeaponManagerBase* cannon = scene->getCannonActor()) cannon->updateWeaponDirection(targetPoint_);
}

// The event brings no coordinates of its own; the shot goes to the point last stored by SKTarget
// or setTargetPoint.
void KestovaController::SKFire() {
    if (m_nowGameStatus == kStatusPlay && singlePlayerScene()) singlePlayerScene()->SKFire(targetPoint_);
}

void KestovaController::changeWeapon(bool up) {
    GameScene* scene = singlePlayerScene();
    if (m_nowGameStatus != kStatusPlay || !scene || !scene->getCannonActor()) return;
    // A super weapon has no levels.
    const Ref<WeaponCannonBase> cannon = dynamic_cast<WeaponCannonBase*>(scene->getCannonActor()->getCurrentWeapon());
    if (!cannon) return;
    // The cannon's changeWeapon takes a menu item, so one is made just to carry the direction in
    // its tag: 1 for up, 0 for down.
    MenuItem* arrow = MenuItem::create();
    arrow->setTag(up ? 1 : 0);
    cannon->changeWeapon(arrow);
}

// Uses findCursor rather than wakeCursor, so the hand count stays as it is. Outside the play
// status the pad cannot hide a hand.
void KestovaController::showHand(bool visible) {
    if (m_nowGameStatus == kStatusPlay && findCursor()) findCursor()->setVisible(visible);
}

void KestovaController::stopAllPauseLayerAction() {
    using Pause = PauseMenuLayerBase;
    for (Node* item : {Pause::m_backButton, Pause::mainMenu, Pause::stageSelect, Pause::shop}) {
        stopBlinking(item);
    }
}

void KestovaController::pauseSelect(int item) {
    using Pause = PauseMenuLayerBase;
    // The order fixes the item numbers: 0 back, 1 main menu, 2 stage selection, 3 shop.
    const std::array items{Pause::m_backButton, Pause::mainMenu, Pause::stageSelect, Pause::shop};
    // Refuses before anything changes, so focusIndex_ and the running blink stay with the last
    // valid item.
    if (!pauseMenuLayer_ || item < 0 || item >= std::ssize(items) || !items[item]) return;
    focusIndex_ = item;
    // Must come before the new blink starts, as it stops the actions of all four items, the chosen
    // one included.
    stopAllPauseLayerAction();
    items[item]->runAction(act::repeatForever(flash()));

    Node* cursor = pauseMenuLayer_->getChildByTag(kCursorTag);
    // Goes through world space because the item need not be a direct child of the layer that
    // carries the hand.
    const Point centre = items[item]->convertToWorldSpace(items[item]->getContentSize().center());
    if (cursor) glide(cursor, pointingAt(*cursor, pauseMenuLayer_->convertToNodeSpace(centre)));
}

void KestovaController::startMenuSelect(int item) {
    // Item 0 is the start word and item 1 the stage selection.
    const std::array words{StartMenuLayerBase::startGameWord, StartMenuLayerBase::stageSelectWord};
    if (!startMenu() || item < 0 || item >= std::ssize(words) || !words[item]) return;
    focusIndex_ = item;
    std::ranges::for_each(words, stopBlinking);
    Node& word = *words[item];
    word.runAction(act::repeatForever(flash()));
    const Size size = word.getContentSize();
    // This places the hand's middle, not its tip: for a 200 by 40 word at (300, 200) it glides to
    // (500, 180).
    glide(childOf(startMenu(), kCursorTag), word.getPosition() + Point(size.width, -size.height / 2));
}

// Call selectShopCell first, and setShopGood before that, since the target is the layout position
// stored with the chosen good.
void KestovaController::changeShopPointPostion() {
    log("---shopX:%d shopY:%d---", shopX_, shopY_);
    const goodInfo& good = getShopGood(shopX_, shopY_);
    if (Node* cursor = childOf(playRoot(), kCursorTag))
        glide(cursor, pointingAt(*cursor, {good.layoutX, good.layoutY}));
}

namespace wrapper {

void KestovaBox::killApp() {
    java::call("killApp");
}

// A 0 can be the host's own answer or mean that the call gave none.
float KestovaBox::getPointX() {
    return java::ask<float>("getPointX").value_or(0);
}

float KestovaBox::getPointY() {
    return java::ask<float>("getPointY").value_or(0);
}

void SKGame::changeToPlayMode() {
    java::call("skChangeToPlayMode");
}

void SKGame::changeToMenuMode() {
    java::call("skChangeToMenuMode");
}

// Without an answer there is no bonus.
bool SKGame::skJudgeShopBonus() {
    return java::ask<bool>("skJudgeShopBonus").value_or(false);
}

}  // namespace wrapper
