// Big catches, chests, the camera's shake, the starfish fan and the rain of nets.

#include "Classes/Data/GameSetting.h"
#include "Classes/Hud/ChestGameLayer.h"
#include "Classes/Play/GameBackgroundLayer.h"
#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/Fish/StarfishBase.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Play/CameraAnimation.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Weapons/CreateGameObject.h"
#include "bridge/Analytics.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// Seconds the sea floor takes both to swell for a shake and to shrink back afterwards.
constexpr float kZoomTime = 0.25f;
constexpr int kBurstZ = 2;

}  // namespace

void GameSceneBase::removeFromParentAndCleanup(Node* node) {
    if (node) node->removeFromParent();
}

// Accepts null. The emitter is stopped first and then detached at once, so particles still in
// flight vanish with it.
void GameSceneBase::removeParticle(Particles* particle) {
    if (particle) particle->stopSystem();
    removeFromParentAndCleanup(particle);
}

// The timer runs as an action on the particle itself, so it only counts down while the particle is
// in the scene. A null particle is ignored.
void GameSceneBase::addParticleAndAutoReleaseWithDelay(Particles* particle, float delay) {
    if (!particle) return;
    particleLayer_->addChild(particle, kBurstZ);
    particle->runAction(act::sequence(act::delay(delay), act::call(nullptr, [particle] { removeParticle(particle); })));
}

// ---- Big catches

void GameSceneBase::coinsAnimation(Point position) {
    // Sets the flag and tests its old value in one step: while a banner is up, further big catches
    // play no sound and start no second one. removeNihongDeng() or removeActoraCaller() clears the
    // flag again.
    if (std::exchange(isCoinBannerUp_, true)) return;
    playEffect("bgm_coin_03.ogg");
    uiManager_->coinsAnimation(position);
}

void GameSceneBase::startAction() {
    uiManager_->startAction();
}

ChestGameLayer* GameSceneBase::getChestGameLayer() const {
    return uiManager_->getChestGameLayer();
}

void GameSceneBase::removeNihongDeng(Node*) {
    isCoinBannerUp_ = false;
    getScene()->removeChildByTag(kRootTagMoneyEffect);
    getScene()->removeChildByTag(kRootTagBigCoinsBanner);
    prizeSprite_->removeAllChildren();

    // Only the first chest recorded during the banner is opened. The rest are dropped by the clear
    // below, as are all of them when there is no chest layer.
    if (!chestPoints_.empty() && getChestGameLayer()) getChestGameLayer()->openSingleChest(chestPoints_.front());
    chestPoints_.clear();
}

void GameSceneBase::BigPrize() {
    constexpr float kShowTime = 5;
    if (isCoinBannerUp_) return;
    // Clears away the previous prize now instead of waiting for its timer, so that bigPrize_ is
    // empty before the UI manager adds the next one.
    removeActoraCaller(0);
    uiManager_->AddBigPrize();
    scheduleOnce(&GameSceneBase::removeActoraCaller, kShowTime);
}

void GameSceneBase::setBigPrizeActor(BaseActorBase* actor) {
    bigPrize_ = actor;
}

void GameSceneBase::removeActoraCaller(float) {
    // The actor may have died before its five seconds were up, so only a living one is taken out
    // of the scene. The reference is let go either way.
    if (bigPrize_ && bigPrize_->getIsAlive()) removeActora(bigPrize_);
    bigPrize_.reset();
    isCoinBannerUp_ = false;
}

void GameSceneBase::showGetMoneyLayer() {
    // The click is logged only when the panel really opens, not when a pause or the buy-item flag
    // blocks it.
    if (isPaused_ || GameSetting::sharedGameSetting()->getShowBuyItem()) return;
    wrapper::FlurryAPI::logEvent(hud::text("ClickBuyButton"));
    uiManager_->showGetMoneyLayer({19, 48});
}

void GameSceneBase::setprocesssprite(GXSprite* sprite) {
    processSprite_ = sprite;
}

void GameSceneBase::removeTitle() {
    Node* title = getScene()->getChildByTag(kRootTagStageTitle);
    if (title) title->runAction(act::sequence(act::moveBy(1, {0, 1000}), act::removeSelf()));
}

void GameSceneBase::removeTipLayer() {
    constexpr int kFreshStart = 600;
    constexpr int kTipTag = 1;
    constexpr int kTipArrowTag = 18;
    // Overwrites the balance with 600 instead of adding to it.
    PlayerActorBase::sharedActor()->setCoins(kFreshStart);
    getScene()->removeChildByTag(kTipTag);
    getScene()->removeChildByTag(kTipArrowTag);
}

