/*
 * Flies rewards to their places on the HUD and grants them on landing. Each drop's init puts a
 * carrier node into the layer and hands it to fly, whose action ends by calling quit; quit grants
 * the reward, leaves a sparkle in the scene's UI layer and takes the drop out of its parent. Gems
 * and firecrackers fly only while landingScene finds a score bar, but addRewards does not depend
 * on the flight, so a reward can also be granted without one.
 */
#include "SharedClasses/Hud/DropItemLayer.h"

#include "Classes/Data/GameSetting.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/TutorialAwardAnimationBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/CSpriteAnimationLayer.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "engine/Engine.h"

using namespace engine;
using menus::perSet;

namespace {

// In points a second.
constexpr auto kItemSpeed = perSet<float>(120, 240, 220);
constexpr auto kEnergySpeed = perSet<float>(120, 240, 240);

constexpr Point kSparkleNudge{1, 1};

// Tilt, flight and sparkle all ask here, so they agree on one point.
Point energyTarget() {
    static constexpr auto kOffset = perSet<Point>({-5, 50}, {-10, 100}, {-10, 100});
    return visibleRect().bottom() + kOffset.get();
}

/// The one-player scene while it has a score bar for drops to land on.
GameSceneBase* landingScene() {
    // A non-null result also tells the caller that m_DiamondPoing may be dereferenced.
    return ScoreBarLayer::m_DiamondPoing ? hud::soloScene() : nullptr;
}

// The frames go into the scene's UI layer and not into the drop, because the drop removes itself
// right afterwards and would take them with it.
void sparkle(GameSceneBase& scene, const char* pattern, float delay, Point position) {
    auto* frames = CSpriteAnimationLayer::create(hud::numberedPictures(pattern, 5, hud::Light::Additive), delay);
    frames->setEndNum(1);
    hud::place(scene.getUILayer(), frames, position, 5);
}

/// Tilts the carrier along its way, and gives it a trail that stays upright.
void tiltWithTrail(Sprite& carrier, Point target, const char* trailFile) {
    // The angle is worked out from the carrier's present position, so the carrier must be placed
    // before this is called.
    carrier.setRotation(hud::flightTilt(carrier.getPosition(), target));
    if (Particles* trail = hud::place(&carrier, hud::particles(trailFile), carrier.getContentSize().center())) {
        // A child's rotation adds to its parent's, so the opposite angle cancels it: a carrier at
        // 30 degrees with a trail at -30 leaves the trail at 0 on the screen.
        trail->setRotation(-carrier.getRotation());
    }
}

}  // namespace

void DropItemLayer::fly(Node* carrier, Point target, float speed) {
    // Dividing by the speed keeps the pace the same over any distance: 480 points at 240 a second
    // take 2 seconds. The speed must not be zero.
    const float duration = carrier->getPosition().distanceTo(target) / speed;
    // The layer owns the carrier, so the action must not own the layer.
    carrier->runAction(act::sequence(act::moveTo(duration, target), act::call(nullptr, [this] {
                                         // quit takes the layer out of its parent, which may drop
                                         // the last reference to it. This one keeps the layer and
                                         // its carrier alive until the call is over.
                                         const Ref<Node> alive = this;
                                         quit();
                                     })));
}

bool DropGems::init(std::optional<Point> start) {
    initGem(start.value_or(visibleRect().center()), 1);
    return true;
}

void DropGems::initGem(Point start, int count) {
    // Stored before the test below, so that addRewards knows the number even when no flight
    // starts.
    count_ = count;
    if (!landingScene()) return;

    const Point target = ScoreBarLayer::m_DiamondPoing->getPosition();
    Sprite* gem = hud::place(this, hud::picture("GemDrop01.png"), start);
    gem->setScale(0.8f);
    gem->runAction(act::repeatForever(hud::playFrames("GemDrop0%d.png", 1, 5, 0.08f)));
    tiltWithTrail(*gem, target, "gemParticles.plist");
    fly(gem, target, kItemSpeed.get());
}

void DropGems::addRewards() {
    PlayerActorBase::sharedActor()->addGemNumber(count_);
}

void DropGems::quit() {
    // Granted before the scene is looked up, so the gems count even if the score bar has gone
    // during the flight; only the sparkle is lost then.
    addRewards();
    if (GameSceneBase* scene = landingScene()) {
        hud::loadSheet("texiao_daoju_baoshi.plist");
        sparkle(*scene, "texiao_daoju_baoshi_%02d.png", 0.1f,
                ScoreBarLayer::m_DiamondPoing->getPosition() + kSparkleNudge);
    }
    removeFromParent();
}

bool DropEnergy::init(Point start) {
    // The carrier has no picture of its own, so the particle trail is all that shows.
    Sprite* carrier = hud::place(this, Sprite::create(), start);
    tiltWithTrail(*carrier, energyTarget(), "lizi_nengliang_01.plist");
    fly(carrier, energyTarget(), kEnergySpeed.get());
    return true;
}

void DropEnergy::addRewards() {
    constexpr double kGaugeShare = 0.2;

    GameSceneBase* scene = hud::soloScene();
    if (!scene) return;
    // The share is divided by the current odds, and the cast below drops the fraction. With a coin
    // count of 1000 and odds of 5 the gain is 1000 * 0.2 / 5 = 40. The odds must not be zero.
    const double energy = GameSetting::sharedGameSetting()->getNormalCoinCount() * kGaugeShare / scene->getOddsNumber();
    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    player.setNormalGain(player.getNormalGain() + static_cast<int>(energy));
}

void DropEnergy::quit() {
    GameSceneBase* scene = hud::soloScene();
    if (!scene) return;
    addRewards();
    playEffect("sound_OpenChest_1.mp3");
    sparkle(*scene, "JadePerch_IN_Particles_0%d.png", 0.08f, energyTarget());
    removeFromParent();
}

bool DropFirecracker::init(std::optional<Point> start, int count) {
    start_ = start.value_or(visibleRect().center());
    count_ = count;
    // Both steps read start_ and count_, so those are set first. The rising number appears even
    // when propAction finds no score bar to fly to.
    initFirecracker();
    return true;
}

void DropFirecracker::initFirecracker() {
    propAction();
    numberAction();
}

void DropFirecracker::propAction() {
    if (!landingScene()) return;
    Sprite* shells = hud::place(this, hud::picture("firecracker_dropitem.png"), start_);
    const Size size = shells->getContentSize();
    // The particles sit at the top right corner of the picture and, as its child, travel with it.
    hud::place(shells, hud::particles("gemParticles.plist"), {size.width, size.height});
    fly(shells, ScoreBarLayer::m_maskSp->getPosition(), kItemSpeed.get());
}

void DropFirecracker::numberAction() {
    TutorialAwardAnimationBase::addRisingNumber(count_, start_, *this, 130);
}

void DropFirecracker::addRewards() {
    PlayerActorBase::sharedActor()->addFirecrackerNumber(count_);
}

void DropFirecracker::quit() {
    // The grant comes before the switch, since GameSceneUIMgr::switchFirecracker turns away a
    // player who has no firecrackers.
    addRewards();
    if (GameSceneBase* scene = landingScene()) {
        scene->switchFirecracker();
        hud::loadSheet("texiao_daoju_firecracker.plist");
        sparkle(*scene, "texiao_daoju_firecracker_%02d.png", 0.1f,
                ScoreBarLayer::m_maskSp->getPosition() + kSparkleNudge);
    }
    removeFromParent();
}
