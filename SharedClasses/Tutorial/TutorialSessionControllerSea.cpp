// The lessons' own frame: bullets, nets and fish under the rules of the current step.

#include <algorithm>

#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Tutorial/TutorialScene.h"
#include "SharedClasses/Tutorial/TutorialSessionController.h"
#include "SharedClasses/Weapons/BulletActor.h"
#include "SharedClasses/Weapons/FishNetActorBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

/// How far past the middle the small fish of the shark lesson swim before they stop and wait.
constexpr float kWaitPastCentre = 20;

bool isShark(const BaseFishActorBase* fish) {
    return fish->getFishActorType() == kFishActorTypeShark;
}

}  // namespace

void TutorialSessionController::update(float dt) {
    if (isStarted()) updateTutorial(dt);
}

// The order matters at the end: advanceWhenDone comes last, so it judges the step by the flags and
// catches that this same frame has produced. The upgrade hint goes as soon as the cannon reaches
// kUpgradedLevel, without waiting for a shot.
void TutorialSessionController::updateTutorial(float dt) {
    updateBullets(dt);
    updateNets(dt);
    moveFish(dt);
    const bool pointsAtUpgrade = currentStep_ == kStepUpgradeButtonHint || currentStep_ == kStepUpgradeTryAgain;
    if (pointsAtUpgrade && cannon().getCurrentWeaponLevel() >= kUpgradedLevel) stopTutorialHint();
    advanceWhenDone();
}

void TutorialSessionController::updateBullets(float dt) {
    for (const auto& bullet : scene().getActors<BulletActor>(kGroupBullet)) {
        bullet->update(dt);
        const bool isSuperShot = bullet->getBulletType() == kBulletRay || bullet->getBulletType() == kBulletStorm;
        for (const auto& fish : scene().getActors<BaseFishActorBase>(kGroupFish)) {
            if (!bullet->collideWith(fish)) continue;
            // This first argument is the one that tryNetOn sets to true for CatchMode::Always. A
            // bullet passes false, so what counts for the ray lesson is the returned hit, and that
            // just for a ray or storm on a shark.
            const bool hit = fish->handleCollideForTutorial(false, bullet);
            Audio::shared().playEffect("bgm_net.ogg");
            if (hit && isSuperShot && isShark(fish)) isRayLessonPassed_ = true;
        }
    }
}

void TutorialSessionController::updateNets(float dt) {
    // The range test relies on the steps from kStepRayTry to kStepRayTryAgain standing together in
    // the enum; a step put between them joins the ray lesson.
    const bool inRayLesson = currentStep_ >= kStepRayTry && currentStep_ <= kStepRayTryAgain;
    for (const auto& net : scene().getActors<FishNetActorBase>(kGroupNet)) {
        net->update(dt);
        if (!net->getBeginAnimation()) continue;
        for (const auto& fish : scene().getActors<BaseFishActorBase>(kGroupFish)) {
            const int bodyPart = net->collideIndexWith(fish);
            if (bodyPart < 0) continue;
            // The fish must know which part was touched before tryNetOn handles the catch. Index 0
            // is a real part; a negative index means no contact.
            fish->setCurCollideIndex(bodyPart);
            // tryNetOn has to stay the left operand. Behind inRayLesson it would be skipped in the
            // other lessons, and nets would catch nothing there.
            if (tryNetOn(fish, net) && inRayLesson) isRayLessonPassed_ = true;
        }
        // A net gets one try at the fish. The flag falls after the inner loop, so all fish under
        // the net are tested in that one frame and none in later frames.
        net->setBeginAnimation(false);
    }
}

// Starts from catchMode_ and lets four steps override it. With Ordinary the fish goes through the
// normal handleCollide; Always and Never force the outcome. The result is read from the fish's
// state afterwards.
bool TutorialSessionController::tryNetOn(BaseFishActorBase* fish, FishNetActorBase* net) const {
    const auto only = [](bool caught) { return caught ? CatchMode::Always : CatchMode::Never; };
    CatchMode mode = catchMode_;
    if (currentStep_ == kStepUpgradeTry || currentStep_ == kStepUpgradeTryAgain) {
        mode = only(net->getCurWeaponLevel() >= kUpgradedLevel);
    } else if (currentStep_ == kStepSharkTry) {
        mode = only(!isShark(fish));
    } else if (currentStep_ == kStepBigCannonTry) {
        mode = net->getCurWeaponLevel() >= kWeaponLastCannon ? CatchMode::Always : CatchMode::Ordinary;
    }
    if (mode == CatchMode::Ordinary) {
        fish->handleCollide(net);
    } else {
        fish->handleCollideForTutorial(mode == CatchMode::Always, net);
    }
    return !fish->getIsAlive();
}

void TutorialSessionController::moveFish(float dt) {
    if (areFishHeld_) return;
    const bool inSharkLesson = currentStep_ == kStepSharkTry;
    for (const auto& fish : scene().getActors<BaseFishActorBase>(kGroupFish)) {
        // The first fish to reach this line, shark or not, sets the flag for the rest. With the
        // middle at 240 that is x = 220 or less. Live small fish then stand still while sharks
        // swim on.
        if (inSharkLesson && fish->getPosition().x <= visibleRect().midX() - kWaitPastCentre) doOnlySharksMove_ = true;
        // A caught fish still has to finish its struggle.
        const bool waits = inSharkLesson && doOnlySharksMove_ && !isShark(fish) && fish->getIsAlive();
        if (!waits) fish->update(dt);
    }
}

// A caught fish that is still struggling in the scene does not count, and an empty sea gives
// false.
bool TutorialSessionController::isAnyFishAlive() const {
    return std::ranges::any_of(scene().getActors<BaseFishActorBase>(kGroupFish),
                               [](const auto& fish) { return fish->getIsAlive(); });
}
