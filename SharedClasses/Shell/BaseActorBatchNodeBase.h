#pragma once

#include "SharedClasses/Shell/BaseActorBase.h"

/// An actor drawn by the current scene's batch node for its texture, so it can only be built while a scene is current.
class BaseActorBatchNodeBase : public BaseActorBase {
public:
    BaseActorBatchNodeBase();
    ~BaseActorBatchNodeBase() override;

    virtual bool init() { return true; }
    /// False, and the actor has no sprite, without a current scene or when the texture or animation cannot be loaded.
    bool initWithkspriteName(const std::string& spriteName, const std::string& textureName,
                             engine::Point position) override;

    virtual GXScene* getCurrentGameScene();

    engine::Sprite* getSprite() const override;
    virtual void setSprite(engine::Sprite* sprite);
    virtual engine::SpriteBatch* getParentBatchNode() const;
    /// Moves the animated sprite to another batch node.
    virtual void setParentBatchNode(engine::SpriteBatch* node);

private:
    engine::Ref<engine::Sprite> sprite_;
    engine::Ref<engine::SpriteBatch> parentBatchNode_;
};
