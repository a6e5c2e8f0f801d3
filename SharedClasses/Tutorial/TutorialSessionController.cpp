/*
 * Runs the tutorial as a queue of steps, from the first aiming lesson to the closing fish card.
 * nextTutorial runs the step at the front and removes it; what moves on to the next is a timer,
 * the closing of a hint, or advanceWhenDone finding the lesson finished. A lesson usually lets
 * fish swim in, holds them during a hint, then releases them with a catch mode for the player to
 * try. checkpoint_ holds the step a skip jumps to, and gotoTutorialStep drops whatever lies before
 * it. The session needs a TutorialScene, and its hint strip must be set before initPlayTutorial,
 * because the first step already uses it.
 */
#include "SharedClasses/Tutorial/TutorialSessionController.h"

#include <algorithm>

#include "Classes/Data/GameSetting.h"
#include "Classes/Fish/FishGroup.h"
#include "Classes/Hud/TutorialAwardAnimation.h"
#include "Classes/Player/PlayerActorForTutorial.h"
#include "Classes/Weapons/WeaponCannon.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Tutorial/TutorialScene.h"
#include "SharedClasses/Weapons/BulletActor.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "SharedClasses/Weapons/WeaponSpecialBase.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/CCLocalizedString.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// The group tracks of the lessons.
enum Track { kAimTrack = 21, kUpgradeTrack = 22, kSharkTrack = 23, kBigCannonTrack = 24, kRayTrack = 25 };

constexpr PerResolution<Point> kUpgradeButton{{{32, 13}, {65, 22}, {65, 26}, {32, 13}, {75, 26}}};
constexpr PerResolution<float> kRayTargetBelowTop{160, 384, 320, 160, 384};
constexpr int kCannonZOrder = 110;
constexpr int kImageHintTag = 460;
constexpr int kAwardPieces = 3;
constexpr float kChargeInterval = 0.1f;
constexpr float kRechargeDelay = 3;

int superWeaponEnergy() {
    return GameSetting::sharedGameSetting()->getNormalCoinCount();
}

Point rayTarget() {
    return visibleRect().top() - Point(0, kRayTargetBelowTop.get());
}

// Both ends are included, so this relies on the enum keeping the special weapons in one unbroken
// range from the ray to the firecracker's sub net.
bool isBeyondCannons(int level) {
    return level >= kWeaponRay && level <= kWeaponFirecrackerSubNet;
}

void clearSwitchFlags(WeaponManagerBase& cannon) {
    cannon.setIsChangeToSpecialWeapon(false);
    cannon.setIsSpecialChangeBackNormal(false);
    cannon.setIsWeaponSwitching(false);
    cannon.setWeaponVisible(true);
}

void removeRainbow(WeaponManagerBase& cannon) {
    // Both weapons are looked at because a switch may be under way. A null or ordinary weapon
    // fails the cast and is passed over.
    for (WeaponBase* weapon : {cannon.getCurrentWeapon(), cannon.getChangeToWeapon()}) {
        if (auto* superWeapon = dynamic_cast<WeaponSpecialBase*>(weapon)) superWeapon->removeRainbow();
    }
}

}  // namespace

bool TutorialSessionController::initWithDelegate(CCSesstionControllerDelegate* delegate, GXScene* scene) {
    // The type is checked before the base class is initialised. This check is what allows scene()
    // to use an unchecked static_cast later.
    return dynamic_cast<TutorialScene*>(scene) && CCSessionController::initWithDelegate(delegate, scene);
}

TutorialScene& TutorialSessionController::scene() const {
    return *static_cast<TutorialScene*>(getScene());
}

WeaponManagerBase& TutorialSessionController::cannon() const {
    return *scene().getCannonActor();
}

void TutorialSessionController::initPlayTutorial(int fingerZOrder, int focusZOrder, Point skipPoint,
                                                 Point finishPoint) {
    isAwardReceived_ = wrapper::getBooleanForKey(kKeyTutorialAwardReceived);
    areFishHeld_ = isRayLessonPassed_ = isInputBlocked_ = false;
    catchMode_ = CatchMode::Ordinary;
    steps_.clear();
    // Queues every step in enum order, so the enum's values must stay contiguous and in playing
    // order.
    for (int step = kStepAimFish; step <= kStepFinish; ++step) {
        steps_.push_back(static_cast<TutorialStep>(step));
    }
    addPointer(fingerZOrder, focusZOrder);
    addDimLayer();
    addSkipMenu(skipPoint, finishPoint);
    checkpoint_ = kStepUpgradeFish;
    pupil().setNormalGain(0);
    // This runs the first step at once, so the pointer, the menu and the starting state have to be
    // in place before it.
    nextTutorial();
}

