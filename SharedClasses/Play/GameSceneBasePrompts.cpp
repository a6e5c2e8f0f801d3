// What the scene asks and tells the player: unlocking the storm, the lesson on shells, and the notice button.

#include "Classes/Hud/ScoreBarLayer.h"
#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Menus/TutorialConfirmLayer.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/MisssionSystem/MSMissionLayer.h"
#include "SharedClasses/MisssionSystem/MissionModel.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/CSpriteAnimationLayer.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "bridge/Analytics.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// Speaks to the player in three ways: the offer to unlock a super weapon, a lesson on special
// shells, and a blinking notice button for special missions. confirmBox_ holds the one unlock box
// that may be open, and its callbacks lead to button_Ok, which takes the gems, or button_No, which
// closes it. The lesson is a chain of steps kept in the player, moved on by
// showSpecialCannonTeaching as teachShells reports each step over. updateNoticeState decides
// whether the notice button shows, and showNotice acts on a press.
constexpr PerResolution<int> kTipWidth{150, 200, 300, 150, 200};
constexpr PerResolution<float> kTipFontSize{12, 20, 24, 12, 20};
constexpr int kUnlockBoxZ = 1200;
constexpr int kGiftShells = 5;

/// The tips of the lesson, in the UI layer.
enum TipTag { kEquippedTipTag = 6, kSlowFishTipTag = 9, kAmmunitionTipTag = 12 };

}  // namespace

// ---- Unlocking a super weapon

Point GameSceneBase::getNodePos(bool centre) {
    return centre ? visibleRect().center() : stage::padlockPosition();
}

void GameSceneBase::showUnlockWeaponLayer() {
    // One box at a time, and none while the weapon is changing. The cannon must exist here;
    // shootBulletTo checks that before it calls.
    if (confirmBox_ || cannon_->getIsWeaponSwitching()) return;
    // The first refused shot opens the question and sets the flag. Later ones only sound and blink
    // the padlock, so that firing does not keep raising the box; buttonUnlockWeaponLayer can still
    // open it.
    if (!std::exchange(wasUnlockOffered_, true)) {
        openUnlockPrompt();
        return;
    }
    playEffect("bgm_rayover.ogg");
    Node* padlock = getScene()->getChildByTag(kRootTagWeaponLock);
    // A blink under way is left to finish, so quick shots do not keep restarting it. Other actions
    // on the padlock do not count as a blink and are stopped below.
    if (!padlock || (isLockBlinking_ && padlock->getNumberOfRunningActions() > 0)) return;
    isLockBlinking_ = true;
    padlock->stopAllActions();
    // A stopped action may have left the padlock half faded.
    padlock->setOpacity(255);
    padlock->runAction(act::sequence(act::blink(1, 3), act::call(this, &GameSceneBase::setShowAct)));
}

void GameSceneBase::buttonUnlockWeaponLayer(Object*) {
    if (!confirmBox_ && !cannon_->getIsWeaponSwitching()) openUnlockPrompt();
}

void GameSceneBase::openUnlockPrompt() {
    // Names are numbered from the ray: kWeaponRay itself gives WeaponName0, and the level after it
    // WeaponName1.
    const std::string name = hud::text(format("WeaponName%d", superWeapon_ - kWeaponRay));
    // The localized text serves as the format string, so each translation must take the name first
    // and the price second.
    const std::string question = format(hud::text("WeaponWunlockPrompt").c_str(), name.c_str(), weaponPrice_);
    confirmBox_ = TutorialConfirmLayer::open(
        getScene(), kUnlockBoxZ, question, TutorialConfirmLayer::kOkFace, TutorialConfirmLayer::kCancelFace,
        [this] { button_Ok(); }, [this] { button_No(); });
    // Without this the hand cursor could lie behind the box it has to press.
    liftHandAbove(kUnlockBoxZ);
}

// Closes whichever box confirmBox_ holds, the question or the message about too few gems. The
// reset is what allows a new box to open.
void GameSceneBase::button_No() {
    removeFromParentAndCleanup(confirmBox_);
    confirmBox_.reset();
}

void GameSceneBase::button_Ok() {
    // The question has to go first, because the message below takes over confirmBox_ and would
    // leave the old box on screen with nothing holding it.
    button_No();
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    // Having exactly the price is enough: at a price of 30, 30 gems buy the weapon and 29 bring up
    // the message.
    if (player->getGemNumber() < weaponPrice_) {
        confirmBox_ = TutorialConfirmLayer::open(getScene(), kUnlockBoxZ, hud::text("EnterShop1"),
                                                 TutorialConfirmLayer::kOkFace, "", [this] { button_No(); });
        return;
    }
    wrapper::setBooleanForKey(kKeyStormAnnounced, true);
    unlockWeapon(superWeapon_);
    player->minusGemNumber(weaponPrice_);
    // The padlock is removed, not hidden, so the calls that show it again after a pause find no
    // child and do nothing.
    getScene()->removeChildByTag(kRootTagWeaponLock);
    cannon_->setSpColor();
}

void GameSceneBase::drawUnlock_First_Tip() {
    showTeachingTip("unlock_first", kEquippedTipTag);
}

