/*
 * Leads the player through the missions, one prompt, timer or animation calling the next. A normal
 * mission goes from `newCommonTask` through `showCurTaskSchedule` to the progress box, and
 * `showTaskComplete` leads to the next one or, when the day's missions are done, to the special
 * one. That one needs the network time before its dialog opens, and its win ends in
 * `removeParticleResource`, which makes the bonus available. The prompt box, tip box, progress box
 * and boss clock each have one slot that is emptied before it is filled again.
 */
#include "SharedClasses/MisssionSystem/MSMissionLayer.h"

#include "SharedClasses/MisssionSystem/CCNetTime.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/MisssionSystem/MSCountDowns.h"
#include "SharedClasses/MisssionSystem/MSDataManager.h"
#include "SharedClasses/MisssionSystem/MSMissionDialogs.h"
#include "SharedClasses/MisssionSystem/MSMissionExtractingManager.h"
#include "SharedClasses/MisssionSystem/MissionParts.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "bridge/Analytics.h"
#include "bridge/Dialogs.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;
using mission::addText;

namespace {

constexpr int kTitleZOrder = 10;
constexpr int kBoxZOrder = 100;
constexpr int kParticleZOrder = 200;

constexpr float kPromptSeconds = 2;
constexpr float kResultSeconds = 5;
constexpr float kNextMissionSeconds = 120;
constexpr float kNetworkWaitSeconds = 20;
constexpr float kTitleStep = 0.15f;
constexpr float kLostTitleSeconds = 3;
constexpr float kCelebrationSeconds = 3;
constexpr float kFireworkInterval = 0.1f;

// Non-zero once the player has been shown the tip about collecting a bonus.
constexpr char kFirstBonusKey[] = "isFirstGetBonus";

MSController& controller() {
    return *MSController::sharedMissionController();
}

bool isSpecialRunning() {
    const MissionModel* mission = controller().getCurrentMission();
    return mission && mission->isSpecial();
}

bool isDayDone() {
    return MSDataManager::getMissionCount(kNormalMission) >= MSController::kNormalMissionsPerDay;
}

/// A box in the missions' corner that says one thing.
Sprite* messageBox(const std::string& text) {
    Sprite* box = mission::cornerBox(8, 3);
    addText(box, text, 28, mission::kTitleColor, {128, 48}, {224, 44});
    return box;
}

/// Falls to the middle of the window and bounces there.
Action titleDrop() {
    // Each step moves and stretches the title together in 0.15 seconds. The four steps go 20 below
    // the middle, 20 above, 10 below and to rest, 0.6 seconds in all.
    const auto step = [](float height, float stretch) {
        return act::spawn(act::moveTo(kTitleStep, winSize().center() + Point{0, height}),
                          act::scaleTo(kTitleStep, 1, stretch));
    };
    return act::sequence(step(-20, 0.6f), step(20, 1.2f), step(-10, 0.8f), step(0, 1));
}

template <class T>
void dismiss(Ref<T>& node) {
    // The field is emptied before the node leaves, so code run by the removal no longer finds it
    // there. The local reference keeps the node alive until then. An empty field is left alone.
    if (const Ref<T> leaving = std::move(node)) leaving->removeFromParent();
}

}  // namespace

MSMissionLayer* MSMissionLayer::create() {
    return make<MSMissionLayer>();
}

MSMissionLayer::MSMissionLayer() = default;

// `onExit` reports the same thing, so the controller may hear of one layer twice.
MSMissionLayer::~MSMissionLayer() {
    controller().missionLayerDidExit(this);
}

void MSMissionLayer::onExit() {
    callBackTouchDispatcher(false);
    controller().missionLayerDidExit(this);
    Layer::onExit();
}

// Passes each frame on to the two boxes by hand, so a box that has left its field gets no more
// time from here.
void MSMissionLayer::update(float dt) {
    if (taskCountDown_) taskCountDown_->refreshCurMissionCounts(dt, mission_);
    if (bossCountDown_) bossCountDown_->update(dt);
}