void TutorialSessionController::nextTutorial(float dt) {
    if (steps_.empty()) return;
    // Cancels a pending timer, so that a step reached early by a closed hint or a jump isn't
    // followed at once by a second advance. It has to come before runStep, which may set the same
    // timer for the step after.
    unschedule(&TutorialSessionController::nextTutorial);
    currentStep_ = steps_.front();
    runStep(currentStep_);
    // A step that runs its successor itself leaves the one after that at the front, and so drops it.
    steps_.pop_front();
    if (!steps_.empty()) return;

    wrapper::setBooleanForKey("NewFishPrompt1", true);
    // The end of the session replaces the scene that owns it.
    const Ref<TutorialSessionController> alive = this;
    // Locals are released in reverse order, so the scene is let go first, while this controller is
    // still held.
    const Ref<TutorialScene> sceneAlive = &scene();
    endSession();
}

void TutorialSessionController::gotoTutorialStep(TutorialStep step, bool clear) {
    if (steps_.empty()) return;
    if (clear) {
        // The hint is taken away without its touch handling, so the input block it set has to be
        // lifted here.
        scene().getScene()->removeChildByTag(TutorialScene::kModalHintTag);
        scene().removeAllActor();
        isInputBlocked_ = false;
    }
    unschedule(&TutorialSessionController::nextTutorial);
    // Relies on the queue being in ascending order. A step that has already left the queue can't
    // be run again: the front then differs from it and nothing is started. Called from inside a
    // running step, this also removes that step, which is still at the front.
    std::erase_if(steps_, [step](TutorialStep queued) { return queued < step; });
    if (!steps_.empty() && steps_.front() == step) nextTutorial();
}

void TutorialSessionController::skipTutorial() {
    if (currentStep_ > kStepRayReady) hintBack_->setVisible(false);
    if (!isStarted() || scene().getIsPause()) return;
    // Either of these would push a later lesson on.
    unschedule(&TutorialSessionController::checkWeaponAtT5);
    unschedule(&TutorialSessionController::superWeaponPowerUpAgain);
    // A hint removed by the jump leaves shooting switched off. It is switched on before the jump,
    // not after, because the target step may switch it off again, as the fish card does.
    scene().setCanShoot(true);
    gotoTutorialStep(checkpoint_, true);
}

void TutorialSessionController::runStep(TutorialStep step) {
    // The groups are told apart by enum order alone, so a new step must be placed on the right
    // side of kStepRayFish and kStepRayDone.
    if (step < kStepRayFish) {
        runBasicStep(step);
    } else if (step <= kStepRayDone) {
        runRayStep(step);
    } else {
        runClosingStep(step);
    }
}

void TutorialSessionController::runBasicStep(TutorialStep step) {
    switch (step) {
        case kStepAimFish:
            pupil().setIsInTutorial(true);
            putSuperWeaponAway();
            hintBack_->setOpacity(0);
            addCircleFishGroupForPlayTurorial(kAimTrack);
            return beginLesson(0, kStepUpgradeFish, 1);
        case kStepAimHint: return explain("Tutorial Text Step 1");
        case kStepAimTry: return letPlayerTry("Tutorial Text Step 1", CatchMode::Always);

        case kStepUpgradeFish:
            addCircleFishGroupForPlayTurorial(kUpgradeTrack);
            return beginLesson(10, kStepSharkFish, 1);
        case kStepUpgradeHint: return explain("Tutorial Text Step 2.1");
        case kStepUpgradeTry:
            // This timer is what ends the step, as advanceWhenDone doesn't handle kStepUpgradeTry.
            // After 5 seconds checkWeaponAtT5 picks the step that follows.
            scheduleOnce(&TutorialSessionController::checkWeaponAtT5, 5);
            return letPlayerTry("Tutorial Text Step 2.1", CatchMode::Always);
        case kStepUpgradeButtonHint:
            playTutorialHint(visibleRect().bottom() + kUpgradeButton.get());
            hintBack_->playDisappear();
            return explain("Tutorial Text Step 2.2");
        case kStepUpgradeTryAgain: return letPlayerTry("Tutorial Text Step 2.2", CatchMode::Never);

        case kStepSharkFish:
            stopTutorialHint();
            doOnlySharksMove_ = false;
            addFishGroupForPlayTutorial(kSharkTrack);
            return beginLesson(10, kStepBigCannonFish, 6.5f);
        case kStepSharkHint: return explain("Tutorial Text Step 3");
        case kStepSharkTry: return letPlayerTry("Tutorial Text Step 3", CatchMode::Never);

        case kStepBigCannonFish:
            giveBestCannon();
            addFishGroupForPlayTutorial(kBigCannonTrack);
            return beginLesson(20, kStepRayFish, 5);
        case kStepBigCannonHint: return explain("Tutorial Text Step 4");
        case kStepBigCannonTry: return letPlayerTry("Tutorial Text Step 4", CatchMode::Always);
        default: return;
    }
}

