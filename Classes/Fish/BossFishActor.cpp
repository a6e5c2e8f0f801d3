/*
 * Runs the boss's glow and its pay for each hit. Every reset creates a new glow, and every frame
 * in which the boss is alive moves it after the fish has moved, so it does not lag behind.
 * `dropCoins` works out one sum and uses it for the number shown, the coins thrown and the credit,
 * which keeps the three in step.
 */
#include "Classes/Fish/BossFishActor.h"

#include "SharedClasses/Fish/ScoreNumber.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "engine/Engine.h"
#include "libs/Orchelle/GXScene.h"

using namespace engine;

BossFishActor::BossFishActor() : FishKindActor({"BossFish", "BossFish.png", 0, _FishType::Large, kFishActorTypeBoss}) {}

BossFishActor::~BossFishActor() = default;

void BossFishActor::setParticle(Particles* particle) {
    particle_ = particle;
}

void BossFishActor::resetState() {
    beProtected_ = false;
    FishKindActor::resetState();
    particle_ = Particles::create("lizi_BossFish.plist");
    addParticlesEx(particle_);
    updateParticle();
}

void BossFishActor::update(float dt) {
    FishKindActor::update(dt);
    if (getIsAlive()) updateParticle();
}

void BossFishActor::updateParticle() {
    if (!particle_) return;
    const float rotation = getKSprite()->getCurRotation();
    // Subtracting half a turn from the heading puts the glow behind the fish: at rotation 0 it
    // sits to the left.
    particle_->setPosition(getPosition() + Point::fromAngle(rotation - kPi) * referenceDistance(0));
    particle_->setRotation(toDegrees(kPi / 2 - rotation));
}

void BossFishActor::dropCoins(int cannonLevel) {
    // Whole-number division with a floor of one coin: level 3 at odds of 5 pays 7, and level 1 at
    // odds of 1 pays 1 instead of 0.
    const int coins = std::max(cannonLevel * sceneOdds() / 2, 1);
    showScoreNum(coins);
    launchCoin(getPosition(), coins);
    credit(coins, false);
    playEffect("bgm_coin_01.ogg");
}

void BossFishActor::showScoreNum(int coins) {
    if (getScene()) ScoreNum(coins, getPosition(), getActorType(), *getScene()->getScene());
}