// ---- The lesson on special shells

void GameSceneBase::showTeachingTip(const char* key, int tag) {
    // The tag is how dismissTipAfter finds the tip again to take it down.
    stage::showTip(uiLayer_, {removeFromParentAndCleanup, key, kTipWidth.get(), kTipFontSize.get()}, tag);
}

// This tip carries no tag, so the lesson's steps do not take it down; its stayTime limits it
// instead.
void GameSceneBase::strengThenEquipTip() {
    constexpr PerResolution<int> kWidth{150, 300, 300, 150, 300};
    stage::showTip(uiLayer_, {.remove = removeFromParentAndCleanup,
                              .textKey = "Enhanced shells is able to greatly increasing fish catching.",
                              .width = kWidth.get(),
                              .fontSize = kTipFontSize.get(),
                              .stayTime = 5});
}

void GameSceneBase::showSpecialCannonTeaching() {
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    const _ESpecialCannonTeaching step = player->getSpecialCannonTeaching();
    // A player with no lesson under way is marked as done at once, which skips all the steps.
    if (step == kTeachingNone) {
        player->setSpecialCannonTeaching(kTeachingDone);
    } else if (teachShells(*player)) {
        // Steps advance by adding one, at most one per call, so the order of the enumerators is
        // the order of the lesson. A new step has to be inserted at its place in that order.
        player->setSpecialCannonTeaching(step + 1);
    }
}

/// Does the work of the player's step, and tells whether that step is over.
bool GameSceneBase::teachShells(PlayerActorBase& player) {
    const int fogShots = player.getToxicFogShootNum();
    const auto dismissTipAfter = [&](int shots, TipTag tag) {
        // The limit must be exceeded, not just reached: dismissTipAfter(1, ...) waits for the
        // second fog shot and dismissTipAfter(3, ...) for the fourth.
        if (fogShots > shots) uiLayer_->removeChildByTag(tag);
        return fogShots > shots;
    };

    switch (player.getSpecialCannonTeaching()) {
        case kTeachingGrantShells: player.addToxicFogNumber(kGiftShells); return true;
        case kTeachingEquippedTip:
            teachingLayer_->removeAllChildren();
            showTeachingTip("Confusion Shells already equipped", kEquippedTipTag);
            return true;
        case kTeachingAwaitFirstShots: return dismissTipAfter(1, kEquippedTipTag);
        case kTeachingSlowFishTip: showTeachingTip("slower fish to earn big bucks!", kSlowFishTipTag); return true;
        case kTeachingAwaitMoreShots: return dismissTipAfter(3, kSlowFishTipTag);
        case kTeachingAmmunitionTip:
            showTeachingTip("Using Special Shells requires special ammunition.", kAmmunitionTipTag);
            return true;
        // These steps have no work of their own and pass on to the next one at the following call.
        case kTeachingEquippedTipShown:
        case kTeachingSlowFishTipShown:
        case kTeachingAmmunitionTipShown: return true;
        case kTeachingAwaitLastShots:
            // With five gift shells, a count of 1 to 4 keeps waiting, while 0 or 5 and more moves
            // on.
            if (fogShots != 0 && fogShots < kGiftShells) return false;
            countSceneStart();
            return true;
        case kTeachingAwaitNextStage:
            // The count has to reach 2 before the second gift is given; countSceneStart adds one
            // at each call.
            if (sceneStartCount_ <= 1) return false;
            grantStrengthenShells();
            return true;
        default: return false;
    }
}

void GameSceneBase::countSceneStart() {
    // The total is read from storage, raised and written back, so it carries over from one run to
    // the next.
    sceneStartCount_ = loadTotal("KStartSceneCount") + 1;
    wrapper::setIntegerForKey("KStartSceneCount", sceneStartCount_);
}

void GameSceneBase::grantStrengthenShells() {
    constexpr int kBoxZ = 6;
    PlayerActorBase::sharedActor()->addStrengThenNumber(kGiftShells);
    // The box has a single button, and pressing it is what leads to specialCannonTeachingEnd.
    shellGiftBox_ =
        TutorialConfirmLayer::open(uiLayer_, kBoxZ, hud::text("Obtain Special Shells from Prize Draws"),
                                   TutorialConfirmLayer::kOkFace, "", [this] { specialCannonTeachingEnd(); });
}

void GameSceneBase::specialCannonTeachingEnd() {
    constexpr PerResolution<float> kLift{5, 10, 10, 5, 10};
    constexpr int kRingZ = 8;
    removeFromParentAndCleanup(shellGiftBox_);
    shellGiftBox_.reset();
    // Sets the final step outright, since the lesson had already moved on when the box opened. It
    // comes before the return below, so the lesson ends even when there is no button to animate
    // towards.
    PlayerActorBase::sharedActor()->setSpecialCannonTeaching(kTeachingDone);
    if (!ScoreBarLayer::m_maskSp) return;

    const Point shellButton = ScoreBarLayer::m_maskSp->getPosition();
    Sprite* shell = hud::place(uiLayer_, hud::picture("weapon_qianghua.png"), visibleRect().center(), kRingZ);
    // The shell fades in while rising for half a second, flies to the button in one more, and then
    // removes itself.
    shell->runAction(act::sequence(act::spawn(act::fadeIn(0.5f), act::moveBy(0.5f, {0, kLift.get()})),
                                   act::moveTo(1, shellButton), act::removeSelf()));

    // Six pictures at 0.08 seconds make a round of 0.48 seconds. The ring starts at once, while
    // the shell is still on its way.
    auto* ring = CSpriteAnimationLayer::create(hud::numberedPictures("circle_000%d.png", 6), 0.08f);
    ring->setEndNum(3);
    hud::place(uiLayer_, ring, shellButton, kRingZ);
}

