/*
 * Slides wave banners across the play scene and shows a timed hint at the user centre.
 * showFishSessionTip builds a banner off the left edge and showAction carries it out on the right,
 * while hideFishSessionTip breaks that off with a flicker and a fade; both ways end in removeTip.
 * The hint is a finger, a circle and a speech bubble that last five seconds. Apart from these, a
 * timer started in init sets the flag that tells whether the hint may be shown.
 */
#include "SharedClasses/Hud/GameSceneTipLayer.h"

#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/ToolTip.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

constexpr int kFishSeason = 1;
constexpr int kBannerZ = 212;

float bannerHeight() {
    return visibleRect().size.height * 2 / 3;
}

}  // namespace

// Null when the picture can't be loaded, so callers must test the result.
IntegralSprite* IntegralSprite::create(const std::string& file) {
    IntegralSprite* sprite = make<IntegralSprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

// Reaches the direct children that are present at the time of the call; a child added later keeps
// its own opacity until the next one.
void IntegralSprite::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    for (const Ref<Node>& child : getChildren()) {
        child->setOpacity(opacity);
    }
}

bool GameSceneTipLayer::init() {
    if (!CObject::init()) return false;
    canShowUserCenterTip_ = false;
    updateShowUserCenterTipFlag();
    return true;
}

void GameSceneTipLayer::showFishSessionTip(int kind) {
    // A banner still on its way is only replaced in the member. It stays a child of the layer and
    // is removed by its own action, as removeTip takes the node it is handed and not sessionTip_.
    sessionTip_ = IntegralSprite::create(CCResource::getName("meroji_bg.png"));
    if (!sessionTip_) return;

    const Size size = sessionTip_->getContentSize();
    Sprite* caption = hud::picture(kind == kFishSeason ? "font_mission_title_08.png" : "meroji.png");
    hud::place(sessionTip_, caption, size.center(), kBannerZ);
    // Half a width left of zero puts the banner just out of sight. One 400 wide starts at x = -200
    // and, with a right edge at 960, ends at 1160.
    hud::place(this, sessionTip_.get(), {-size.width / 2, bannerHeight()}, kBannerZ);
    sessionTip_->runAction(showAction(size.width));
}

void GameSceneTipLayer::hideFishSessionTip() {
    if (!sessionTip_) return;
    // Without this the slide would go on under the flicker, and its own removeTip could take the
    // banner away too early.
    sessionTip_->stopAllActions();
    sessionTip_->runAction(hideAction());
}

Action GameSceneTipLayer::showAction(float bannerWidth) {
    static constexpr PerResolution<float> kTravelTime{3, 4, 3, 3, 4};
    const Point offScreen{visibleRect().maxX() + bannerWidth / 2, bannerHeight()};
    return act::sequence(act::moveTo(kTravelTime.get(), offScreen),
                         hud::callOwner(this, &GameSceneTipLayer::removeTip));
}

Action GameSceneTipLayer::hideAction() {
    const Action flicker = act::sequence(act::hide(), act::delay(0.05f), act::show(), act::delay(0.05f));
    // Five flickers of 0.1 seconds and a fade of 0.6 make 1.1 seconds. Each flicker ends with the
    // banner shown, so there is something left to fade.
    return act::sequence(act::repeat(flicker, 5), act::easeIn(act::fadeOut(0.6f), 3),
                         hud::callOwner(this, &GameSceneTipLayer::removeTip));
}

Action GameSceneTipLayer::fingerAction() {
    return hud::fingerAction();
}

Action GameSceneTipLayer::focusAction() {
    return hud::focusAction();
}

void GameSceneTipLayer::updateShowUserCenterTipFlag() {
    constexpr float kQuietSeconds = 180;
    scheduleOnce(&GameSceneTipLayer::setCanShowUserCenterTip, kQuietSeconds);
}

void GameSceneTipLayer::showUserCenterRegisterTip() {
    updateShowUserCenterTipFlag();
    playUserCenterTip();
}

void GameSceneTipLayer::playUserCenterTip() {
    static constexpr PerResolution<float> kFontSize{9, 18, 18, 9, 18};
    static constexpr PerResolution<Point> kCircle{{{25, 293}, {43, 725}, {43, 725}, {25, 293}, {43, 725}}};
    static constexpr PerResolution<Point> kFingerOffset{{{15, -14}, {34, -32}, {-39, -34}, {15, -14}, {34, -14}}};
    static constexpr PerResolution<Size> kBubbleSize{{{80, 32}, {160, 72}, {160, 72}, {80, 32}, {80, 32}}};
    static constexpr PerResolution<Point> kBubble{{{40, 207}, {80, 550}, {80, 550}, {40, 207}, {40, 207}}};
    static constexpr PerResolution<Point> kText{{{59, 32}, {118, 64}, {118, 64}, {59, 32}, {59, 32}}};
    constexpr float kSeconds = 5;

    hud::loadSheet("help_ui.plist");
    // The finger is placed relative to the circle and one step above it: in the first set {25,
    // 293} + {15, -14} gives {40, 279}.
    Sprite* finger = hud::place(this, hud::picture("finger_0001.png"), kCircle.get() + kFingerOffset.get(), 2);
    finger->setFlipX(true);
    finger->runAction(fingerAction());
    Sprite* circle = hud::place(this, hud::picture("circle_0001.png"), kCircle.get(), 1);
    circle->runAction(focusAction());
    for (Sprite* hint : {finger, circle}) {
        // A second action beside the animation, so the hint goes after five seconds however long
        // the animation runs.
        hint->runAction(act::sequence(act::delay(kSeconds), hud::callOwner(this, &GameSceneTipLayer::removeSprite)));
    }

    ToolTip* tip = make<ToolTip>();
    tip->initToolTip(kBubbleSize.get(), kBubble.get(), hud::text("User Center Reward Text"), kFontSize.get(), kSeconds,
                     this, true);
    tip->setStringPos(kText.get());
}
