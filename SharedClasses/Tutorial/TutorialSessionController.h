#pragma once

#include <deque>
#include <string>

#include "SharedClasses/Tutorial/TutorialHintLayer.h"
#include "engine/scene/Menu.h"
#include "libs/Orchelle/CCSessionController.h"

class BaseFishActorBase;
class FishNetActorBase;
class TutorialScene;
class WeaponManagerBase;

/// The steps of the tutorial. Most lessons have three: the fish come in, a hint explains, and the player tries.
enum TutorialStep {
    kStepAimFish = 0,
    kStepAimHint,
    kStepAimTry,
    kStepUpgradeFish,
    kStepUpgradeHint,
    kStepUpgradeTry,
    kStepUpgradeButtonHint,
    kStepUpgradeTryAgain,
    kStepSharkFish,
    kStepSharkHint,
    kStepSharkTry,
    kStepBigCannonFish,
    kStepBigCannonHint,
    kStepBigCannonTry,
    kStepRayFish,
    kStepRayHint,
    kStepRayReady,
    kStepRayTry,
    kStepRayMissed,
    kStepRayTryAgain,
    kStepRayDone,
    kStepBeforeCard,
    kStepRightBeforeCard,
    kStepFishCard,
    kStepAwaitFinish,
    kStepFinish,
};

/// Gives the lessons of the tutorial: aiming, the cannon's level, fish that sharks shield, the super weapon and the
/// card of the fish's values. It moves the bullets, nets and fish itself, so that each step can decide what is caught.
/// The tutorial scene owns it.
class TutorialSessionController : public CCSessionController {
public:
    bool initWithDelegate(CCSesstionControllerDelegate* delegate, GXScene* scene) override;
    int getSessionType() override { return kSessionTutorial; }
    void update(float dt) override;
    void controlNewPosition(GXControl* control, engine::Point point) override;
    void willEnd() override;

    /// Adds the pointing finger and the skip buttons, and runs the first step. The hint strip must have been set.
    void initPlayTutorial(int fingerZOrder, int focusZOrder, engine::Point skipPoint, engine::Point finishPoint);
    /// Runs the next step, and ends the session after the last.
    void nextTutorial(float dt = 0);
    /// Drops the steps before this one and runs it. With `clear` the sea and any hint are emptied first.
    void gotoTutorialStep(TutorialStep step, bool clear);
    /// Jumps to the start of the next lesson.
    void skipTutorial();

    /// Points at a place, or with `twoPoints` at either side of it in turn.
    void playTutorialHint(engine::Point point, bool twoPoints = false);
    void stopTutorialHint();

    TutorialStep getCurrentStep() const { return currentStep_; }
    /// Whether a hint or the fish card is open.
    bool isInputBlocked() const { return isInputBlocked_; }
    engine::Sprite* getFinger() const { return finger_; }
    void setFinger(engine::Sprite* finger) { finger_ = finger; }
    engine::Sprite* getFocus() const { return focus_; }
    void setFocus(engine::Sprite* focus) { focus_ = focus; }
    TutorialHintBackLayerBase* getHintBack() const { return hintBack_; }
    void setHintBack(TutorialHintBackLayerBase* strip) { hintBack_ = strip; }

private:
    enum class CatchMode { Ordinary, Never, Always };

    /// The cannon level that the second lesson asks for.
    static constexpr int kUpgradedLevel = 4;

    TutorialScene& scene() const;
    WeaponManagerBase& cannon() const;

    // The steps (TutorialSessionController.cpp).
    void runStep(TutorialStep step);
    void runBasicStep(TutorialStep step);
    void runRayStep(TutorialStep step);
    void runClosingStep(TutorialStep step);
    void beginLesson(int award, TutorialStep checkpoint, float secondsToHint);
    void explain(const char* textKey);
    void letPlayerTry(const char* textKey, CatchMode mode);
    void advanceAfter(float seconds);
    void tutorialAward(int amount);
    void addCircleFishGroupForPlayTurorial(int track);
    void addFishGroupForPlayTutorial(int track);
    void addFishGroupForPlayTutorial(int track, engine::Point start);
    void putSuperWeaponAway();
    void giveBestCannon();
    void checkWeaponAtT5(float dt);
    void startCharging();
    void increaseNormalGain(float dt);
    void superWeaponPowerUpAgain(float dt);
    void countSharkInT17();
    void addRayPowerInT19();
    bool isRayPending() const;
    void showHintInT20(float dt);
    void checkShareImageLayer(float dt);

    // The sea (TutorialSessionControllerSea.cpp).
    void updateTutorial(float dt);
    void updateBullets(float dt);
    void updateNets(float dt);
    /// Whether this net has caught the fish.
    bool tryNetOn(BaseFishActorBase* fish, FishNetActorBase* net) const;
    void moveFish(float dt);
    bool isAnyFishAlive() const;
    void advanceWhenDone();

    // What is shown over the sea (TutorialSessionControllerHints.cpp).
    void addPointer(int fingerZOrder, int focusZOrder);
    void addDimLayer();
    void addSkipMenu(engine::Point skipPoint, engine::Point finishPoint);
    void changeSkipButton();
    void showStrip(const char* textKey);
    void showHint(const std::string& text, float delay, void (TutorialSessionController::*onClose)());
    void hintClosed();
    void hintClosedForNextTutorial();
    void showFishInfo();
    void hideFishInfo();

    std::deque<TutorialStep> steps_;
    TutorialStep currentStep_ = kStepAimFish;
    TutorialStep checkpoint_ = kStepUpgradeFish;
    CatchMode catchMode_ = CatchMode::Ordinary;
    bool areFishHeld_ = false;
    bool doOnlySharksMove_ = false;
    bool isAwardReceived_ = false;
    bool isRayLessonPassed_ = false;
    bool isCharging_ = false;
    bool isRechargeHintUp_ = false;
    bool isInputBlocked_ = false;

    engine::Ref<engine::Sprite> finger_;
    engine::Ref<engine::Sprite> focus_;
    engine::Ref<TutorialHintBackLayerBase> hintBack_;
    engine::Ref<engine::Layer> dimLayer_;
    engine::Ref<engine::Menu> skipMenu_;
    engine::Ref<engine::Node> fishCard_;
};
