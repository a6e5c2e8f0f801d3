/*
 * Turns the end of a special shell into nets, particles and light. Each effect first asks
 * runningGame for the scene, makes its net through CreateGameObject, and lets castNet set the
 * level and shell that the net counts as before it enters play. The strengthen and firecracker
 * effects also start a burst, a node on the particle layer that casts one net per scheduled call
 * and counts netsLeft_ down. A burst asks for the scene again each time, so it ends early if the
 * game stops.
 */
#include "SharedClasses/Weapons/CCannonBuff.h"

#include <numbers>

#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Weapons/CreateGameObject.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

constexpr int kBurstZ = 2;
constexpr float kFirecrackerSmokeTime = 3;

GameSceneBase* runningGame() {
    return PlayerActorBase::sharedActor()->getGameStart() == kGameStartPlay ? GameSceneBase::current() : nullptr;
}

/// Lets a net count as another level and shell than it was made with, and puts it into play.
bool castNet(GameSceneBase& scene, FishNetActor* net, int level, ShellType shell, float randomScale = 1) {
    // Callers use the false result to leave out the particles, which are made from the net.
    if (!net) return false;
    net->setCurWeaponLevel(level);
    net->setCannonType(shell);
    net->setRandomScale(randomScale);
    scene.addActor(net);
    return true;
}

// The last argument keeps the net itself from being drawn; the particles of the burst stand in for
// it.
FishNetActor* invisibleNet(Point position, int level = kWeaponFirstCannon, ShellType art = kShellOrdinary) {
    return CreateGameObject::FishNet(position, level, art, kSeatSingle, false);
}

/// The particles of a net and a flash of light over them; both go by themselves.
void showBurst(GameSceneBase& scene, FishNetActor* net, const char* framePattern) {
    // The particles are made from the net, so castNet must already have given it its final level
    // and shell.
    scene.getParticleLayer()->addChild(CreateGameObject::PrizeNetParticle(net), kBurstZ);
    // The sheet has to be loaded before its frames are asked for by name.
    hud::loadSheet("Item_NetEffects.plist");
    Sprite* flash = hud::picture(format(framePattern, 1));
    flash->setBlend(kAdditiveBlend);
    flash->setPosition(net->getPosition());
    // Eight frames of 0.06 seconds make a flash of about half a second, after which it removes
    // itself.
    flash->runAction(act::sequence(hud::playFrames(framePattern, 1, 8, 0.06f), act::removeSelf()));
    scene.getParticleLayer()->addChild(flash, kBurstZ + 1);
}

// Gives steps of 1/10000 from 0 up to 0.9999: a remainder of 2500 becomes 0.25.
double randomFraction() {
    constexpr int kSteps = 10000;
    return random48() % kSteps / static_cast<double>(kSteps);
}

}  // namespace

void CCannonBuff::addToxicFogNet(Point position, int level) {
    GameSceneBase* scene = runningGame();
    if (!scene) return;
    FishNetActor* net = invisibleNet(position);
    // As with the cloud on a fish, the fog starts from a fresh net before it takes the bullet's level.
    if (net) net->resetState();
    if (castNet(*scene, net, level, kShellToxicFog)) showBurst(*scene, net, "Effect_wenpon6_00%d.png");
}

FishNetActor* CCannonBuff::addToxicFogNetToFishBody(Point position, int level) {
    GameSceneBase* scene = runningGame();
    if (!scene) return nullptr;
    FishNetActor* net =
        CreateGameObject::FishNet(position, kWeaponFirstCannon, kShellOrdinary, kSeatSingle, false, true);
    if (!net) return nullptr;
    // The reset lets the cloud take its reach from its new level when it first loops.
    net->resetState();
    castNet(*scene, net, level, kShellBoundFog);
    // The particles are kept on the net, unlike those of showBurst, so that whoever moves or
    // removes the cloud can reach them.
    net->setParticle(CreateGameObject::PrizeNetParticle(net));
    scene->getParticleLayer()->addChild(net->getParticle(), kBurstZ);
    return net;
}

void CCannonBuff::addStrengthenNet(Point position, int level) {
    constexpr float kStrength = 2.5f;
    GameSceneBase* scene = runningGame();
    if (!scene) return;
    // The extra nets do not depend on the central one; they fall even if that net could not be
    // made.
    addFullSceneStrengthenNet();
    FishNetActor* net = invisibleNet(position);
    if (castNet(*scene, net, level, kShellStrengthen, kStrength)) showBurst(*scene, net, "Effect_wenpon7_00%d.png");
}

