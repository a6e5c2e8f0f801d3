/*
 * Carries an actor from its building through play and back to its pool. initWithkspriteName makes
 * the animated sprite, resetState readies a reused actor, update notices when it has left the
 * screen, and removeSelfFromScene ends its turn. Being alive gates update and the collision tests,
 * so a parked actor takes part in neither. The place is kept in both the actor and its sprite, and
 * the sprite's is the one that counts.
 */
#include "SharedClasses/Shell/BaseActorBase.h"

#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "engine/Engine.h"
#include "libs/Orchelle/GXScene.h"

using namespace engine;

namespace {

constexpr Point kParkingPlace{-100, -100};

}  // namespace

BaseActorBase::~BaseActorBase() {
    // The sprite may outlive the actor by a frame, and its stop handler points back here.
    if (kSprite_) kSprite_->setUpdatebySelf(false);
}

bool BaseActorBase::startSprite(const std::string& spriteName, SpriteBatch* batchNode) {
    currentAction_ = 0;
    setKSprite(GXSprite::create(spriteName));
    if (!kSprite_) return false;
    kSprite_->setSpriteBN(batchNode);
    kSprite_->setAction(0);
    kSprite_->setUpdatebySelf(true);
    return true;
}

bool BaseActorBase::initWithkspriteName(const std::string& spriteName, const std::string& textureName, Point position) {
    if (!startSprite(spriteName, getSpriteBN())) return false;
    kSprite_->setIsEnabled(getIsEnabled());
    isAlive_ = true;
    isPause_ = false;
    setPosition(position);
    return true;
}

void BaseActorBase::update(float dt) {
    if (!isAlive_ || !kSprite_) return;
    const Rect screen = visibleRect();
    const Size margin = kSprite_->getSize();
    // The visible rectangle grows by half a sprite on each side: with a screen from 0 to 480 and a
    // sprite 40 wide, x may run from -20 to 500.
    const Rect inPlay(screen.origin - margin.center(),
                      {screen.size.width + margin.width, screen.size.height + margin.height});
    if (!inPlay.contains(getPosition())) removeSelfFromScene();
}

// The position is left alone, so a reused actor still stands at the parking place and must be
// placed before its next update, which could otherwise remove it again.
void BaseActorBase::resetState() {
    isPause_ = false;
    isAlive_ = true;
    isShouldShooting_ = true;
    if (!kSprite_) return;
    kSprite_->setUpdatebySelf(true);
    kSprite_->resetState();
    playAction(0);
}

void BaseActorBase::removeSelfFromScene() {
    // Once the pools are gone the scene may be the last owner, and the caller still uses the actor.
    retain();
    autorelease();

    isAlive_ = false;
    isShouldShooting_ = false;
    setPosition(kParkingPlace);
    if (Sprite* sprite = getSprite()) sprite->stopAllActions();
    if (kSprite_) kSprite_->setUpdatebySelf(false);
    if (GXScene* scene = getScene()) scene->removeActor(this);
    // After cleanAllRes there is no pool to find, and this does nothing.
    ActorFactoryBase::returnActor(this);
}

void BaseActorBase::playAction(int action) {
    // restartAction passes this test by setting the current action to -1 first.
    if (action == currentAction_ || !kSprite_) return;
    currentAction_ = action;
    kSprite_->setAction(action);
    kSprite_->resetFrame();
}

void BaseActorBase::setIsPause(bool pause) {
    if (kSprite_) kSprite_->setUpdatebySelf(!pause);
    isPause_ = pause;
}

bool BaseActorBase::collideWith(BaseActorBase* other) {
    return collideIndexWith(other) >= 0;
}

int BaseActorBase::collideIndexWith(BaseActorBase* other) {
    if (!isAlive_ || !kSprite_ || !other || !other->getIsAlive()) return -1;
    return kSprite_->collideIndexWith(other->getKSprite());
}

void BaseActorBase::setPosition(Point position) {
    if (kSprite_) kSprite_->setPosition(position);
    GXGameObject::setPosition(position);
}

Point BaseActorBase::getPosition() {
    // Actions move the sprite without telling the actor, so its place is copied back first.
    if (kSprite_) GXGameObject::setPosition(kSprite_->getPosition());
    return GXGameObject::getPosition();
}

void BaseActorBase::setRotation(float degrees) {
    GXGameObject::setRotation(degrees);
    if (kSprite_) kSprite_->setRotation(degrees);
}

Sprite* BaseActorBase::getSprite() const {
    return kSprite_ ? kSprite_->getSprite() : nullptr;
}
