/*
 * Builds an actor's sprite inside the current scene's batch node for its texture. The node is
 * found first, then the old sprite is taken out and a new one is made in that node. sprite_
 * repeats the engine sprite that the animated sprite holds, so both the init and a change of node
 * have to read it again.
 */
#include "SharedClasses/Shell/BaseActorBatchNodeBase.h"

#include "engine/Engine.h"
#include "libs/Orchelle/GXGameController.h"
#include "libs/Orchelle/GXScene.h"

using namespace engine;

namespace {

constexpr int kBatchNodeZ = 1;

}  // namespace

BaseActorBatchNodeBase::BaseActorBatchNodeBase() = default;
BaseActorBatchNodeBase::~BaseActorBatchNodeBase() = default;

bool BaseActorBatchNodeBase::initWithkspriteName(const std::string& spriteName, const std::string& textureName,
                                                 Point position) {
    GXScene* scene = getCurrentGameScene();
    if (!scene) {
        logError("the actor %s cannot be built while no scene is current", spriteName.c_str());
        return false;
    }
    setParentBatchNode(scene->getBatchNodeForKey(textureName, true, kBatchNodeZ));
    if (!parentBatchNode_) return false;

    // An actor that is initialised again must not leave its old picture behind.
    if (sprite_) sprite_->removeFromParent();
    // If startSprite fails, getSprite then answers null and not the removed picture.
    setSprite(nullptr);
    if (!startSprite(spriteName, parentBatchNode_)) return false;
    setSprite(getKSprite()->getSprite());
    setIsAlive(true);
    setIsPause(false);
    setPosition(position);
    return true;
}

GXScene* BaseActorBatchNodeBase::getCurrentGameScene() {
    return GXGameController::currentScene();
}

Sprite* BaseActorBatchNodeBase::getSprite() const {
    return sprite_;
}

void BaseActorBatchNodeBase::setSprite(Sprite* sprite) {
    sprite_ = sprite;
}

SpriteBatch* BaseActorBatchNodeBase::getParentBatchNode() const {
    return parentBatchNode_;
}

void BaseActorBatchNodeBase::setParentBatchNode(SpriteBatch* node) {
    if (node == parentBatchNode_) return;
    parentBatchNode_ = node;
    // Before the first startSprite there is nothing to move; the node is just kept for it.
    if (!getKSprite()) return;
    getKSprite()->setSpriteBN(node);
    setSprite(getKSprite()->getSprite());
}
