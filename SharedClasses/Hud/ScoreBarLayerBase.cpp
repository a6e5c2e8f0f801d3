// The score bar's counters, warnings and hints. Its buttons are in ScoreBarLayerBaseButtons.cpp.

#include "SharedClasses/Hud/ScoreBarLayerBase.h"

#include <algorithm>

#include "Classes/Hud/NumberScrollLabel.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// The class is abstract, so a layout that names it gets a plain layer.
const CGenDynamic ScoreBarLayerBasegd("ScoreBarLayerBase", &CObject::createInstance);

enum Tag { kStageTag = 15, kPlayersTag = 16, kNoLaserTag = 20, kLaserReminderTag = 1001 };

// A layout without this label is passed over.
void setChildText(Node& bar, int tag, const std::string& text) {
    if (auto* label = bar.getChildByTag<TextHolder>(tag)) label->setString(text);
}

}  // namespace

// Null when the delegate is not a GameSceneBase or is not set, so callers have to check.
GameSceneBase* ScoreBarLayerBase::playScene() const {
    return dynamic_cast<GameSceneBase*>(delegate_);
}

void ScoreBarLayerBase::initTools() {
    schedule(&ScoreBarLayerBase::DrawLaser, 0.5f);
}

void ScoreBarLayerBase::setBulletsLabel(NumberScrollLabel* label) {
    bulletsLabel_ = label;
}

void ScoreBarLayerBase::setBullet(int coins) {
    constexpr int kLargestShown = 9999999;
    // Only the display is capped: 12345678 coins show as 9999999.
    if (bulletsLabel_) bulletsLabel_->setNumber(std::min(coins, kLargestShown));
}

void ScoreBarLayerBase::setDownTime(int seconds) {
    // Clamping comes before the comparison, so a countdown that runs below zero writes "00" once
    // and then leaves the label alone.
    seconds = std::max(seconds, 0);
    if (seconds == score_) return;
    score_ = seconds;
    if (downTimeLabel_) downTimeLabel_->setString(format("%02d", seconds));
}

void ScoreBarLayerBase::setPlayers(int players) {
    // The label is written only on a change, so one added later keeps its own text until the
    // number next differs.
    if (players == players_) return;
    players_ = players;
    setChildText(*this, kPlayersTag, std::to_string(players));
}

void ScoreBarLayerBase::setStageStr(const std::string& text) {
    if (text == stageText_) return;
    stageText_ = text;
    setChildText(*this, kStageTag, text);
}

void ScoreBarLayerBase::updatePowerProgressBar(float percent) {
    if (powerProgressTimer_) powerProgressTimer_->setPercentage(percent);
}

void ScoreBarLayerBase::moneyNotEnough() {
    // The flag keeps repeated calls from restarting the blink, which runs until moneyIsEnough.
    if (isPlayNeedMoney_ || !moneyTip_) return;
    isPlayNeedMoney_ = true;
    // A short warning that is still blinking would end this one with it.
    moneyTip_->stopAllActions();
    moneyTip_->setVisible(true);
    moneyTip_->runAction(act::repeatForever(act::blink(1, 2)));
}

void ScoreBarLayerBase::moneyIsEnough() {
    isPlayNeedMoney_ = false;
    setVis();
}

void ScoreBarLayerBase::showNotEnough() {
    // The short warning gives way to the two low-coin states. It blinks four times in two seconds
    // and then takes itself down through moneyIsEnough.
    if (isLessThan100_ || isLessThan150_ || !moneyTip_) return;
    moneyTip_->setVisible(true);
    moneyTip_->runAction(act::sequence(act::blink(2, 4), act::call(nullptr, [this] { moneyIsEnough(); })));
}

void ScoreBarLayerBase::setVis() {
    if (!moneyTip_) return;
    // A blink left running would go on switching the visibility and bring the tip back.
    moneyTip_->stopAllActions();
    moneyTip_->setVisible(false);
}

void ScoreBarLayerBase::playTutorialHint(Point point) {
    // How far the finger stands from the focus mark, for each resolution.
    static constexpr PerResolution<Point> kOffset{{{15, -17}, {34, -34}, {35, -34}, {15, -17}, {34, -34}}};
    playTutorialHint(point, kOffset.get());
}

