/*
 * Runs the jade perch and the golden trout, which drop a gem or energy instead of coins. Both
 * carry three effects that live in the scene's particle layer, not on the fish, so the base class
 * creates them at reset, moves them every frame and removes them with the fish. Each species
 * counts its fish in play: reset adds one and removal takes one away. The perch is caught by the
 * first net, while a young trout darts off and comes back a stage further on until it is grown.
 */
#include "Classes/Fish/SpecialFishActors.h"

#include "Classes/Fish/SpecialFishManage.h"
#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/Fish/FishGroupBase.h"
#include "SharedClasses/Hud/DropItem.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Shell/CCSpriteHandler.h"
#include "SharedClasses/Shell/CSpriteAnimationLayer.h"
#include "engine/Engine.h"
#include "extern/CCResource.h"

using namespace engine;

namespace {

constexpr int kSpecialFishActorType = 108;
constexpr int kEffectZOrder = 5;
constexpr int kEffectFrames = 5;
constexpr float kEffectFrameSeconds = 0.1f;

constexpr int kGrownStage = 2;
constexpr float kDartSpeed = 200;
constexpr Color4 kGrownTint{255, 0, 0, 255};

// Shared by all the fish of a species, which is why they are plain counters outside the classes.
// `initFishNum` sets them back to zero.
int perchesInPlay = 0;
int troutInPlay = 0;

CSpriteAnimationLayer* createEffect(const char* frameFormat) {
    CSpriteAnimationLayer::Frames frames;
    // The pictures are numbered from 1 to 5, so the loop does not start at 0.
    for (int i = 1; i <= kEffectFrames; ++i) {
        frames.push_back(CCSpriteHandler::getSprite(format(frameFormat, i)));
    }
    return CSpriteAnimationLayer::create(frames, kEffectFrameSeconds);
}

template <class T>
void removeEffect(Ref<T>& effect) {
    // Detaching comes before the reference is let go, and the empty reference makes a second call
    // harmless.
    if (effect) effect->removeFromParent();
    effect.reset();
}

}  // namespace

SpecialFishActor::SpecialFishActor(const FishKind& kind, int haloLoops) : FishKindActor(kind), haloLoops_(haloLoops) {}

SpecialFishActor::~SpecialFishActor() = default;

void SpecialFishActor::resetState() {
    FishKindActor::resetState();
    // The reward is the dropped item, so the fish itself is worth no coins.
    setPrizeScore(0);
    glitter_ = Particles::create(CCResource::getName("JadePerchParticles.plist"));
    sparkle_ = createEffect("JadePerch_Particles_0%d.png");
    halo_ = createEffect("JadePerch_IN_Particles_0%d.png");
    // Placed before they join the layer, so that they do not appear elsewhere for a frame.
    moveEffects();
    if (GameSceneDelegate* scene = GameSceneDelegate::current()) {
        for (Node* effect : std::initializer_list<Node*>{glitter_, sparkle_, halo_}) {
            scene->getParticleLayer()->addChild(effect, kEffectZOrder);
        }
    }
}

void SpecialFishActor::update(float dt) {
    FishKindActor::update(dt);
    // The halo marks the arrival and goes after its set number of loops, 5 for the perch and 7 for
    // the trout. The other two effects stay as long as the fish.
    if (halo_ && halo_->getLoopNum() >= haloLoops_) removeEffect(halo_);
    moveEffects();
}

void SpecialFishActor::moveEffects() {
    // The halo is null once it has played out, hence the check on each effect.
    for (Node* effect : std::initializer_list<Node*>{glitter_, sparkle_, halo_}) {
        if (effect) effect->setPosition(getPosition());
    }
}

void SpecialFishActor::removeSelfFromScene() {
    // The effects belong to another layer and would stay on the screen if the fish left without
    // removing them.
    removeEffect(glitter_);
    removeEffect(sparkle_);
    removeEffect(halo_);
    FishKindActor::removeSelfFromScene();
}

JadePerchActor::JadePerchActor()
    : SpecialFishActor({"JadePerch", "FishActor-Large.png", 0, _FishType::Small, kSpecialFishActorType}, 5) {}

int JadePerchActor::getFishNum() {
    return perchesInPlay;
}

void JadePerchActor::initFishNum() {
    perchesInPlay = 0;
}

void JadePerchActor::resetState() {
    ++perchesInPlay;
    SpecialFishActor::resetState();
}