// ---- Stage offers

void GameSceneBase::cancelEnterHawaiiScene() {
    uiManager_->cancelEnterHawaiiScene();
}

void GameSceneBase::cancelEnterCaribbeanScene() {
    uiManager_->cancelEnterCaribbeanScene();
}

void GameSceneBase::cancelEnterAegeanScene() {
    uiManager_->cancelEnterAegeanScene();
}

void GameSceneBase::Cartoon(bool show) {
    if (scoreBar_) scoreBar_->showCartoon(show);
}

// ---- The notice button

void GameSceneBase::initNoticeLayer(bool show, Point position) {
    constexpr int kNoticeZ = 100;
    // Without a button noticeMenu_ is not set here, which is why hideNoticeButton and
    // updateNoticeState test it for null.
    if (!show) return;
    MenuItem* button =
        stage::button("btn_gonggao_01.png", "btn_gonggao_02.png", callback(this, &GameSceneBase::showNotice));
    button->setPosition(position);
    noticeMenu_ = hud::place(uiLayer_, Menu::create({button}), {}, kNoticeZ);
}

void GameSceneBase::hideNoticeButton() {
    if (!noticeMenu_) return;
    // The blinking repeats forever and would go on changing the opacity if it were not stopped
    // first.
    noticeMenu_->stopAllActions();
    noticeMenu_->setOpacity(0);
    noticeMenu_->setVisible(false);
}

void GameSceneBase::showNotice(Object*) {
    if (isNotice_ || isPaused_ || isBossBattle_) return;
    hideNoticeButton();
    wrapper::FlurryAPI::logEvent("Press Notice");

    MSController* missions = MSController::sharedMissionController();
    // The branches are tried in order and only the first that applies is taken, so a bonus is
    // collected only when there is no special mission to accept.
    if (missions->IsCanBlink()) {
        missions->isConnectNetworkSpecialMissionLayer();
    } else if (missions->canAcceptSpecialMission()) {
        wrapper::FlurryAPI::logEvent("Press STask");
        missions->acceptSpecialMissionLayer();
    } else if (missions->canGetSpecialMissionBonus()) {
        missions->getSpecialMissionLayerBonus();
    }
}

void GameSceneBase::hideNotice() {
    // Clears the flag and goes on only if a notice was open, so a repeated call does nothing.
    if (!std::exchange(isNotice_, false)) return;
    notice_.reset();
    hideNoticeButton();
}

void GameSceneBase::updateNoticeState() {
    constexpr char kPromptKey[] = "clickReceiveSpecialTask";
    // Starts from a hidden, still button. This also keeps repeated calls from stacking one endless
    // fade on another.
    hideNoticeButton();
    MSController* missions = MSController::sharedMissionController();
    MSMissionLayer* layer = missions->getMissionLayer();

    const MissionModel* running = missions->getCurrentMission();
    // While a special mission is running its details are shown instead, and the button stays
    // hidden.
    if (running && running->isSpecial() && running->getIsOnGoing()) {
        if (layer) layer->acceptSpecialMissionDetial();
        return;
    }
    // A bonus waiting on the second day does not bring up the button by itself.
    const bool isWanted = missions->canAcceptSpecialMission() ||
                          (missions->canGetSpecialMissionBonus() && !missions->getIsOnSecondDay()) ||
                          missions->IsCanBlink();
    if (!isWanted || !noticeMenu_) return;

    // The mark is stored, so the prompt is given once and not each time the button appears.
    if (wrapper::getIntegerForKey(kPromptKey) == 0) {
        wrapper::setIntegerForKey(kPromptKey, 1);
        if (layer) layer->promptAcceptSpecialMissionBox(kPromptKey, MSMissionLayer::kShortTip);
    }
    noticeMenu_->setVisible(true);
    noticeMenu_->runAction(act::repeatForever(act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f))));
}

void GameSceneBase::drLayerDidColsed() {
    isDailyRewardClosed_ = true;
    PlayerActorBase::sharedActor()->setIsGetSpringFestival(true);
    // Only a scene held in pause needs restarting. The pause is lifted first, because showNotice
    // ignores presses while isPaused_ is set, and the notice button is brought up to date last.
    if (!isPaused_) return;
    setIsPause(false);
    uiManager_->showAegeanSceneAlertIfNeeded();
    MSController::sharedMissionController()->initCountDown();
    updateNoticeState();
}
