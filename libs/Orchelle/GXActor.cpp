/*
 * Keeps an actor's links to its definition, frame and scene, while the sprite from getSprite holds
 * the live position. Rotation goes from the object to the sprite once, on load; position comes
 * back from the sprite whenever it is asked for.
 */
#include "libs/Orchelle/GXActor.h"

#include "engine/Engine.h"
#include "libs/Orchelle/GXActorDef.h"
#include "libs/Orchelle/GXScene.h"

GXActor::GXActor() = default;

GXActor::~GXActor() {
    GXActor::cleanResources();
}

void GXActor::gameObjectDidLoad() {
    GXGameObject::gameObjectDidLoad();
    for (const auto& child : getChildren()) {
        child->gameObjectDidLoad();
    }
    // The stored rotation reaches the sprite here because setRotation does nothing on an actor.
    if (engine::Sprite* sprite = getSprite()) sprite->setRotation(getRotation());
}

void GXActor::setPosition(engine::Point position) {
    ENGINE_ASSERT(false);
}

engine::Point GXActor::getPosition() {
    // Copies the sprite's position into the base field, which the constant overload reads. The
    // qualified call gets past this class's asserting setPosition.
    if (const engine::Sprite* sprite = getSprite()) GXGameObject::setPosition(sprite->getPosition());
    return GXGameObject::getPosition();
}

void GXActor::cleanResources() {
    frame_ = nullptr;
    actorDef_ = nullptr;
}

GXActorDef* GXActor::getActorDef() const {
    return actorDef_;
}

void GXActor::setActorDef(GXActorDef* actorDef) {
    actorDef_ = actorDef;
}

engine::SpriteFrame* GXActor::getFrame() const {
    return frame_;
}

void GXActor::setFrame(engine::SpriteFrame* frame) {
    frame_ = frame;
}

void GXActor::setScene(GXScene* scene) {
    // Holds the scene's shared link and not the scene, so an actor does not keep its scene alive.
    sceneLink_ = scene ? scene->getLink() : nullptr;
}