void TutorialSessionController::runRayStep(TutorialStep step) {
    switch (step) {
        case kStepRayFish: addFishGroupForPlayTutorial(kRayTrack); return beginLesson(20, kStepFishCard, 5);
        // Charging starts before the hint opens, so the energy already grows while the player
        // reads.
        case kStepRayHint: startCharging(); return explain("Tutorial Text Step 5.1");
        case kStepRayReady:
            // With kStepRayReady at the front, the jump drops it, runs kStepRayTry and removes
            // that too. Back in the outer nextTutorial, the pop then takes kStepRayMissed, so
            // kStepRayTryAgain is next while currentStep_ stays kStepRayTry.
            gotoTutorialStep(kStepRayTry, false);
            return letPlayerTry("Tutorial Text Step 5.1", CatchMode::Ordinary);
        case kStepRayTry: return playTutorialHint(rayTarget());
        case kStepRayMissed: areFishHeld_ = true; return;
        case kStepRayTryAgain:
            areFishHeld_ = false;
            // Energy grows from now on, but isCharging_ is set 3 seconds later by
            // superWeaponPowerUpAgain. Until then addRayPowerInT19 can still find the ray not
            // pending and show its hint.
            schedule(&TutorialSessionController::increaseNormalGain, kChargeInterval);
            scheduleOnce(&TutorialSessionController::superWeaponPowerUpAgain, kRechargeDelay);
            return hintBack_->playDisappear();
        case kStepRayDone: stopTutorialHint(); return scheduleOnce(&TutorialSessionController::showHintInT20, 5);
        default: return;
    }
}

void TutorialSessionController::runClosingStep(TutorialStep step) {
    switch (step) {
        case kStepBeforeCard:
        case kStepRightBeforeCard: return advanceAfter(0.1f);
        case kStepFishCard:
            // Set before the card opens, since the card's buttons call skipTutorial and must lead
            // to the last step. If one is pressed within the 3 seconds, the jump cancels the timer
            // below.
            checkpoint_ = kStepFinish;
            tutorialAward(40);
            stopTutorialHint();
            showFishInfo();
            changeSkipButton();
            return advanceAfter(3);
        // Sets no timer: the session waits here until a button calls skipTutorial, which jumps to
        // kStepFinish.
        case kStepAwaitFinish: return hintBack_->setVisible(false);
        case kStepFinish: return hideFishInfo();
        default: return;
    }
}

/// Pays for the lesson before, and lets the new fish swim in while nothing can catch them.
void TutorialSessionController::beginLesson(int award, TutorialStep checkpoint, float secondsToHint) {
    // Skipping a lesson still shows its award, because each checkpoint is the step that gives it.
    // The awards are 10, 10, 20, 20 and 40, so 100 in all whether lessons are played or skipped.
    tutorialAward(award);
    checkpoint_ = checkpoint;
    areFishHeld_ = false;
    // Stays in force through the hint as well, until letPlayerTry sets the mode for the lesson.
    catchMode_ = CatchMode::Never;
    hintBack_->playDisappear();
    advanceAfter(secondsToHint);
}

void TutorialSessionController::explain(const char* textKey) {
    // No timer is set here. The fish stay held until the player closes the hint, which runs the
    // next step, and that one releases them.
    areFishHeld_ = true;
    showHint(CCLocalizedString::localizedString(textKey), 0, &TutorialSessionController::hintClosedForNextTutorial);
}

void TutorialSessionController::letPlayerTry(const char* textKey, CatchMode mode) {
    areFishHeld_ = false;
    catchMode_ = mode;
    showStrip(textKey);
}

void TutorialSessionController::advanceAfter(float seconds) {
    scheduleOnce(&TutorialSessionController::nextTutorial, seconds);
}