void MSMissionLayer::callBackTouchDispatcher(bool on) {
    // Repeated calls with the same value do nothing, so callers need not know the present state.
    if (std::exchange(touchRegistered_, on) == on) return;
    if (on) {
        // Among equals the later registration is asked first, so a dialog that opens next gets its touches.
        Input::shared().addTargeted(this, Menu::kTouchPriority, true);
    } else {
        Input::shared().remove(this);
    }
}

// Replaces whatever prompt is showing. Callers that chain actions start them on the box, so its
// removal also ends the chain.
void MSMissionLayer::showPromptBox(Node* box) {
    removePromptBox();
    promptBox_ = box;
    addChild(box, kBoxZOrder);
    box->setScale(0.1f);
    box->runAction(mission::popIn());
}

void MSMissionLayer::removePromptBox() {
    dismiss(promptBox_);
}

void MSMissionLayer::newCommonTask() {
    // Drops a waiting timer, or a mission begun early would be followed by a second announcement.
    unschedule(&MSMissionLayer::callNextNormalMissionBridge);
    const bool testsSpecial = controller().getIsTesting() && MissionModel::isSpecialID(controller().getTestMissionId());
    // A normal mission must not push aside a special one that is running or being tested.
    if (testsSpecial || isSpecialRunning()) return;

    releaseUnCompleteMissionResource();
    showPromptBox(messageBox(hud::text("newMissions")));
    // The new mission is drawn only when the announcement has closed, after 2 seconds and the exit
    // animation.
    promptBox_->runAction(act::sequence(act::delay(kPromptSeconds), mission::popOut(),
                                        act::call(this, &MSMissionLayer::showCurTaskSchedule)));
}

// The old mission's data is cleared before the draw, and the draw comes before the box, which
// takes the controller's current mission.
void MSMissionLayer::showCurTaskSchedule() {
    removePromptBox();
    if (mission_) controller().missionDataClear();
    controller().extractMission(kNormalMission);
    addTaskCountDown(kNoTag);
}

// Any earlier progress box goes first, so the field and the screen hold one at most. The tag lets
// `startSpecilaMission` recognise its own box.
void MSMissionLayer::addTaskCountDown(int tag) {
    releaseUnCompleteMissionResource();
    mission_ = controller().getCurrentMission();
    taskCountDown_ = MSTaskCountDown::createWithMission(mission_);
    addChild(taskCountDown_, 0, tag);
}

// Stops the clock and hides the box but keeps the object in its field until it is released.
void MSMissionLayer::stopAndHideCountDown() {
    if (!taskCountDown_) return;
    taskCountDown_->removeScheduleLayer();
    taskCountDown_->removeBox();
}

void MSMissionLayer::releaseUnCompleteMissionResource() {
    dismiss(taskCountDown_);
}

void MSMissionLayer::callBackNextNormalMission() {
    removePromptBox();
    scheduleOnce(&MSMissionLayer::callNextNormalMissionBridge, kNextMissionSeconds);
}

void MSMissionLayer::callNextNormalMissionBridge(float) {
    controller().updateNoticeState();
    // The missions may have been stopped for the night meanwhile.
    if (!isDayDone()) newCommonTask();
}

void MSMissionLayer::showTaskComplete(int) {
    releaseUnCompleteMissionResource();
    // Counted at once, so that the `isDayDone` check after the box has closed includes this
    // mission.
    MSDataManager::setMissionCount(MSDataManager::getMissionCount(kNormalMission) + 1, kNormalMission);

    Sprite* box = mission::cornerBox(10, 4);
    addText(box, hud::text("taskComplete"), 28, mission::kTitleColor, {160, 95}, {288, 44});
    addText(box, hud::text("getBonus"), 24, mission::kBonusColor, {78, 46}, {120, 36});
    // Only the first reward is pictured, and a mission without rewards shows just the text.
    if (mission_ && !mission_->rewards.empty()) {
        const MissionModel::Reward reward = mission_->rewards.front();
        mission::shrinkToFit(*hud::place(box, controller().getMissionBonus(reward.code), mission::scaled({174, 46}), 1),
                             56);
        addText(box, format("X%d", reward.count), 28, mission::kBonusColor, {252, 46});
    }
    if (mission_) mission_->setIsCompleted(true);

    box->setTag(kResultBoxTag);
    showPromptBox(box);
    // Decided when the box has closed, not now. The last normal mission of the day leads to the
    // special one; any other starts the 120 second wait.
    const auto goOn = [this] { isDayDone() ? openSpecialMission() : callBackNextNormalMission(); };
    box->runAction(act::sequence(act::delay(kResultSeconds), mission::popOut(1.2f, 0), act::call(this, goOn)));
}