// Any net catches the perch, with no draw of chance. It also skips the handling of toxic fog in
// the shared fish class.
bool JadePerchActor::handleCollideWithNet(FishNetActor* net) {
    reportToMissions(net->getCurWeaponLevel());
    grapedByFishNet(net);
    return true;
}

void JadePerchActor::itemDrop() {
    DropItemManage::dropTrigger(
        {DropItemRegisterLayer::shareRegister(), &DropItemRegisterLayer::dropGem, {getDropPoint()}});
}

void JadePerchActor::removeSelfFromScene() {
    // A perch that is not in play leaves the count alone, so the number cannot drift through such
    // a removal.
    if (isInPlay()) --perchesInPlay;
    SpecialFishActor::removeSelfFromScene();
}

GoldenTroutActor::GoldenTroutActor()
    : SpecialFishActor({"goldentrout", "FishActor-Large.png", 0, _FishType::Middle, kSpecialFishActorType}, 7) {}

int GoldenTroutActor::getFishNum() {
    return troutInPlay;
}

void GoldenTroutActor::initFishNum() {
    troutInPlay = 0;
}

void GoldenTroutActor::resetState() {
    // Has to be set again at every reset, because a catch in the fish's last life cleared it.
    regrows_ = true;
    speedBoost_ = 0;
    ++troutInPlay;
    SpecialFishActor::resetState();
}

// The fish ID serves as the growth stage here, and from stage 2 on the trout can be caught.
bool GoldenTroutActor::isGrown() const {
    return getFishID() >= kGrownStage;
}

void GoldenTroutActor::setFishID(int stage) {
    SpecialFishActor::setFishID(stage);
    // The effects are created at reset, so there may be no sparkle to tint yet.
    if (stage == kGrownStage && getSparkle()) getSparkle()->setArrayColor(kGrownTint);
}

// A grown trout is always caught. A younger one escapes with a burst of speed, and false tells the
// caller that the net has failed.
bool GoldenTroutActor::handleCollideWithNet(FishNetActor* net) {
    if (isGrown()) {
        grapedByFishNet(net);
        return true;
    }
    speedBoost_ = kDartSpeed;
    if (CSpriteAnimationLayer* sparkle = getSparkle()) {
        // Each hit makes the sparkle faster until the delay is 0.05 or less: 0.1 goes to 0.08,
        // 0.06 and 0.04, and stays there.
        if (sparkle->getDelay() > 0.05f) sparkle->setDelay(sparkle->getDelay() - 0.02f);
        sparkle->setArrayColor(kGrownTint);
    }
    return false;
}

void GoldenTroutActor::update(float dt) {
    // The boost is lent to the speed for this one update and taken back afterwards. Without that
    // it would add up from frame to frame.
    const float pathSpeed = speed_;
    speed_ += speedBoost_;
    SpecialFishActor::update(dt);
    speed_ = pathSpeed;
    // Fades by 1 each frame, not by time, so a full boost of 200 lasts 200 frames.
    speedBoost_ = std::max(speedBoost_ - 1, 0.0f);
}

void GoldenTroutActor::itemDrop() {
    // A caught trout must not come back, and the removal that follows the catch reads this flag.
    regrows_ = false;
    DropItemManage::dropTrigger(
        {DropItemRegisterLayer::shareRegister(), &DropItemRegisterLayer::dropEnergy, {getDropPoint()}});
}

void GoldenTroutActor::removeSelfFromScene() {
    // Leaving early keeps a second removal from lowering the count again or sending another trout.
    if (!isInPlay()) return;
    --troutInPlay;
    // A stage that is being cleared gets no new trout.
    const GameSceneBase* scene = GameSceneBase::current();
    // Only a trout that swam off uncaught and not yet grown returns.
    if (regrows_ && !isGrown() && scene && !scene->getGameover()) {
        const Rect visible = visibleRect();
        // The successor comes in on the side where this one left, as if the same fish had turned
        // round, but at a new random height.
        const bool leftOnTheRight = getPosition().x > visible.size.width / 2;
        const Point start{leftOnTheRight ? visible.maxX() + 5 : visible.minX() + 5, FishGroupBase::randomEntryHeight()};
        // The next stage is one higher, so a trout of stage 1 returns as a grown one. This runs
        // before the base removal, while the position and the stage are still those of the leaving
        // fish.
        SpecialFishManage::shareManage()->createGoldenTrout(getFishID() + 1, &start);
    }
    SpecialFishActor::removeSelfFromScene();
}
