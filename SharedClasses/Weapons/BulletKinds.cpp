/*
 * Gives the special bullets their art and their own rules for moving, hitting and ending. The ray
 * stands still and ends with its animation, the storm's bolt ends on a timer after exploding, the
 * harpoon flies without a range, and the whirlpool lives by a clock. They all leave through
 * BulletActor::removeSelfFromScene, so shell effects, trail and consumption are dealt with there.
 * Overrides do their own work before that call, while the bullet is still alive.
 */
#include "SharedClasses/Weapons/BulletKinds.h"

#include "SharedClasses/Fish/StarfishBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

bool BulletActor10::initWithDef(const std::string& name) {
    return initBullet(name, "bullet10", "bullet10.png", kWeaponCannon10, 1);
}

bool FirecrackerBulletActor::initWithDef(const std::string& name) {
    return initBullet(name, "firecracker", "firecracker.png", kWeaponLastCannon, 1);
}

// ---- The ray's beam

bool RayBulletActor::initWithDef(const std::string& name) {
    return initBullet(name, "Item-chaojiwuqi", "Item-chaojiwuqi.png", kWeaponRay, kBeamAction);
}

void RayBulletActor::playOnce(int action) {
    restartAction(action);
    // The beam's update does nothing, so this callback is what takes it out of play.
    getKSprite()->setActionDidStopSelector([this] { removeSelfFromScene(); });
}

void RayBulletActor::removeSelfFromScene() {
    // A beam weighs twice its level in the return ratio.
    if (getIsAlive()) countConsumption();
    // The base class counts the level for the second time: a level of 12 would add 24. The check
    // above must come first, since the bullet is no longer alive after this call.
    BulletActor::removeSelfFromScene();
}

// ---- The storm's bolt

bool LevinStormBulletActor::initWithDef(const std::string& name) {
    if (!initBullet(name, "weapon_lightning_effect3_12", "weapon_lightning_effect3_12.png", kWeaponStorm, 0)) {
        return false;
    }
    // The bolt stays unseen until resetState shows it for a shot.
    hideLightingBullet();
    return true;
}

void LevinStormBulletActor::resetState() {
    BulletActor::resetState();
    exploded_ = false;
    getSprite()->setVisible(true);
}

// Hides just the picture. The actor stays in play, which the explosion needs to go on catching
// fish.
void LevinStormBulletActor::hideLightingBullet() {
    getSprite()->setVisible(false);
}

void LevinStormBulletActor::update(float dt) {
    constexpr float kMargin = 10;
    if (!getIsAlive() || exploded_) return;

    const Rect screen = visibleRect();
    // The field reaches 10 points past the screen on each side, so a width of 480 becomes 500.
    const Rect field{screen.minX() - kMargin, screen.minY() - kMargin, screen.size.width + 2 * kMargin,
                     screen.size.height + 2 * kMargin};
    const Point here = getPosition();
    const Point next = here + getMoveDirection() * (dt * getSpeed());
    travelled_ += dt * getSpeed();
    // The bolt has arrived when the next step would take it farther from the target. With the
    // target 10 points ahead, a step of 30 would end 20 beyond it, so it explodes here; a step of
    // 15 would end 5 beyond, so it still moves.
    if (!field.contains(here) || next.distanceTo(getTargetPosition()) > here.distanceTo(getTargetPosition())) {
        explodeEffect();
    } else {
        advance(dt);
    }
}

void LevinStormBulletActor::explodeEffect() {
    constexpr float kExplosionTime = 2;
    constexpr unsigned kOneMinusSourceColour = 0x301;
    if (exploded_ || !getIsAlive()) return;

    // Set before the rest so that later hits, which call this again through collisionEvent, return
    // at the guard and do not restart the timer or the sound.
    exploded_ = true;
    dropParticle();
    hideLightingBullet();
    // The timer starts before the art is made. If a picture is missing, the early return below
    // still leaves a bolt that catches fish and ends after two seconds.
    scheduleOnce(&LevinStormBulletActor::explosionEnded, kExplosionTime);
    if (GameSceneBase* scene = GameSceneBase::current()) scene->startCameraAnimation();
    explosionSound_ = Audio::shared().playEffect("LevinStorm_explode_sound.ogg");

    explosionNode_ = SpriteBatch::create(CCResource::getName("Levin_explosion.png"));
    explosion_ = GXSprite::create("Levin_explosion");
    if (!explosionNode_ || !explosion_ || !getScene()) return;
    explosionNode_->setBlend({Blend::kOne, kOneMinusSourceColour});
    getScene()->getActorLayer()->addChild(explosionNode_, getZOrder() + 1, getZOrder() + 1);
    explosion_->setSpriteBN(explosionNode_);
    explosion_->setPosition(getPosition());
    explosion_->setAction(0);
    explosion_->setUpdatebySelf(true);
}