void MSMissionLayer::showTaskFailed() {
    showPromptBox(messageBox("Task Failed!"));
    if (mission_) mission_->setIsCompleted(false);
    openSpecialMission();
}

void MSMissionLayer::openSpecialMission() {
    removePromptBox();
    controller().updateNoticeState();
}

// Rewards already earned come first and need no network time. Otherwise a known time opens the
// mission at once, a missing connection is explained to the player, and with a connection the time
// is requested under a waiting dialog.
void MSMissionLayer::acceptSpecialMission(MissionModel* mission) {
    if (MSDataManager::isSpecialMissionReached() && !controller().getIsTesting()) {
        MSMissionExtractingManager* pools = MSMissionExtractingManager::getInstance();
        MissionModel* reached = pools->getMissionByID(MSDataManager::getLocalSuperMissionId());
        // An id that names no mission, or whose signature does not match, clears the stored state
        // instead of showing rewards.
        if (!reached || !MSDataManager::isStoredMissionIdSigned()) return MSDataManager::resetSpecialMissionData();
        mission_ = reached;
        pools->setOnGoingMission(reached);
        showSpecialMissionBonus();
    } else if (MSDataManager::getCurrentTime()) {
        acceptSpecialMissionDetial(mission);
    } else if (!controller().checkUserIsConnectNetwork()) {
        promptNotConnectNetwork();
    } else {
        CCNetTime::sharedNetTime()->reqNetTime();
        wrapper::showWaittingDialog();
        // Bounds the wait. If the time has not come after 20 seconds, `http_ErrorBack` settles the
        // matter.
        scheduleOnce(&MSMissionLayer::http_ErrorBack, kNetworkWaitSeconds);
    }
}

void MSMissionLayer::acceptSpecialMissionDetial(MissionModel*) {
    // Leaves the opening to the scheduler, so the dialog is not built inside the caller's own
    // call.
    scheduleOnce(&MSMissionLayer::acceptSpecialMissionDetialMainThread, 0);
}

// The common part of both ways to open the mission. The timers and the waiting dialog go first,
// even when the mission is no longer there, so nothing of the wait outlives it. False means that
// no special mission is running.
bool MSMissionLayer::activateSpecialMission() {
    unschedule(&MSMissionLayer::acceptSpecialMissionDetialMainThread);
    unschedule(&MSMissionLayer::http_ErrorBack);
    wrapper::removeWaittingDialog();
    if (!isSpecialRunning()) return false;
    mission_ = controller().getCurrentMission();
    specialMissionActive_ = true;
    // Before the dialog is added, so that the dialog registers later and is asked first.
    callBackTouchDispatcher(true);
    return true;
}

void MSMissionLayer::acceptSpecialMissionDetialMainThread(float) {
    if (activateSpecialMission()) addChild(MSAcceptMissionLayer::createWithMission(mission_), kBoxZOrder);
}

// Opens the dialog and accepts it in the same call, without a press. It must be a child of this
// layer by then, since accepting looks for its parent.
void MSMissionLayer::acceptSpecialMissionDetial() {
    if (!activateSpecialMission()) return;
    MSAcceptMissionLayer* dialog = MSAcceptMissionLayer::createWithMission(mission_);
    addChild(dialog, kBoxZOrder);
    dialog->acceptMission(nullptr);
}

