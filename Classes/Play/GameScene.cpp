/*
 * Runs the single-player scene's frame, turns remote presses and touches into shots, and shows the
 * pause menu and achievement cards. A press passes a row of checks before it reaches the shot
 * queue. The cards share a count of those on screen, raised by `playGetAchievement` and lowered by
 * `removeSpriteChangeWeapon`, which sets the height of the next one.
 */
#include "Classes/Play/GameScene.h"

#include "Classes/Hud/ChestGameLayer.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "Classes/Menus/AchievementShareLayer.h"
#include "Classes/Menus/MusicManagerLayerBred.h"
#include "SharedClasses/Play/CameraAnimation.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "bridge/KestovaController.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

void GameScene::update(float dt) {
    if (getGameover() || isPaused_) return;
    updateUI(dt);
    updateAllSessions(dt);
    CameraAnimation::sharedCameraAnimation()->update(dt);
    updateHandCursor(dt);
}

void GameScene::SKFire(Point target) {
    // The remote has no seat in the two-player game.
    if (!getCannonActor()) return;
    // Reported before the checks below, so a press that fires nothing still counts as a touch.
    playerTouchScreen(target);
    if (!getCanShoot()) {
        playEffect("bgm_rayover.ogg");
        return;
    }
    if (isPaused_ || getIsNotice()) return;
    // With the menus hidden, the press is spent on showing them.
    if (!areMenusShown_) {
        showAllMenu();
        return;
    }
    lastFirePoint_ = target;
    shots_.request(target);
}

void GameScene::controlNewPosition(GXControl* control, const Point& position) {
    MusicManagerLayerBred* musicPanel = getscoreBar() ? getscoreBar()->getMusicManagerLayerBred() : nullptr;
    // An open music panel takes the touch: it fades out and no shot is fired.
    if (musicPanel && musicPanel->isMusicDisplay()) {
        musicPanel->bredGameSceneFadeOut();
        return;
    }
    // The five chests are picked from while the game is paused.
    if (ChestGameLayer* chests = getChestGameLayer()) chests->chestControl(control, position);
    controlNewPosition(control, position, 0);
}

void GameScene::pauseGame() {
    // The other overload tells whether the pause took place; if not, the status, hand cursor and
    // menu mode stay as they are.
    if (!pauseGame(visibleRect().center())) return;
    KestovaController::sharedKestovaController()->setNowGameStatus(kStatusPauseMenu);
    setRootChildVisible(kRootTagHandCursor, false);
    KestovaController::SKChangeToMenuMode();
}

void GameScene::playGetAchievement(int index) {
    constexpr PerResolution<float> kFirstCardHeight{80, 216, 160, 80, 216};
    constexpr PerResolution<float> kCardStep{60, 120, 120, 60, 120};
    constexpr int kCardZ = 200;
    constexpr int kCardTag = 115;
    constexpr float kShowTime = 5;

    ENGINE_ASSERT(index < PlayerActorBase::kAchievementCount);
    playEffect("sound_Achievement.ogg");
    AchievementShareLayer* card = AchievementShareLayer::create();
    // Returns before the count is raised, since a card that was never shown would never lower it
    // again.
    if (!card || !card->initWithIndex(index, true)) return;

    // Each card already on screen puts the next one a step lower: with a first height of 80 and a
    // step of 60, they stand at 80, 20 and -40 from the centre.
    const float height = kFirstCardHeight.get() - static_cast<float>(getAchievementShowNum()) * kCardStep.get();
    setAchievementShowNum(getAchievementShowNum() + 1);
    hud::place(getScene(), card, visibleRect().center() + Point{0, height}, kCardZ, kCardTag);
    card->setScale(0.4f);

    const Action arrive = act::spawn(act::scaleTo(0.2f, 1), act::fadeIn(0.2f));
    const Action leave =
        act::spawn(act::scaleTo(0.3f, 0.1f), act::fadeOut(0.6f), act::moveTo(0.6f, visibleRect().top() - Point{0, 28}));
    // The card stays about 5.8 seconds: 0.2 to arrive, 5 to show and 0.6 for the longest part of
    // leaving. The lambda picks the overload of `addParticleAchieve` that takes a node.
    card->runAction(act::sequence(arrive, act::callWithNode(this, [this](Node* node) { addParticleAchieve(node); }),
                                  act::delay(kShowTime), leave, act::call(this, &GameScene::removeParticelAchieve),
                                  act::call(this, &GameScene::removeSpriteChangeWeapon)));
}

void GameScene::addParticleAchieve(Node*) {
    addParticleAchieve(visibleRect().center() + Point{0, 100});
}

void GameScene::removeParticelAchieve() {
    constexpr int kParticleTag = 113;
    getScene()->removeChildByTag(kParticleTag);
}

void GameScene::removeSpriteChangeWeapon(Node* card) {
    setAchievementShowNum(getAchievementShowNum() - 1);
    // Removed through its pointer, because all cards carry the same tag.
    card->removeFromParent();
}
