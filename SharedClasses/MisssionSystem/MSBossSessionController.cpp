/*
 * Runs the boss fight as a chain of patches, each a track handed to the fish factories.
 * `nextPatch` picks a track and raises the player's many-fish flag; `update` waits until that flag
 * is down before it asks for the next. The boss's hit points decide the phase, which takes effect
 * only between patches. In the last phase `nextEnragedTrack` mixes charges of two tracks with
 * ordinary patches, and `watchBossGroup` adds the slow motion and screen effects. The hit points,
 * result and coins spent are file-wide values, so they outlive the controller.
 */
#include "SharedClasses/MisssionSystem/MSBossSessionController.h"

#include "Classes/Fish/BossFishActor.h"
#include "Classes/Fish/SpecialFishManage.h"
#include "SharedClasses/Fish/FishFactoryManager.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/TutorialAwardAnimationBase.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Shell/ResourceInfoLoader.h"
#include "engine/Engine.h"

using namespace engine;
using menus::perSet;

namespace {

// Ordinary patches run through these ids in order and then start over.
constexpr int kFirstPatch = 51011;
constexpr int kLastPatch = 51019;
/// The tracks of the boss's charge. Each is followed by the one whose id is `kChargeSequel` higher.
constexpr int kCharges[] = {5100, 5101, 5102};
constexpr int kChargeSequel = 10;

// The full hit points and the two phase limits, all scaled by `getBossHPRate`. At odds of 2 they
// become 840, 525 and 315; at odds of 5, 1400, 875 and 525.
constexpr float kInitialHP = 560;
constexpr float kSecondHP = 350;
constexpr float kThirdHP = 210;

constexpr float kEnragedSpeed = 1.5f;
constexpr Color kEnragedTint{255, 80, 100};
constexpr int kEffectZOrder = 200;

constexpr auto kShakeDistance = perSet<float>(1, 2, 2);
constexpr auto kShakeHeight = perSet<float>(100, 210, 210);
constexpr auto kAppearMargin = perSet<float>(40, 80, 80);
constexpr PerResolution<Point> kShakeLight{{{240, 27}, {503, 55}, {503, 55}, {284, 27}, {503, 55}}};

constexpr const char* kDroppedPools[] = {"GSharkActor",      "GMarlinsFishActor", "SharkActor",      "RayActor",
                                         "LanternActor",     "PorgyActor",        "AmphiprionActor", "PufferActor",
                                         "CroakerActor",     "ChelonianActor",    "BreamActor",      "AngleFishActor",
                                         "MarlinsFishActor", "GrouperFishActor",  "JadePerchActor",  "PomfretActor",
                                         "GoldenTroutActor", "HudieyuActor",      "CaihongyuActor"};

int bossHP = 0;
MSBossSessionController::Result battleResult = MSBossSessionController::Result::None;
int battleConsume = 0;

// Chooses the charge by the ordinary patch sent last: after 51013 it is 5100, after 51016 it is
// 5101, and after 51011 it falls to the default, 5102.
int chargeAfter(int patchId) {
    switch (patchId) {
        case 51013:
        case 51019: return kCharges[0];
        case 51012:
        case 51016:
        case 51018: return kCharges[1];
        default: return kCharges[2];
    }
}

// The batch node goes before the loaded resource, so that neither still holds the texture when
// `removeUnusedTextures` runs.
void dropSheet(GXScene& scene, const char* texture) {
    const std::string file = CCResource::getName(texture);
    scene.removeBatchNodeforKey(file);
    ResourceInfoLoader::sharedLoader()->removeResourceByKey(file);
}

}  // namespace

int MSBossSessionController::getBossHP() {
    return bossHP;
}

void MSBossSessionController::setBossHP(int hp) {
    bossHP = hp;
}

MSBossSessionController::Result MSBossSessionController::getBossBattleResult() {
    return battleResult;
}

void MSBossSessionController::setBossBattleResult(Result result) {
    battleResult = result;
}

int MSBossSessionController::getBossBattleTotalConsume() {
    return battleConsume;
}

void MSBossSessionController::setBossBattleTotalConsume(int coins) {
    battleConsume = coins;
}

