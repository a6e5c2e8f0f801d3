/*
 * Shows two clocks over the play scene: a box with the goal, progress and time of a mission, and a
 * boss clock with a hit point bar. The box is built by initMyFunc and ticks through a callback
 * scheduled once a second, while its progress text is read from MSController on each refresh. When
 * a normal mission runs out of time, the box goes, the controller's mission data is cleared and
 * the mission layer is told to move on. The boss clock runs on frame time in update and reads the
 * hit points from MSBossSessionController. It slides in with show and leaves its parent after
 * hideAndRemove.
 */
#include "SharedClasses/MisssionSystem/MSCountDowns.h"

#include "SharedClasses/MisssionSystem/MSBossSessionController.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/MisssionSystem/MSMissionLayer.h"
#include "SharedClasses/MisssionSystem/MissionParts.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;

namespace {

// The task box, of 8 by 3 tiles: the goal on the left, the progress over the clock on the right.
constexpr Point kGoalAt{54, 48};
constexpr Size kGoalTextBox{92, 76};
constexpr float kColumnX = 166;
constexpr float kProgressY = 64;
constexpr float kLoneProgressY = 48;
constexpr float kClockY = 31;
constexpr int kHurrySeconds = 9;

constexpr Point kBossSlide{280, 0};
constexpr Point kBossDigit{28, 36};
constexpr float kBossHurrySeconds = 15;
constexpr float kLowHitPoints = 0.3f;
constexpr float kCriticalHitPoints = 0.1f;

}  // namespace

MSTaskCountDown* MSTaskCountDown::createWithMission(MissionModel* mission) {
    auto* countDown = autoreleased(new MSTaskCountDown());
    return countDown->initMyFunc(mission) ? countDown : nullptr;
}

// One instance for the whole process that is never deleted. It can be given mission after mission,
// which is why initMyFunc starts by removing the old box.
MSTaskCountDown* MSTaskCountDown::shardedTaskCount() {
    static auto* const shared = new MSTaskCountDown();
    return shared;
}

// A null mission is refused before anything changes, so a box already shown stays. removeBox has
// to come before the time is set, because it zeroes secondsLeft_.
bool MSTaskCountDown::initMyFunc(MissionModel* mission) {
    if (!mission) return false;
    removeBox();
    mission_ = mission;
    secondsLeft_ = mission->timeLimit;
    schedule(&MSTaskCountDown::countDown, 1);

    box_ = mission::cornerBox(8, 3);
    addChild(box_);
    // Special missions get no clock, so timeLabel_ stays null. CurMissionRequirements reads that
    // to choose the height of the progress text and must therefore run after this step.
    if (!mission->isSpecial()) {
        timeLabel_ = mission::addText(box_, "", 24, mission::kTitleColor, {kColumnX, kClockY});
        showTime();
    }
    if (mission->hasKeyPic()) {
        hud::place(box_, hud::picture(mission->MKeyPic), mission::scaled(kGoalAt), 1)
            ->setScale(CCFileUtils_wrapper::isPad() ? 0.9f : 0.6f);
    } else {
        mission::addText(box_, mission->MKeyDes, 18, mission::kTitleColor, kGoalAt, kGoalTextBox);
    }
    CurMissionRequirements(kColumnX);
    return true;
}

// A coin goal moves the text 14 to the left, from 166 to 152, to make room for the coin at its
// right. The closing refresh fills in the empty label, since lastProgress_ is still -1 after
// removeBox.
void MSTaskCountDown::CurMissionRequirements(float x) {
    const bool countsCoins = mission_->getGoal().kind == REWARD_TYPE::Coin;
    const Point at{countsCoins ? x - 14 : x, timeLabel_ ? kProgressY : kLoneProgressY};
    requirementLabel_ = mission::addText(box_, "", 26, kWhite, at);
    if (countsCoins) {
        coinIcon_ = menus::placeAnchored(box_, hud::picture("ui_shop_jinbi_1.png"), kAnchorBottomLeft, {}, 1);
        coinIcon_->setScale(0.7f);
        mission::shrinkToFit(*coinIcon_, 28);
    }
    refreshCurMissionCounts(0, mission_);
}

// Must follow each change of the text, as a wider label pushes the coin along. The coin is
// anchored at its bottom left, so half its height is taken off to centre it: at y 64 and height 28
// it sits at 50.
void MSTaskCountDown::updateGoalIcon() {
    if (!coinIcon_) return;
    const Point end = requirementLabel_->getBoundingBox().right();
    coinIcon_->setPosition({end.x + 2, end.y - coinIcon_->getBoundingBox().size.height / 2});
    coinIcon_->setVisible(requirementLabel_->isVisible());
}

void MSTaskCountDown::refreshCurMissionCounts(float, const MissionModel* mission) {
    const int progress = MSController::sharedMissionController()->getProgress();
    // The new progress is stored only when there is a label and a mission, and an unchanged value
    // ends the call here.
    if (!requirementLabel_ || !mission || std::exchange(lastProgress_, progress) == progress) return;
    const int wanted = mission->getGoal().count;
    // 5 of 20 reads "05/20". At 20 the text disappears, and updateGoalIcon hides the coin with it.
    requirementLabel_->setVisible(progress < wanted);
    requirementLabel_->setString(format("%02d/%02d", progress, wanted));
    updateGoalIcon();
}

void MSTaskCountDown::showTime() {
    const int seconds = std::max(secondsLeft_, 0);
    timeLabel_->setString(format("%02d:%02d", seconds / 60, seconds % 60));
}

