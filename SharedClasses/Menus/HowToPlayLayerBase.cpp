/*
 * Shows help pages as a strip that slides sideways behind a fixed window, set in a picture of the
 * play screen with sample figures. `init` builds it all and leaves the screen at its start
 * position; `show` slides it in, and `hide` slides it out and ends in `back`, which hands control
 * to the main menu and removes the layer. A drag moves the strip directly, while swipes and the
 * remote change `currentPage_` and let the strip glide there.
 */
#include "SharedClasses/Menus/HowToPlayLayerBase.h"

#include <cmath>

#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/MotionSprite.h"
#include "bridge/KestovaController.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/CCBReader/CCBReader.h"

using namespace engine;
using menus::perSet;

namespace {

constexpr int kTouchPriority = -178;
constexpr int kPagesTag = 30;
constexpr float kSwipeDistance = 40;
constexpr float kGlideTime = 0.2f;
constexpr float kSampleScale = 0.6f;

// The raised position from which the screen slides down in `show` and to which `hide` returns it.
constexpr auto kStartPosition = perSet<Point>({0, 300}, {0, 600}, {0, 600});
constexpr auto kPanelOffset = perSet<Point>({-140, 104}, {-300, 208}, {-300, 208});
constexpr auto kPageOffset = perSet<Point>({0, 10}, {0, 20}, {10, 80});

// The window: its share of the screen, and how far it lies to the right of the middle.
constexpr auto kWindowShare = perSet<float>(0.55f, 0.55f, 0.43f);
constexpr auto kWindowShift = perSet<float>(1, 1, 14);

// The figures of the sample HUD.
constexpr auto kLevelPosition = perSet<Point>({241.5f, 246}, {463, 492}, {649, 588});
constexpr auto kTitlePosition = perSet<Point>({200, 251}, {380, 502}, {559, 597});
constexpr auto kCoinsPosition = perSet<Point>({184, 80}, {338, 162}, {524, 258});
constexpr auto kLevelDigit = perSet<Size>({13, 17}, {26, 34}, {26, 34});
constexpr auto kCoinDigit = perSet<Size>({11, 14}, {22, 28}, {22, 28});

}  // namespace

// The window is worked out from the screen and not from the strip's own position, so it stays put
// while the strip slides. On a 480 by 320 screen a share of 0.55 gives a window of 264 by 176. The
// clipping lasts as long as `window` is in scope, so the strip has to be drawn before the method
// ends.
void CHelpLayerBase::visit(const Transform& parent) {
    const Rect screen = visibleRect();
    const Size size = screen.size * kWindowShare.get();
    const ScissorScope window({screen.center() - size.center() + Point(kWindowShift.get(), 0), size});
    Layer::visit(parent);
}

CGenDynamic CHelpFuncSprite::CHelpFuncSpritegd("CHelpFuncSprite", &CHelpFuncSprite::createInstance);

// Relies on the static `bgSpriteItem`, bound in `registProperty`, being set by the time this is
// called.
void CHelpFuncSprite::didLoadFromCCB() {
    bgSpriteItem->setScale(kSampleScale);
}

HowToPlayLayerBase::~HowToPlayLayerBase() {
    // The controller is given this layer elsewhere, so it has to let go of it here or it would be
    // left with a dangling pointer.
    KestovaController::sharedKestovaController()->forgetLayer(this);
}

bool HowToPlayLayerBase::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // The sheets come before the drawing methods, which take their pictures from sheet frames by
    // name.
    menus::loadSheet("tutorial_uibox.plist");
    menus::loadSheet("UI_GameText.plist");

    DrawHelpImages();
    DrawReturnButton();
    DrawPageControl();
    setPosition(kStartPosition.get());
    menus::addHand(this, visibleRect().center(), 1000);
    return true;
}

void HowToPlayLayerBase::DrawHelpImages() {
    const Point centre = visibleRect().center();
    menus::placeAnchored(this, CCBReader::nodeGraphFromFile(CCResource::getName("GUI_HowToPlay.ccb")), kAnchorCentre,
                         centre + kPanelOffset.get(), 8);
    addSampleFigures();

    pages_ = menus::place(this, CHelpLayerBase::create(), {0, 0}, 9, kPagesTag);
    for (int page = 0; page < kPageCount; ++page) {
        pagePictures_[page] = menus::frameSprite(format("tutorial_ui_text_3%d.png", page));
        // Each page sits at minus the strip position that shows it. When the strip stands at
        // `pageX(2)`, the two cancel out and page 2 lies at the centre plus `kPageOffset`.
        menus::place(pages_, pagePictures_[page].get(), centre + kPageOffset.get() - Point(menus::pageX(page), 0));
    }
}

