#pragma once

#include <string>

#include "libs/Orchelle/GXGameObject.h"

namespace engine {
class Sprite;
class SpriteBatch;
class SpriteFrame;
}  // namespace engine
class GXActorDef;
class GXScene;

/// Something that can let go of what it has loaded before it is destroyed.
class CleanResources {
public:
    virtual void cleanResources() = 0;

protected:
    ~CleanResources() = default;
};

/// A set of collision bits; the framework only stores it.
enum GXActorMask : int { kGXActorMaskNone = 0 };

/// A game object that a sprite shows and that belongs to one scene. BaseActorBase supplies the sprite and behaviour.
class GXActor : public GXGameObject, public CleanResources {
public:
    GXActor();
    ~GXActor() override;

    /// Does not store the name: each concrete actor calls setDef, because its pool is found by it.
    bool initWithDef(const std::string& defName) override { return true; }
    void gameObjectDidLoad() override;

    /// A bare actor cannot be moved; this raises an assertion.
    void setPosition(engine::Point position) override;
    void setRotation(float degrees) override {}
    using GXGameObject::getPosition;
    /// Where the sprite is now, which actions may have changed; the constant overload gives the last value seen.
    virtual engine::Point getPosition();

    virtual bool collideWith(GXActor* other) { return false; }
    void cleanResources() override;

    virtual engine::Sprite* getSprite() const = 0;

    virtual GXActorDef* getActorDef() const;
    virtual void setActorDef(GXActorDef* actorDef);
    virtual engine::SpriteBatch* getSpriteBN() const { return spriteBN_; }
    virtual void setSpriteBN(engine::SpriteBatch* batchNode) { spriteBN_ = batchNode; }
    virtual engine::SpriteFrame* getFrame() const;
    virtual void setFrame(engine::SpriteFrame* frame);
    virtual GXActorMask getMask() const { return mask_; }
    virtual void setMask(GXActorMask mask) { mask_ = mask; }
    /// The scene that the actor was last added to; null once that scene is gone.
    virtual GXScene* getScene() const { return sceneLink_ ? *sceneLink_ : nullptr; }
    virtual void setScene(GXScene* scene);
    virtual const std::string& getCurAnimation() const { return curAnimation_; }
    virtual void setCurAnimation(const std::string& name) { curAnimation_ = name; }
    virtual bool getIsMove() const { return isMove_; }
    virtual void setIsMove(bool moving) { isMove_ = moving; }
    /// Actors take no touches.
    virtual bool getIsTouchEnabled() const { return false; }
    virtual void setIsTouchEnabled(bool enabled) {}

private:
    engine::Ref<GXActorDef> actorDef_;
    engine::Ref<engine::SpriteFrame> frame_;
    engine::SpriteBatch* spriteBN_ = nullptr;
    GXActorMask mask_ = kGXActorMaskNone;
    std::shared_ptr<GXScene*> sceneLink_;
    std::string curAnimation_;
    bool isMove_ = false;
};