void MSMissionLayer::http_ErrorBack(float) {
    // The time may have come just before the timer. The mission then opens, unless it is active
    // already.
    if (MSDataManager::getCurrentTime() && isSpecialRunning()) {
        if (!specialMissionActive_) acceptSpecialMissionDetial(nullptr);
        return;
    }
    wrapper::removeWaittingDialog();
    if (!isSpecialRunning()) return;
    // Gives the special mission up, so that the refreshed notice state no longer finds it running.
    MSMissionExtractingManager::getInstance()->finishOnGoingMission();
    controller().updateNoticeState();
}

// The layer takes the touches while the board is open, and `clearResourceTextures` gives them back
// after it has closed.
void MSMissionLayer::promptNotConnectNetwork() {
    callBackTouchDispatcher(true);
    Sprite* board = mission::dialogBoard(callback(this, &MSMissionLayer::closeSureButton));
    Label* text =
        addText(board, hud::text("SpecialTaskNotConnectNetworkTips"), 26, mission::kDialogInk, {}, {440, 140});
    mission::addAtFraction(board, text, {0.5f, 0.5f});
    board->setTag(kResultBoxTag);
    showPromptBox(board);
}

void MSMissionLayer::closeSureButton(Object*) {
    // A press can arrive when the box has already been taken away.
    if (!promptBox_) return;
    promptBox_->runAction(act::sequence(mission::popOut(), act::call(this, &MSMissionLayer::clearResourceTextures)));
}

void MSMissionLayer::clearResourceTextures() {
    openSpecialMission();
    callBackTouchDispatcher(false);
}

void MSMissionLayer::startSpecilaMission() {
    // A progress box with this tag means that the mission has started, so a second call keeps its
    // clock.
    if (!getChildByTag(kSpecialCountDownTag)) addTaskCountDown(kSpecialCountDownTag);
}

void MSMissionLayer::showBossCountDownUI(int hp) {
    dismiss(bossCountDown_);
    bossCountDown_ = MSBossCountDown::createWithBossHP(hp);
    // Set to the left of the visible area, from where `show` slides it in.
    const Point start = visibleRect().leftTop() + mission::scaled({-140, -130}) - Point{0, 10};
    if (hud::place(this, bossCountDown_.get(), start)) bossCountDown_->show();
}

void MSMissionLayer::removeBossCountDownUI() {
    // Empties the field first, so `update` no longer drives the clock while it leaves the screen.
    if (const Ref<MSBossCountDown> leaving = std::move(bossCountDown_)) {
        leaving->update(0);
        leaving->hideAndRemove();
    }
}

void MSMissionLayer::showSpecialMissionComplete() {
    releaseUnCompleteMissionResource();
    playMissionCompleteOrLoseAnim("font_mission_title_win.png", kWinTitleTag);
}

void MSMissionLayer::showSpecialMissionFailed() {
    releaseUnCompleteMissionResource();
    playMissionCompleteOrLoseAnim("font_mission_title_lost.png", kLostTitleTag);
}

// `kind` chooses between the win and the loss, and is also the title's tag, by which the cleanup
// finds it again.
void MSMissionLayer::playMissionCompleteOrLoseAnim(const std::string& picture, int kind) {
    const Point start{winSize().width / 2, winSize().height * 3 / 4};
    Sprite* title = menus::placeAnchored(this, hud::picture(picture), kAnchorBottom, start, kTitleZOrder, kind);
    if (kind != kWinTitleTag) {
        playEffect("sound_special_mission_failed.mp3");
        title->runAction(act::sequence(titleDrop(), act::delay(kLostTitleSeconds),
                                       act::call(this, &MSMissionLayer::removeSpecialMissionFailed)));
        return;
    }

    playEffect("sound_special_mission_success.mp3");
    const auto shower = [this] {
        hud::place(this, hud::particles("lizi_mission_title_win_02.plist"), winSize().center(), kParticleZOrder,
                   kScreenParticlesTag);
    };
    const auto fireworks = [this] {
        schedule(&MSMissionLayer::playMissionCompleteParticleAnim, kFireworkInterval);
        // The bursts come every 0.1 seconds for 3 seconds, about 30 rounds, until this timer ends
        // them.
        scheduleOnce(&MSMissionLayer::removeParticleResource, kCelebrationSeconds);
    };
    title->runAction(act::sequence(act::delay(0.1f), act::call(this, shower)));
    // Runs beside the action above. The shower starts after 0.1 seconds, the fireworks after 0.6
    // for the drop and 0.15 of rest, so at 0.75.
    title->runAction(act::sequence(titleDrop(), act::delay(kTitleStep), act::call(this, fireworks)));
}