void HowToPlayLayerBase::addSampleFigures() {
    // The scale is set only if the figure was really placed, so a missing picture just leaves a
    // gap.
    const auto addFigure = [this](Node* figure, Point position, float scale) {
        if (menus::placeAnchored(this, figure, kAnchorCentre, position, 10)) figure->setScale(scale);
    };
    Sprite* badge = menus::fileSprite("ui_slot_01.png");
    if (badge) {
        menus::placeAnchored(badge, menus::digits("5", "ui_text_03.png", kLevelDigit.get()), kAnchorCentre,
                             badge->getContentSize().center());
    }
    addFigure(badge, kLevelPosition.get(), kSampleScale);
    addFigure(menus::frameSprite("ui_text_30.png"), kTitlePosition.get(), 0.5f);
    addFigure(menus::digits("8888", "ui_text_01.png", kCoinDigit.get()), kCoinsPosition.get(), kSampleScale);
}

void HowToPlayLayerBase::DrawReturnButton() {
    menus::addBackButton(this, 30, callback(this, &HowToPlayLayerBase::hide));
}

// `active_` turns true only after the slide has ended, and `hide` clears it before its own slide
// begins. The screen therefore never counts as active while it is sliding in or out.
void HowToPlayLayerBase::show() {
    setVisible(true);
    MotionSprite::layer_Down(this, {0, 0}, act::call(this, &HowToPlayLayerBase::activate));
}

void HowToPlayLayerBase::hide() {
    active_ = false;
    MotionSprite::layer_upward(this, getPosition(), kStartPosition.get(), act::call(this, &HowToPlayLayerBase::back));
}

// The removal comes last because it may destroy this layer; no member may be used after it.
void HowToPlayLayerBase::back() {
    KestovaController* remote = KestovaController::sharedKestovaController();
    remote->setNowGameStatus(remote->getPreGameStatus());
    remote->setGameHowToPlayLayer(nullptr);
    if (MainMenuSceneBase* home = MainMenuSceneBase::current()) home->endSubLayer();
    removeFromParent();
}

void HowToPlayLayerBase::movePageLeft() {
    turnTo(currentPage_ - 1);
}

void HowToPlayLayerBase::movePageRight() {
    turnTo(currentPage_ + 1);
}

// A page outside 0 to 6 is ignored, so turning back from page 0 or on from page 6 changes nothing.
// `moving_` stays true until the glide calls `updateIndicators`.
void HowToPlayLayerBase::turnTo(int page) {
    if (page < 0 || page >= kPageCount) return;
    moving_ = true;
    currentPage_ = page;
    glideToCurrentPage();
}

void HowToPlayLayerBase::glideToCurrentPage() {
    // A new glide replaces a running one, so two never pull at the strip together. The replaced
    // glide's final call is dropped with it, and the new one clears `moving_` instead.
    pages_->stopAllActions();
    pages_->runAction(act::sequence(act::moveTo(kGlideTime, {menus::pageX(currentPage_), pages_->getPositionY()}),
                                    act::call(this, &HowToPlayLayerBase::updateIndicators)));
}

void HowToPlayLayerBase::skFlipPage(float value) {
    if (moving_) return;
    if (value > 0) {
        movePageLeft();
    } else {
        movePageRight();
    }
}

void HowToPlayLayerBase::registerWithTouchDispatcher() {
    Input::shared().addTargeted(this, kTouchPriority, false);
}

void HowToPlayLayerBase::ccTouchMoved(const Touch& touch) {
    // There is no limit here: the strip can be dragged beyond its ends, and `ccTouchEnded` brings
    // it back.
    pages_->setPositionX(pages_->getPositionX() + touch.location.x - touch.previousLocation.x);
}

void HowToPlayLayerBase::ccTouchEnded(const Touch& touch) {
    const float swipe = touch.location.x - touch.startLocation.x;
    const float x = pages_->getPositionX();
    // A turn needs more than 40 units of swipe and a strip that still lies between its two end
    // positions. A swipe of -50 on page 2 leads to page 3, while pulling page 0 to the right makes
    // x positive and turns nothing.
    if (std::abs(swipe) > kSwipeDistance && x >= menus::pageX(kPageCount - 1) && x <= 0) {
        turnTo(currentPage_ + (swipe > 0 ? -1 : 1));
    }
    // Needed when no page was turned, so that a short drag springs back to the current page.
    glideToCurrentPage();
}