// The current scene is used without a check, so callers must have got one from runningGame first.
// The particle layer owns the burst; the returned pointer is for setting it up at once.
CCannonBuff* CCannonBuff::startBurst(int nets, void (CCannonBuff::*castOne)(float), float interval) {
    auto* burst = make<CCannonBuff>();
    burst->netsLeft_ = nets;
    burst->schedule(castOne, interval);
    GameSceneBase::current()->getParticleLayer()->addChild(burst);
    return burst;
}

void CCannonBuff::addFullSceneStrengthenNet() {
    // A random value of 0.5 gives 4 + 1 = 5 nets, and 0.9 gives 6.
    startBurst(4 + static_cast<int>(3 * randomUnit()), &CCannonBuff::randFishNet, 0.2f);
}

void CCannonBuff::randFishNet(float) {
    constexpr PerResolution<int> kMargin{25, 50, 50, 25, 50};
    GameSceneBase* scene = runningGame();
    if (scene) {
        const int margin = kMargin.get();
        // With a width of 480 and a margin of 25 the remainder runs from 0 to 429, so x lies
        // between 25 and 454. The screen must be larger than two margins, or the divisor is not
        // positive.
        const int x = margin + random48() % (static_cast<int>(visibleRect().size.width) - 2 * margin);
        const int y = margin + random48() % (static_cast<int>(visibleRect().size.height) - 2 * margin);
        const bool isStrong = static_cast<int>(2 * randomUnit()) == 0;
        const int drawnLevel = 5 + static_cast<int>(2 * randomUnit());

        FishNetActor* net =
            CreateGameObject::FishNet({x, y}, drawnLevel, isStrong ? kShellStrengthen : kShellOrdinary, kSeatSingle);
        // The drawn level of 5 or 6 and the drawn shell just shape the net. It counts as level 4
        // or 3 with ordinary shells.
        if (castNet(*scene, net, isStrong ? 4 : 3, kShellOrdinary)) showBurst(*scene, net, "Effect_wenpon7_00%d.png");
    }
    // This stays last, because leaving the layer may destroy the burst. Without a scene the burst
    // ends at once, whatever is left to cast.
    if (!scene || --netsLeft_ == 0) removeFromParent();
}

void CCannonBuff::addFirecrackerNet(Point position, int level) {
    constexpr float kStrength = 1.5f;
    GameSceneBase* scene = runningGame();
    if (!scene) return;
    FishNetActor* net = invisibleNet(position, level, kShellFirecracker);
    // The bullet's level picks the net that is made, but the catch counts as the last cannon's.
    if (castNet(*scene, net, kWeaponLastCannon, kShellFirecracker, kStrength)) {
        scene->addParticleAndAutoReleaseWithDelay(CreateGameObject::PrizeNetParticle(net), kFirecrackerSmokeTime);
    }
    addFirecrackerSubNet(position);
}

void CCannonBuff::addFirecrackerSubNet(Point centre) {
    constexpr int kSubNets = 6;
    CCannonBuff* burst = startBurst(kSubNets, &CCannonBuff::addFirecrackerSubNetSelector, 0.15f);
    // Centre and angle must be in place before the first scheduled call reads them.
    burst->centre_ = centre;
    burst->baseAngle_ = randomFraction() * 2 * std::numbers::pi;
}

void CCannonBuff::addFirecrackerSubNetSelector(float) {
    constexpr PerResolution<double> kNearest{40, 80, 80, 40, 80};
    constexpr PerResolution<double> kSpread{15, 30, 30, 15, 30};
    GameSceneBase* scene = runningGame();
    if (scene) {
        // A fraction of 0.5 with a spread of 15 and a nearest distance of 40 gives a radius of
        // 47.5.
        const auto radius = static_cast<float>(randomFraction() * kSpread.get() + kNearest.get());
        // The angle falls within the half circle that begins at baseAngle_. The base grows past a
        // full turn over the six nets, which does not matter to the direction.
        const auto angle = static_cast<float>(randomFraction() * std::numbers::pi + baseAngle_);
        const Point position = centre_ + Point::fromAngle(angle) * radius;

        castNet(*scene, CreateGameObject::FishNet(position, kWeaponFirecrackerSubNet, kShellFirecracker, kSeatSingle),
                kWeaponLastCannon, kShellFirecracker);
        scene->addParticleAndAutoReleaseWithDelay(stage::particles("lizi_firecracker_smallban.plist", position),
                                                  kFirecrackerSmokeTime);
        // The next one lands on the other half of the circle.
        baseAngle_ += std::numbers::pi;
    }
    if (!scene || --netsLeft_ == 0) removeFromParent();
}