void TutorialSessionController::tutorialAward(int amount) {
    if (isAwardReceived_ || amount <= 0) return;
    TutorialAwardAnimation::addScoreNumber(amount, kAwardPieces, getScene());
    TutorialAwardAnimation::addGoldPrize(amount, kAwardPieces, getScene());
}

void TutorialSessionController::addCircleFishGroupForPlayTurorial(int track) {
    // FishGroup is shared, so the starting point is set before each group is created; otherwise
    // the group would use the point of an earlier one.
    FishGroup::shareFishGroup()->setInitPoint(visibleRect().center());
    FishGroup::shareFishGroup()->cerateCircleTutorialFishGroup(track);
}

void TutorialSessionController::addFishGroupForPlayTutorial(int track) {
    addFishGroupForPlayTutorial(track, visibleRect().right());
}

void TutorialSessionController::addFishGroupForPlayTutorial(int track, Point start) {
    FishGroup::shareFishGroup()->setInitPoint(start);
    FishGroup::shareFishGroup()->createTutorialFishGroup(track);
}

void TutorialSessionController::putSuperWeaponAway() {
    // A switch in progress counts too, since it may be about to bring a super weapon.
    if (!isSuperWeaponLevel(pupil().getCurWeaponLevel()) && !cannon().getIsWeaponSwitching()) return;
    pupil().setNormalGain(0);
    pupil().setCurWeaponLevel(kWeaponFirstCannon);
    // The rainbow goes before the switch, while the current and the incoming weapon can still be
    // reached through the cannon. The flags are cleared after it, so the lesson starts with none
    // set.
    removeRainbow(cannon());
    cannon().performCannonSwitch(kWeaponFirstCannon);
    clearSwitchFlags(cannon());
    cannon().setWeaponButtonEnable(true);
}

void TutorialSessionController::giveBestCannon() {
    WeaponManagerBase& manager = cannon();
    if (!isSuperWeaponLevel(pupil().getCurWeaponLevel())) {
        pupil().setCurWeaponLevel(kWeaponLastCannon);
        manager.getCurrentWeapon()->setCannonLevel(kWeaponLastCannon);
        manager.performCannonSwitch(kWeaponLastCannon);
        return;
    }
    // A super weapon gives way to the cannon that was kept aside, so that one is exchanged.
    WeaponBase* best = makeCannon(kWeaponLastCannon, manager.getDefaultWeaponPosition(), kSeatSingle);
    scene().getScene()->addChild(best, kCannonZOrder);
    best->setRotation(manager.getWeaponRotation());
    best->setDelegate(&manager);
    if (WeaponBase* kept = manager.getOldWeapon()) kept->removeFromParent();
    // The new cannon must be in the kept place before weaponSwitchBackNormal is called, because
    // the switch back goes to the kept one. It takes over the present rotation, so the barrel
    // doesn't jump.
    manager.setOldWeapon(best);
    removeRainbow(manager);
    manager.weaponSwitchBackNormal(manager.getCurrentWeapon());
}

void TutorialSessionController::checkWeaponAtT5(float dt) {
    // With no fish left there is nothing to practise on, so the lesson ends. A player already at
    // kUpgradedLevel skips the hint about the button, and anyone else gets it as the next step.
    if (!isAnyFishAlive()) {
        gotoTutorialStep(kStepSharkFish, false);
    } else if (cannon().getCurrentWeaponLevel() >= kUpgradedLevel) {
        gotoTutorialStep(kStepUpgradeTryAgain, false);
    } else {
        nextTutorial();
    }
}

void TutorialSessionController::startCharging() {
    isCharging_ = true;
    schedule(&TutorialSessionController::increaseNormalGain, kChargeInterval);
}

void TutorialSessionController::increaseNormalGain(float dt) {
    // The timer keeps running but adds nothing while a weapon above the last cannon is in place,
    // and charging resumes once an ordinary one is back.
    if (cannon().getCurrentWeaponLevel() > kWeaponLastCannon || currentStep_ >= kStepFishCard) return;
    const int needed = superWeaponEnergy() * scene().getOddsNumber();
    // Adds half of the needed energy per second, whatever the odds. With 1000 needed and a dt of
    // 0.1, a tick adds 100 / 2 = 50, so an empty gauge fills in 20 ticks, about 2 seconds.
    const int energy = pupil().getNormalGain() + static_cast<int>(dt * static_cast<float>(needed)) / 2;
    if (energy >= needed) {
        isCharging_ = false;
        unschedule(&TutorialSessionController::increaseNormalGain);
        if (!finger_->isVisible()) playTutorialHint(rayTarget());
    }
    pupil().updateNormalGain(energy);
}