float MSBossSessionController::getBossHPRate() {
    GameSceneBase* scene = GameSceneBase::current();
    // Without a current scene the odds count as 1, which leaves the hit points unscaled.
    switch (scene ? scene->getOddsNumber() : 1) {
        case 2: return 1.5f;
        case 5: return 2.5f;
        default: return 1;
    }
}

void MSBossSessionController::calculateBossHP() {
    const float rate = getBossHPRate();
    initialHP_ = static_cast<int>(rate * kInitialHP);
    secondHP_ = static_cast<int>(rate * kSecondHP);
    thirdHP_ = static_cast<int>(rate * kThirdHP);
    bossHP = initialHP_;
}

bool MSBossSessionController::initWithDelegate(CCSesstionControllerDelegate* delegate, GXScene* scene) {
    if (!BasicGameSessionController::initWithDelegate(delegate, scene)) return false;
    battleConsume = 0;
    battleResult = Result::None;
    lastPatchHP_ = bossHP;
    // One below the first id, because `nextPatch` advances before it sends: the fight opens with
    // 51011.
    patchId_ = kFirstPatch - 1;
    PlayerActorBase::sharedActor()->setUseNewPath(true);
    calculateBossHP();
    nextPatch();
    return true;
}

// Needs `initWithDelegate` to have run, since the countdown display takes `initialHP_` from it.
// The special fish countdown paused here is resumed by `endCurrentSession`.
void MSBossSessionController::startSession() {
    loadBossFishResource();
    MSController* missions = MSController::sharedMissionController();
    missions->showBossCountDownUI(initialHP_);
    SpecialFishManage::shareManage()->pauseCountDown();
    BasicGameSessionController::startSession();
    if (MissionModel* mission = missions->getCurrentMission()) mission->setIsOnGoing(true);
}

void MSBossSessionController::loadBossFishResource() {
    // While this is set, `update` does nothing, so no patch moves on and no fight time passes.
    loading_ = true;
    GameSceneBase& scene = *getPlayScene();
    for (const char* type : kDroppedPools) {
        ActorFactoryBase::removeResByKey(type);
    }
    dropSheet(scene, "FishActor-Large.png");
    dropSheet(scene, "FishActor-Mid.png");
    if (scene.getCurStage() == 1 || scene.getCurStage() == 3) dropSheet(scene, "FishActor-Shark.png");
    if (scene.getCurStage() == 2) dropSheet(scene, "FishActor-Marlin.png");
    // Comes after the pools and sheets are dropped and before the boss sheet is fetched, so the
    // textures they freed are gone by then.
    TextureCache::shared().removeUnusedTextures();
    scene.getBatchNodeForKey(CCResource::getName("BossFish.png"), true, 1);
    loading_ = false;
}

int MSBossSessionController::advancePatch() {
    patchId_ = patchId_ < kLastPatch ? patchId_ + 1 : kFirstPatch;
    return patchId_;
}

bool MSBossSessionController::isBossGroupDue() const {
    // The boss charges when it has been left too much in peace.
    const int damage = lastPatchHP_ - bossHP;
    // There is at least one ordinary patch between two charges. After it, the limit on the damage
    // done since the last ordinary patch was sent falls from 175 to 70 and then 35. A damage of 50
    // brings a charge after one or two patches, but not after three. The limits do not scale with
    // the odds.
    if (patchesSinceGroup_ < 1) return false;
    return damage < (patchesSinceGroup_ == 1 ? 175 : patchesSinceGroup_ == 2 ? 70 : 35);
}

// A charge takes two calls: the first returns its opening track, the second the sequel. From patch
// 51013 that is 5100 and then 5110. `patchId_` stands still meanwhile, so the next ordinary patch
// is 51014.
int MSBossSessionController::nextEnragedTrack() {
    if (groupState_ == GroupState::FirstSent) {
        groupState_ = GroupState::SecondSent;
        return secondGroupId_;
    }
    if (groupState_ == GroupState::None && isBossGroupDue()) {
        groupState_ = GroupState::FirstSent;
        secondGroupId_ = chargeAfter(patchId_) + kChargeSequel;
        patchesSinceGroup_ = 0;
        // Rearms the two effects in `watchBossGroup`, which run once per charge.
        shakeDone_ = false;
        appearDone_ = false;
        return chargeAfter(patchId_);
    }
    // Takes back the lock that the shake put on the score bar during the charge.
    getPlayScene()->unlockScoreBar();
    ++patchesSinceGroup_;
    lastPatchHP_ = bossHP;
    groupState_ = GroupState::None;
    return advancePatch();
}

