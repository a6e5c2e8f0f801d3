/*
 * Builds the two dialogs of a special mission and carries out what their buttons decide. Accepting
 * starts the play session that the goal needs, then the progress box, and then takes the dialog
 * away. Closing the reward dialog plays its exit first, then grants the gift, clears the stored
 * state and settles whether today's special mission counts as done. Both dialogs need the mission
 * layer as their parent or through the controller, and both hold a reference to their mission.
 */
#include "SharedClasses/MisssionSystem/MSMissionDialogs.h"

#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/MisssionSystem/MSDataManager.h"
#include "SharedClasses/MisssionSystem/MSMissionLayer.h"
#include "SharedClasses/MisssionSystem/MissionParts.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "bridge/Analytics.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;
using mission::addAtFraction;

namespace {

constexpr int kShoalTrack = 55001;
constexpr int kWhirlTrack = 55101;
constexpr std::size_t kRewardsShown = 2;
constexpr float kRewardIconSide = 68;

// The rows of the boards, as fractions of their height.
constexpr float kHeadingRow = 0.88f;
constexpr float kGoalRow = 0.6f;
constexpr float kRewardRow = 0.52f;
constexpr float kRewardSpread = 0.1f;

void addTitle(Node* board) {
    addAtFraction(board, hud::picture("ui_task_title.png"), {0.5f, 1.07f});
}

}  // namespace

// A null mission fails the init, and the caller gets null instead of a dialog.
MSAcceptMissionLayer* MSAcceptMissionLayer::createWithMission(MissionModel* mission) {
    auto* layer = autoreleased(new MSAcceptMissionLayer());
    return layer->initWithModel(mission) ? layer : nullptr;
}

bool MSAcceptMissionLayer::initWithModel(MissionModel* mission) {
    if (!mission) return false;
    mission_ = mission;
    initUI();
    return true;
}

void MSAcceptMissionLayer::initUI() {
    Sprite* board = mission::dialogBoard(callback(this, &MSAcceptMissionLayer::acceptMission), kGoalRow);
    addChild(board);
    board->setScale(0.1f);
    board->runAction(mission::popIn(1, 1));

    addTitle(board);
    addAtFraction(board, hud::picture("ui_task_info01.png"), {0.5f, kHeadingRow});
    addAtFraction(board, hud::picture("ui_task_target.png"), {0.25f, kGoalRow});
    // A goal with a picture shows it beside the count; any other goal is told in words.
    if (mission_->hasKeyPic()) {
        addAtFraction(board, hud::picture(mission_->MKeyPic), {0.51f, kGoalRow});
        addAtFraction(board, mission::countLabel(mission_->getGoal().count), {0.8f, kGoalRow});
    } else {
        mission::addText(board, mission_->MKeyDes, 25, mission::kDialogInk, {273, 165}, {270, 136})
            ->setAnchorPoint(kAnchorBottomLeft);
    }
}

void MSAcceptMissionLayer::acceptMission(Object*) {
    // Removal from the parent may drop the last reference while this method is still running.
    const Ref<Node> keepAlive = this;
    // Must come before the removal, because `startMission` finds the mission layer through
    // `getParent`.
    startMission();
    MSController::sharedMissionController()->callBackTouchDispatcher(false);
    wrapper::FlurryAPI::logEvent("Get STask");
    removeFromParent();
    if (GameSceneBase* scene = GameSceneBase::current()) scene->hideNoticeButton();
}

// The boss mission gets no progress box here; other targets do.
void MSAcceptMissionLayer::startMission() {
    startMissionTarget();
    auto* layer = dynamic_cast<MSMissionLayer*>(getParent());
    if (layer && mission_->getGoal().target != kBossMissionTarget) layer->startSpecilaMission();
}

// Targets other than the boss and the two tracks start no session and are played in the one that
// is running.
void MSAcceptMissionLayer::startMissionTarget() {
    GameSceneBase* scene = GameSceneBase::current();
    const int target = mission_->getGoal().target;
    if (!scene) return;
    if (target == kBossMissionTarget) scene->startBossSession();
    if (target == kShoalTrack || target == kWhirlTrack) scene->startFishTrack(target);
}

MSMissionComplete* MSMissionComplete::createWithMission(MissionModel* mission) {
    auto* dialog = autoreleased(new MSMissionComplete());
    return dialog->initSpecialMission(mission) ? dialog : nullptr;
}

bool MSMissionComplete::initSpecialMission(MissionModel* mission) {
    if (!mission) return false;
    mission_ = mission;
    showMissionCompleteUI();
    return true;
}

void MSMissionComplete::showMissionCompleteUI() {
    hud::loadSheet("UI_DailyReward.plist");
    hud::loadSheet("cannon.plist");
    box_ = mission::dialogBoard(callback(this, &MSMissionComplete::closeMissionUI), kRewardRow);
    addChild(box_);
    box_->setScale(0.1f);
    box_->runAction(mission::popIn(1.4f, 1.2f));

    addTitle(box_);
    addAtFraction(box_, hud::picture("ui_task_done.png"), {0.5f, kHeadingRow});
    addAtFraction(box_, hud::picture("ui_task_reward.png"), {0.27f, kRewardRow});
    // Rewards beyond the second are not drawn, though `getGift` is still asked for the whole
    // mission.
    const std::size_t shown = std::min(mission_->rewards.size(), kRewardsShown);
    for (std::size_t i = 0; i < shown; ++i) {
        const MissionModel::Reward reward = mission_->rewards[i];
        // One reward sits on the row at 0.52. Two are spread around it, the first at 0.62 and the
        // second at 0.42.
        const float y = kRewardRow + (shown == 1 ? 0 : i == 0 ? kRewardSpread : -kRewardSpread);
        Sprite* icon = MSController::sharedMissionController()->getMissionBonus(reward.code);
        mission::shrinkToFit(*icon, kRewardIconSide);
        addAtFraction(box_, icon, {0.51f, y});
        addAtFraction(box_, mission::countLabel(reward.count), {0.73f, y});
    }
}

void MSMissionComplete::closeMissionUI(Object*) {
    // A second press during the exit animation is ignored, so the rewards are granted once.
    if (std::exchange(closing_, true)) return;
    box_->runAction(
        act::sequence(mission::popOut(1.4f, 0.2f), act::call(this, &MSMissionComplete::clearTextureResource)));
}

// Runs when the exit animation is over. The gift is granted while the stored state is still there,
// and the layer's flags are reset before the notice state is refreshed.
void MSMissionComplete::clearTextureResource() {
    const Ref<Node> keepAlive = this;
    removeFromParent();
    MSController* missions = MSController::sharedMissionController();
    missions->getGift(kSpecialMission);
    missions->setIsSpecialComplete(false);
    missions->callBackTouchDispatcher(false);
    if (MSMissionLayer* layer = missions->getMissionLayer()) layer->resetMissionActiveType();

    // The state is cleared before the notice button looks at it, or it would offer the same rewards again.
    const int day = MSDataManager::getLocalSuperMissionDay();
    MSDataManager::resetSpecialMissionData();
    // A mission of today, or one without a day, uses up today's special mission. Rewards left from
    // an earlier day do not, so today's may still be offered once the normal missions are done.
    if (day == 0 || day == MSDataManager::getMissionDate()) {
        MSDataManager::setMissionCount(1, kSpecialMission);
    } else if (MSDataManager::getMissionCount(kNormalMission) >= MSController::kNormalMissionsPerDay) {
        missions->updateNoticeState();
    }
}