// No time passes while the game is paused, a mission is being tested or there is no box. The check
// for the end precedes the decrement, so 00:00 stays up for one tick: a limit of 60 shows it on
// tick 60 and times out on tick 61.
void MSTaskCountDown::countDown(float) {
    const GameSceneBase* scene = GameSceneBase::current();
    if (!scene || scene->getIsPause() || !box_ || MSController::sharedMissionController()->getIsTesting()) return;
    if (secondsLeft_ < 1) return timeOut();
    if (mission_->isSpecial()) return;
    --secondsLeft_;
    showTime();
    // Each tick of the last seconds starts another pulse beside those that already run.
    if (secondsLeft_ >= 1 && secondsLeft_ <= kHurrySeconds) timeLabel_->runAction(mission::pulse(0.75f, 0.25f));
}

// Ticking stops first, so the end is handled once. A special mission keeps its box; a normal one
// is cleared before the layer is asked for the next.
void MSTaskCountDown::timeOut() {
    removeScheduleLayer();
    if (mission_->isSpecial()) return;
    removeBox();
    MSController* missions = MSController::sharedMissionController();
    missions->missionDataClear();
    if (MSMissionLayer* layer = missions->getMissionLayer()) layer->callBackNextNormalMission();
}

void MSTaskCountDown::removeScheduleLayer() {
    unschedule(&MSTaskCountDown::countDown);
}

// The labels and the coin are children of the box, so their pointers must be dropped with it. A
// lastProgress_ of -1 matches no real count and forces the next refresh to write its text.
void MSTaskCountDown::removeBox() {
    removeChild(std::exchange(box_, nullptr));
    timeLabel_ = nullptr;
    requirementLabel_ = nullptr;
    coinIcon_ = nullptr;
    secondsLeft_ = 0;
    lastProgress_ = -1;
}

MSBossCountDown* MSBossCountDown::createWithBossHP(int hp) {
    auto* countDown = autoreleased(new MSBossCountDown());
    return countDown->initWithBossHP(hp) ? countDown : nullptr;
}

bool MSBossCountDown::initWithBossHP(int hp) {
    // The full hit points are the divisor in showHitPoints, so zero must not get through.
    if (hp <= 0) return false;
    fullHP_ = hp;
    secondsLeft_ = MSBossSessionController::kTimeLimit;
    initUI();
    return timeLabel_ != nullptr;
}

void MSBossCountDown::initUI() {
    const Point digit = mission::scaled(kBossDigit);
    // The font picture holds one cell per character in ASCII order from '/', which comes just
    // before '0'. The slash thus separates minutes from seconds: 90 seconds read "01/30".
    timeLabel_ = AtlasLabel::create("01/30", CCResource::getName("font_mission_time_01.png"), static_cast<int>(digit.x),
                                    static_cast<int>(digit.y), '/');
    menus::placeAnchored(this, timeLabel_, kAnchorCentre, {});

    Sprite* frame =
        menus::placeAnchored(this, hud::picture("ui_mission_bgs_01.png"), kAnchorTop, {0, -digit.y / 2 - 10});
    const Point barStart{mission::scaled({54, 0}).x, frame->getContentSize().height / 2};
    bar_ = menus::placeAnchored(frame, hud::picture("ui_mission_bgs_02.png"), kAnchorLeft, barStart);
    fullBar_ = bar_->getTextureRect();
}

// Stops at zero but ends nothing itself. The pulse starts once, on the first frame below 15
// seconds. Fractions are cut off, so 14.9 shows as "00/14".
void MSBossCountDown::update(float dt) {
    secondsLeft_ = std::max(secondsLeft_ - dt, 0.0f);
    if (secondsLeft_ < kBossHurrySeconds && !std::exchange(pulsing_, true)) {
        timeLabel_->runAction(mission::pulse(0.2f, 0.2f));
    }
    const int seconds = static_cast<int>(secondsLeft_);
    timeLabel_->setString(format("%02d/%02d", seconds / 60, seconds % 60));
    showHitPoints();
}

// The bar is cropped from its full texture rectangle instead of scaled, and its left anchor makes
// it shrink from the right. With 50 of 200 hit points a quarter is left, which raises the low
// alarm.
void MSBossCountDown::showHitPoints() {
    const float left =
        std::clamp(static_cast<float>(MSBossSessionController::getBossHP()) / static_cast<float>(fullHP_), 0.0f, 1.0f);
    bar_->setTextureRect({fullBar_.origin, {fullBar_.size.width * left, fullBar_.size.height}});

    const Alarm alarm = left < kCriticalHitPoints ? Alarm::Critical : left < kLowHitPoints ? Alarm::Low : Alarm::None;
    // The alarm only rises, so regained hit points do not calm the bar. This needs the Alarm
    // values to be ordered None, Low, Critical.
    if (alarm <= alarm_) return;
    alarm_ = alarm;
    // The slower blink is stopped first, or both would switch the bar's visibility at once.
    bar_->stopAllActions();
    bar_->runAction(act::repeatForever(act::blink(1, alarm == Alarm::Critical ? 5 : 2)));
}

void MSBossCountDown::show() {
    runAction(act::moveBy(1, mission::scaled(kBossSlide)));
}

// Moves back by the same distance that show moved, relative to the current position, and removes
// the node only once it has slid out.
void MSBossCountDown::hideAndRemove() {
    runAction(
        act::sequence(act::moveBy(1, -mission::scaled(kBossSlide)), act::call(this, &MSBossCountDown::removeSprite)));
}

void MSBossCountDown::removeSprite(Node* node) {
    node->removeFromParent();
}