void MSBossSessionController::nextPatch() {
    // The time limit is tested between patches, so a patch already under way may finish after the
    // two minutes are up.
    if (elapsed_ >= kTimeLimit) return endCurrentSession();
    phase_ = nextPhase_;
    const bool enraged = phase_ == Phase::Enraged;
    // Also undoes the speed that a retreat or slow motion left behind.
    fishSpeedFactor_ = enraged ? kEnragedSpeed : 1;

    FishFactoryManager* factories = FishFactoryManager::shareFishFactoryManager();
    factories->setBossFishGroup(phase_ == Phase::Escorted);
    factories->setFishPathType(EFishPathType::Boss);
    factories->setBossPathIndex(enraged ? nextEnragedTrack() : advancePatch());
    PlayerActorBase::sharedActor()->setManyFish(true);
}

// Returns null when no boss is among the fish, as may happen between patches; callers must check.
BossFishActor* MSBossSessionController::getCurrentBossFish() {
    BossFishActor* boss = nullptr;
    for (const auto& fish : getScene()->getActors<BaseFishActorBase>(kGroupFish)) {
        if (fish->getFishActorType() == kFishActorTypeBoss) boss = static_cast<BossFishActor*>(fish.get());
    }
    return boss;
}

void MSBossSessionController::update(float dt) {
    if (!isStarted() || loading_) return;
    if (bossHP < 1) return endCurrentSession();
    if (!PlayerActorBase::sharedActor()->getManyFish()) return nextPatch();

    // With unscaled limits, 351 points are still Fresh, 350 to 211 Escorted, and 210 or fewer
    // Enraged.
    nextPhase_ = bossHP > secondHP_ ? Phase::Fresh : bossHP > thirdHP_ ? Phase::Escorted : Phase::Enraged;
    // The boss hurries off, unharmed, to come back in its next phase or for good.
    const bool retreating = nextPhase_ != phase_ || elapsed_ >= kTimeLimit;
    // Adds 1 to the factor for each second of retreat, so the boss leaves faster and faster.
    if (retreating) fishSpeedFactor_ += dt;
    if (BossFishActor* boss = getCurrentBossFish()) {
        if (nextPhase_ == Phase::Enraged) boss->getKSprite()->runTintToAction(kEnragedTint, 10, 10);
        if (retreating) boss->setBeProtected(true);
        if (phase_ == Phase::Enraged && groupState_ == GroupState::FirstSent) watchBossGroup(*boss);
    }

    // Only the fish factories get the scaled step. The session and `elapsed_` take the real one,
    // so slow motion does not lengthen the fight.
    FishFactoryManager::shareFishFactoryManager()->refresh(dt * fishSpeedFactor_);
    BasicGameSessionController::update(dt);
    elapsed_ += dt;
}

void MSBossSessionController::watchBossGroup(BossFishActor& boss) {
    const Point position = boss.getPosition();
    // The position is tested first, so the flag is set only when the boss is really low enough.
    // The speed drops to 0.2 and then climbs by 0.1 every tenth of a second.
    if (position.y <= kShakeHeight.get() && !std::exchange(shakeDone_, true)) {
        fishSpeedFactor_ = 0.2f;
        schedule(&MSBossSessionController::recoverTimeScale, 0.1f, 10);
        playscreenShakeAction();
        getPlayScene()->lockScoreBar();
    }

    const Rect visible = visibleRect();
    const float margin = kAppearMargin.get();
    // The visible area grown by the margin on all four sides, so the effect can start while the
    // boss is still just off screen.
    const Rect near(visible.minX() - margin, visible.minY() - margin, visible.size.width + 2 * margin,
                    visible.size.height + 2 * margin);
    if (near.contains(position) && !std::exchange(appearDone_, true)) {
        playBossAppearedAction();
        fishSpeedFactor_ = 0.01f;
        scheduleOnce(&MSBossSessionController::recoverTimeScaleAtOnce, 0.5f);
    }
}