// ---- The camera

void GameSceneBase::startCameraAnimation() {
    // A slightly larger sea floor keeps its edges out of sight while the picture jumps.
    if (Node* background = uiManager_->getbackgroundLayer()) background->runAction(act::scaleBy(kZoomTime, 1.006f));
    CameraAnimation* camera = CameraAnimation::sharedCameraAnimation();
    camera->setDelegate(this);
    camera->startCameraAnimation(3, 0.02f, 1.3f);
}

void GameSceneBase::resetCameraData() {
    // Scales to an absolute 1, not by the inverse factor, so the floor returns to its true size
    // even after two overlapping shakes have grown it to 1.006 × 1.006, about 1.012.
    if (Node* background = uiManager_->getbackgroundLayer()) background->runAction(act::scaleTo(kZoomTime, 1));
    CameraAnimation::sharedCameraAnimation()->setDelegate(nullptr);
}

// ---- Starfish

void GameSceneBase::addStarfish() {
    constexpr PerResolution<float> kFanHeight{25, 50, 50, 25, 50};
    constexpr PerResolution<float> kFanRadius{100, 200, 200, 100, 200};
    constexpr int kStarfishZ = 100;
    constexpr float kStayTime = 15;

    const Point fanCentre = visibleRect().bottom() + Point{0, kFanHeight.get()};
    // Five first points, 30 degrees apart, on an arc around a centre just above the bottom edge.
    // Every starfish starts from the top right corner.
    for (float angle : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
        auto* starfish = ActorFactoryBase::create<StarfishBase>("Starfish");
        if (!starfish) continue;
        starfish->setMultiple(odds_);
        starfish->setZOrder(kStarfishZ);
        starfish->setPosition(visibleRect().rightTop());
        starfish->initFirstPt(fanCentre + stage::directionOf(angle) * kFanRadius.get());
        starfish->resetState();
        addActor(starfish);
    }
    scheduleOnce(&GameSceneBase::delStarfish, kStayTime);
}

void GameSceneBase::delStarfish(float) {
    for (const Ref<StarfishBase>& starfish : getActors<StarfishBase>(kGroupStarfish)) {
        // Starfish already on their way out are left to finish by themselves.
        if (!starfish->getDelIng()) starfish->removeSelfFromScene();
    }
}

// ---- Level-ups and purchases

void GameSceneBase::levelUp() {
    uiManager_->levelUp(visibleRect().center() - Point{0, 25}, 1.2f, 1.2f);
}

void GameSceneBase::addPurchaseTip() {
    // A delay of zero puts the tip off to the scheduler's next pass, so it isn't built inside the
    // caller's own call.
    scheduleOnce(&GameSceneBase::scheduleAddPurchaseTip, 0);
}

void GameSceneBase::scheduleAddPurchaseTip(float) {
    uiManager_->addPurchaseTip();
}

void GameSceneBase::addPrizeNets(Node*) {
    // Restarting the clock gives a call made during a running rain a full five seconds more.
    prizeNetTime_ = 0;
    schedule(&GameSceneBase::addPrizeNet, 0.2f);
}

void GameSceneBase::addPrizeNet(float dt) {
    constexpr float kRainTime = 5;
    constexpr int kMostAtOnce = 3;
    constexpr int kHighestLevel = 6;
    constexpr int kFirstParticleTag = 666;

    prizeNetTime_ += dt;
    // There is no return here, so the tick that crosses five seconds still drops its nets.
    if (prizeNetTime_ > kRainTime) unschedule(&GameSceneBase::addPrizeNet);

    const Size field = visibleRect().size;
    // The roll of 0 to 2 is repeated on each pass. The first net always falls, a second follows on
    // a 1 or 2, and a third only if the next roll is 2: one net in 3/9 of ticks, two in 4/9, three
    // in 2/9.
    for (int i = 0; i < kMostAtOnce && i <= random48() % kMostAtOnce; ++i) {
        const int x = random48() % static_cast<int>(field.width);
        const int y = random48() % static_cast<int>(field.height);
        // The level is 1 to 6, since the remainder runs from 0 to 5.
        FishNetActor* net =
            CreateGameObject::FishNet({x, y}, random48() % kHighestLevel + 1, kShellOrdinary, kSeatSingle);
        if (!net) continue;
        net->setCannonType(kShellPrizeNet);
        net->setParticle(CreateGameObject::PrizeNetParticle(net));
        // Tags run from 666 to 668 and repeat on every tick, so a tag doesn't single out one net's
        // particle.
        particleLayer_->addChild(net->getParticle(), kBurstZ, kFirstParticleTag + i);
        addActor(net);
    }
}