void MSMissionLayer::playMissionCompleteParticleAnim(float) {
    const Rect visible = visibleRect();
    // A remainder of 0, 1 or 2 gives one, two or three bursts, each at its own random place in the
    // visible area.
    for (int count = 1 + random48() % 3; count > 0; --count) {
        const Point at = visible.origin + Point{randomUnit() * visible.size.width, randomUnit() * visible.size.height};
        hud::place(this, hud::particles("lizi_mission_title_win_01.plist"), at, kParticleZOrder, kRandomParticlesTag);
    }
}

void MSMissionLayer::removeParticleResource(float) {
    unschedule(&MSMissionLayer::playMissionCompleteParticleAnim);
    unschedule(&MSMissionLayer::removeParticleResource);
    for (const int tag : {kScreenParticlesTag, kRandomParticlesTag, kWinTitleTag}) {
        // Many bursts share one tag, so each tag is searched until no child carries it.
        while (Node* child = getChildByTag(tag)) {
            removeChild(child);
        }
    }
    // Set before the refresh, so that the notice state can already take the waiting bonus into
    // account.
    specialBonusPending_ = true;
    controller().updateNoticeState();
    // The tip appears after the first win only. The key is stored before the tip is shown.
    if (wrapper::getIntegerForKey(kFirstBonusKey) != 0) return;
    wrapper::setIntegerForKey(kFirstBonusKey, 1);
    promptAcceptSpecialMissionBox("clickGetSpecialBonus", kLongTip);
}

void MSMissionLayer::removeSpecialMissionFailed() {
    removeChildByTag(kLostTitleTag);
}

// A new tip replaces the one on screen. The short kind stays 5 seconds and any other 7, after
// which the tip removes itself.
void MSMissionLayer::promptAcceptSpecialMissionBox(const std::string& textKey, int kind) {
    removeTipMissionBonus();
    tipBox_ = mission::cornerBox(10, 3);
    addText(tipBox_, hud::text(textKey), 22, kWhite, {160, 48}, {290, 80});
    // Beside the notice button that it speaks of.
    tipBox_->setPosition(visibleRect().rightTop() - mission::scaled({250, 124}));
    addChild(tipBox_, kBoxZOrder);
    tipBox_->setScale(0.1f);
    tipBox_->runAction(act::sequence(mission::popIn(), act::delay(kind == kShortTip ? 5 : 7),
                                     act::call(this, &MSMissionLayer::removeTipMissionBonus)));
}

void MSMissionLayer::removeTipMissionBonus() {
    dismiss(tipBox_);
}

// Takes the mission from the controller, not from `mission_`, and does nothing without one. The
// touches are claimed before the reward dialog opens, and the dialog releases them when it closes.
void MSMissionLayer::showSpecialMissionBonus() {
    removeTipMissionBonus();
    MissionModel* mission = controller().getCurrentMission();
    if (!mission) return;
    callBackTouchDispatcher(true);
    addChild(MSMissionComplete::createWithMission(mission), kBoxZOrder);
}

// Called when the reward dialog has closed. Clearing the active flag lets `http_ErrorBack` open a
// later special mission.
void MSMissionLayer::resetMissionActiveType() {
    specialMissionActive_ = false;
    specialBonusPending_ = false;
}