void ScoreBarLayerBase::playTutorialHint(Point point, Point offset) {
    if (!finger_ || !focus_) return;
    // Ends a hint already on show, so its actions do not run alongside the new ones on the same
    // sprites.
    stopTutorialHint();
    finger_->setPosition(point);
    finger_->setVisible(true);
    finger_->runAction(hud::fingerAction());
    // The offset is subtracted: for a hint at (100, 100) with offset (15, -17), the mark sits at
    // (85, 117).
    focus_->setPosition(point - offset);
    focus_->setVisible(true);
    focus_->runAction(hud::focusAction());
}

void ScoreBarLayerBase::stopTutorialHint() {
    for (Sprite* hint : {finger_.get(), focus_.get()}) {
        if (!hint) continue;
        hint->stopAllActions();
        hint->setVisible(false);
    }
}

void ScoreBarLayerBase::showLaserReminderAtPosition(Point point) {
    Sprite* plate = hud::picture("ui_laserwarning_bg.png");
    MenuItem* item = MenuItemSprite::create(plate, nullptr, callback(this, &ScoreBarLayerBase::removeLaserReminder));
    Sprite* caption = hud::place(item, hud::picture("ui_laserwarning.png"), plate->getContentSize().center());
    item->setPosition(point);

    // The reminder lasts 0.4 + 3 + 0.4 = 3.8 seconds unless a tap removes it sooner. Plate and
    // caption each run the fade, so they appear and vanish together.
    const Action appear = act::sequence(act::fadeIn(0.4f), act::delay(3), act::fadeOut(0.4f));
    caption->runAction(appear);
    item->runAction(act::sequence(appear, act::call(nullptr, [this] { removeLaserReminder(); })));
    hud::place(this, Menu::create({item}), {}, 1000, kLaserReminderTag);
}

void ScoreBarLayerBase::removeLaserReminder() {
    laserReminderShown_ = false;
    removeChildByTag(kLaserReminderTag);
}

void ScoreBarLayerBase::laserInPont() {
    static constexpr PerResolution<float> kFontSize{7, 13, 14, 7, 13};
    static constexpr PerResolution<Size> kArea{{{40, 15}, {80, 30}, {80, 30}, {40, 15}, {80, 30}}};
    static constexpr PerResolution<Point> kPosition{{{215, 20}, {430, 40}, {430, 40}, {215, 20}, {430, 40}}};

    Label* label = Label::create("not enough laser", menus::kFont, kFontSize.get(), kArea.get());
    // It turns a deeper red when the player insists.
    label->setColor(getChildByTag(kNoLaserTag) ? Color{255, 0, 0} : Color{255, 100, 100});
    // The colour above depends on finding the old label, so it is removed only now. Each new
    // request thus starts a fresh two-second fade with a single label on show.
    removeChildByTag(kNoLaserTag);
    hud::place(this, label, kPosition.get(), 300, kNoLaserTag);
    label->runAction(act::sequence(act::fadeOut(2), hud::callOwner(this, &ScoreBarLayerBase::removeSelf)));
}

// Gets the very label whose fade has ended, so the removal does not depend on the tag.
void ScoreBarLayerBase::removeSelf(Node* label) {
    removeChild(label);
    hud::unloadSheet("jindun.plist");
}

// Only the flag is set; both arguments are ignored.
void ScoreBarLayerBase::lockScoreBar(Node*, Point) {
    locked_ = true;
}

void ScoreBarLayerBase::unlockScoreBar(Node*) {
    locked_ = false;
    // Moving the reference out empties the member, so a second unlock finds nothing to remove,
    // while the local reference keeps the node alive until it has left its parent.
    if (Ref<Node> lock = std::move(lockNode_)) lock->removeFromParent();
}

void ScoreBarLayerBase::removeButtonLayer() {
    // Works like the lock above: the member is empty before the buttons leave the bar, and calling
    // again does nothing.
    if (Ref<Node> buttons = std::move(buttonLayer_)) buttons->removeFromParent();
}