void TutorialSessionController::superWeaponPowerUpAgain(float dt) {
    if (!isStarted()) return;
    // Lets addRayPowerInT19 show its hint again should this next charge also be spent without
    // success.
    isRechargeHintUp_ = false;
    startCharging();
}

/// Whether the ray is charging, charged or being fired.
bool TutorialSessionController::isRayPending() const {
    if (isCharging_ || pupil().getNormalGain() >= superWeaponEnergy()) return true;
    const auto* weapon = dynamic_cast<WeaponSpecialBase*>(cannon().getCurrentWeapon());
    return weapon && weapon->getIsShooting();
}

void TutorialSessionController::countSharkInT17() {
    const auto isSuperShot = [](const auto& bullet) { return isBeyondCannons(bullet->getCurWeaponLevel()); };
    // A shot counts while the cannon still holds a special weapon. Waiting for it keeps the step
    // from moving on before the last shot has had its chance to hit.
    const bool isShotInFlight = isBeyondCannons(cannon().getCurrentWeaponLevel()) &&
                                std::ranges::any_of(scene().getActors<BulletActor>(kGroupBullet), isSuperShot);
    if (!isRayPending() && !isShotInFlight) nextTutorial();
}

void TutorialSessionController::addRayPowerInT19() {
    // The flag keeps repeated checks from reopening the hint and restarting the delay before
    // superWeaponPowerUpAgain clears it.
    if (isRayPending() || isRechargeHintUp_) return;
    scheduleOnce(&TutorialSessionController::superWeaponPowerUpAgain, kRechargeDelay);
    showHint(CCLocalizedString::localizedString("Tutorial Text Step 5.2"), 0, &TutorialSessionController::hintClosed);
    isRechargeHintUp_ = true;
    hintBack_->playDisappear();
}

void TutorialSessionController::showHintInT20(float dt) {
    schedule(&TutorialSessionController::checkShareImageLayer, 0.1f);
}

void TutorialSessionController::checkShareImageLayer(float dt) {
    // Polls until the share screen has gone, so the hint doesn't open on top of it. If a skip has
    // left kStepRayDone meanwhile, the polling stops without showing anything.
    if (currentStep_ == kStepRayDone && scene().getScene()->getChildByTag(kRootTagShareScreen)) return;
    unschedule(&TutorialSessionController::checkShareImageLayer);
    if (currentStep_ != kStepRayDone) return;
    showHint(CCLocalizedString::localizedString("Tutorial Text Step 5.3"), 0,
             &TutorialSessionController::hintClosedForNextTutorial);
    hintBack_->playDisappear();
}

void TutorialSessionController::advanceWhenDone() {
    switch (currentStep_) {
        case kStepAimTry:
        case kStepUpgradeTryAgain:
        case kStepSharkTry:
        case kStepBigCannonTry:
            if (!isAnyFishAlive()) nextTutorial();
            return;
        case kStepRayTry:
        case kStepRayTryAgain:
            // Success is tested first, so a passed lesson isn't sent on to another try. Otherwise
            // new fish replace a group that has gone, giving the next shot a target.
            if (isRayLessonPassed_) return gotoTutorialStep(kStepRayDone, false);
            if (!isAnyFishAlive()) addFishGroupForPlayTutorial(kRayTrack);
            return currentStep_ == kStepRayTry ? countSharkInT17() : addRayPowerInT19();
        default: return;
    }
}

void TutorialSessionController::willEnd() {
    // Comes first, so that no step or charging timer fires while the session is being taken down.
    unscheduleAll();
    // Each lookup yields one child, so the loop repeats until no picture with this tag is left.
    while (Node* picture = scene().getScene()->getChildByTag(kImageHintTag)) {
        picture->removeFromParent();
    }
    // A player without enough energy for the super weapon leaves with the last ordinary cannon;
    // with enough, the present weapon is left alone.
    if (PlayerActor::sharedActor()->getNormalGain() < superWeaponEnergy()) {
        pupil().setCurWeaponLevel(kWeaponLastCannon);
        cannon().resetWeapon();
        clearSwitchFlags(cannon());
    }
    stopTutorialHint();
    CCSessionController::willEnd();
    pupil().setIsInTutorial(false);
}