// Until the explosion nothing collides, which is how the bolt passes over fish. Afterwards the
// distance between centres decides, not the sprites' shapes, and starfish are spared.
bool LevinStormBulletActor::collideWith(BaseActorBase* other) {
    constexpr PerResolution<float> kRadius{100, 170, 200, 100, 200};
    return exploded_ && getIsAlive() && other->getIsAlive() &&
           other->getPosition().distanceTo(getPosition()) < kRadius.get() && !dynamic_cast<StarfishBase*>(other);
}

void LevinStormBulletActor::removeSelfFromScene() {
    if (!getIsAlive()) return;
    // Bullets are reused, so a timer left running could end the next shot of this same object.
    unscheduleAll();
    if (explosion_) explosion_->setUpdatebySelf(false);
    if (explosionNode_) explosionNode_->removeFromParent();
    explosion_.reset();
    explosionNode_.reset();
    getSprite()->setVisible(true);
    BulletActor::removeSelfFromScene();
}

// ---- The harpoon

bool HarpoonBulletActor::initWithDef(const std::string& name) {
    return initBullet(name, "weapon_harpoon", "weapon_harpoon.png", kWeaponFirstCannon, 0);
}

// travelled_ is left alone, so the range never ends the flight and no net opens for it.
void HarpoonBulletActor::update(float dt) {
    if (getIsAlive()) flyOrLeave(dt);
}

// Like the beam, a harpoon counts its level twice, once here and once in the base class.
void HarpoonBulletActor::removeSelfFromScene() {
    if (getIsAlive()) countConsumption();
    BulletActor::removeSelfFromScene();
}

// ---- The whirlpool

namespace {

enum WhirlpoolAction { kWhirlpoolOpens = 0, kWhirlpoolSpins = 1, kWhirlpoolCloses = 2 };

}  // namespace

bool SwirlBulletActor::initWithDef(const std::string& name) {
    if (!initBullet(name, "xuanwo-hd", "xuanwo.png", kWeaponWhirlpool, kWhirlpoolOpens)) return false;
    getSprite()->setScale(1.5f);
    // Set once for the object's life; resetState restarts the opening animation and relies on this
    // callback still being there.
    getKSprite()->setActionDidStopSelector([this] { actionEnded(); });
    return true;
}

void SwirlBulletActor::resetState() {
    BulletActor::resetState();
    restartAction(kWhirlpoolOpens);
    liveTime_ = 0;
    stopped_ = false;
    finished_ = false;
}

// The way to the target replaces the range from the table, so position and target must be set
// before this call.
void SwirlBulletActor::updateInfo() {
    BulletActor::updateInfo();
    distance_ = getPosition().distanceTo(getTargetPosition());
}

void SwirlBulletActor::update(float dt) {
    constexpr float kMaxLiveTime = 5;
    if (!getBeLive() || finished_) return;
    liveTime_ += dt;
    travelled_ += dt * getSpeed();
    // The clock is tested first, so a whirlpool closes after five seconds even if it is still
    // drifting. With 300 points to go at speed 100 it drifts for about three seconds and spins in
    // place for the other two.
    if (liveTime_ > kMaxLiveTime) {
        finished_ = true;
        playAction(kWhirlpoolCloses);
    } else if (travelled_ > distance_) {
        stopped_ = true;
    } else if (!stopped_) {
        advance(dt);
    }
}

bool SwirlBulletActor::collideWith(BaseActorBase* other) {
    // Distance plays no part: a live whirlpool reaches live actors wherever they are.
    return getBeLive() && other->getIsAlive();
}

// Opening leads to spinning and closing leads to removal. The end of a spin changes nothing,
// because the clock in update decides when to close.
void SwirlBulletActor::actionEnded() {
    if (getCurrentAction() == kWhirlpoolOpens) {
        playAction(kWhirlpoolSpins);
    } else if (getCurrentAction() == kWhirlpoolCloses) {
        removeSelfFromScene();
    }
}

bool XuliActor::initWithDef(const std::string& name) {
    setDef(name);
    return initWithkspriteName("xuli", "SmallItem.png");
}