void MSBossSessionController::recoverTimeScale(float) {
    // The cap keeps the recovery from overshooting the normal speed of the enraged phase.
    fishSpeedFactor_ = std::min(fishSpeedFactor_ + 0.1f, kEnragedSpeed);
}

void MSBossSessionController::recoverTimeScaleAtOnce(float) {
    fishSpeedFactor_ = kEnragedSpeed;
}

void MSBossSessionController::playscreenShakeAction() {
    Scene* root = getScene()->getScene();
    Sprite* cover = hud::place(root, hud::picture("ui_mission_redcover.png"), visibleRect().center(), kEffectZOrder);
    const Size size = cover->getContentSize();
    // The lower bound of 1 avoids a division by zero for a picture without a size. The added 0.1
    // lets the cover reach past the screen by a tenth of its own size.
    cover->setScaleX(visibleRect().size.width / std::max(size.width, 1.0f) + 0.1f);
    cover->setScaleY(visibleRect().size.height / std::max(size.height, 1.0f) + 0.1f);

    std::vector<Action> shake;
    // Five rounds, with a reach of 10, 8, 6, 4 and 2, each holding two opposite corners for 0.05
    // seconds: half a second in all. At a shake distance of 2 the first corner is (-20, 20).
    for (int reach = 10; reach > 0; reach -= 2) {
        const Point corner = Point{-reach, reach} * kShakeDistance.get();
        shake.insert(shake.end(), {act::place(corner), act::delay(0.05f), act::place(-corner), act::delay(0.05f)});
    }
    // Puts the whole scene back in place; without it the scene would stay at the last corner.
    shake.push_back(act::place({0, 0}));
    shake.push_back(act::call(this, [this, cover] { shakeFinished(cover); }));
    root->runAction(act::sequence(std::move(shake)));

    Sprite* light = hud::place(root, hud::picture("ui_mission_shakelight.png"), kShakeLight.get(), kEffectZOrder);
    light->setScale(2);
    light->runAction(act::sequence(act::delay(0.1f), act::fadeOut(0.3f), act::removeSelf()));
}

void MSBossSessionController::shakeFinished(Node* node) {
    node->removeFromParent();
}

void MSBossSessionController::playBossAppearedAction() {
    BossFishActor* boss = getCurrentBossFish();
    if (!boss) return;
    const Size size = boss->getKSprite()->getSize();
    // Estimates how far the head lies from the centre, along the sprite's rotation turned by half
    // a circle. A sprite of 300 by 120 gives the length of (100, 20), about 102.
    const float ahead = Point{size.width / 3, size.height / 6}.length();
    const Point head = boss->getPosition() + Point::fromAngle(boss->getKSprite()->getCurRotation() + kPi) * ahead;

    Scene* root = getScene()->getScene();
    hud::place(root, hud::picture("ui_mission_exclamation.png"), head, kEffectZOrder)
        ->runAction(act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 0.9f), act::scaleTo(0.1f, 1.1f),
                                  act::scaleTo(0.1f, 1), act::fadeOut(0.4f), act::removeSelf()));
    Sprite* halo = hud::place(root, hud::picture("ui_mission_halo.png"), head, kEffectZOrder);
    // Starts invisible, so that the fade-in has something to do.
    halo->setOpacity(0);
    halo->runAction(act::sequence(act::fadeIn(0.2f), act::fadeOut(0.2f), act::removeSelf()));
}

// Settles the fight in order: the result first, since the refund depends on it, and `endSession`
// last. The refund is cut to whole coins: 101 spent give back 50, and a single coin gives nothing.
// The score bar is unlocked here too, because the fight can end in the middle of a charge.
void MSBossSessionController::endCurrentSession() {
    MSController* missions = MSController::sharedMissionController();
    battleResult = bossHP <= 0 ? Result::Won : Result::Failed;
    if (battleResult == Result::Failed) {
        missions->specialMissionFailed();
        if (const int refund = battleConsume / 2; refund > 0) {
            TutorialAwardAnimationBase::addScoreNumber(refund, 1, getScene(), false);
            TutorialAwardAnimationBase::addGoldPrize(refund, 1, getScene(), false, false);
        }
    }
    missions->removeBossCountDownUI();
    SpecialFishManage::shareManage()->resumeCountDown();
    unloadBossFishResource();
    getPlayScene()->unlockScoreBar();
    endSession();
}
