#pragma once

#include <string>

#include "libs/Orchelle/GXActor.h"
#include "libs/Orchelle/GXSprite.h"

/// An actor with an animated sprite: it plays actions, collides with other actors and leaves play when it is off the
/// screen. Its pool owns it; whoever takes it from the pool calls resetState and adds it to the scene.
class BaseActorBase : public GXActor {
public:
    ~BaseActorBase() override;

    virtual int getBaseActortype() { return 0; }
    /// Draws into the batch node of setSpriteBN. False when the animation cannot be loaded.
    virtual bool initWithkspriteName(const std::string& spriteName, const std::string& textureName,
                                     engine::Point position);

    /// Leaves play once the whole sprite is outside the visible rectangle. The code that drives the actor calls it.
    void update(float dt) override;
    /// Readies an actor that comes from its pool.
    virtual void resetState();
    virtual void updateInfo() {}
    /// Parks the actor off screen, stops it, and hands it from its scene back to its pool.
    virtual void removeSelfFromScene();
    void beginMove() { isAlive_ = true; }

    /// Shows the first picture of an action at once. Asking for the current action does not restart it.
    void playAction(int action);
    /// Plays an action from its start, even the current one.
    void restartAction(int action) {
        currentAction_ = -1;
        playAction(action);
    }
    int getCurrentAction() const { return currentAction_; }
    void setCurrentAction(int action) { currentAction_ = action; }

    using GXActor::collideWith;
    virtual bool collideWith(BaseActorBase* other);
    /// The index of the first box of the *other* actor that is hit; -1 for none or when either is out of play.
    int collideIndexWith(BaseActorBase* other);
    virtual bool handleCollide(BaseActorBase* other) { return true; }

    void setPosition(engine::Point position) override;
    using GXActor::getPosition;
    engine::Point getPosition() override;
    void setRotation(float degrees) override;
    engine::Sprite* getSprite() const override;

    virtual bool getIsPause() const { return isPause_; }
    /// Also freezes or resumes the animation.
    virtual void setIsPause(bool pause);
    virtual bool getIsAlive() const { return isAlive_; }
    virtual void setIsAlive(bool alive) { isAlive_ = alive; }
    virtual engine::Size getCollideSize() const { return collideSize_; }
    virtual void setCollideSize(engine::Size size) { collideSize_ = size; }
    virtual bool getIsShouldShooting() const { return isShouldShooting_; }
    virtual void setIsShouldShooting(bool shooting) { isShouldShooting_ = shooting; }
    virtual GXSprite* getKSprite() const { return kSprite_.get(); }
    virtual void setKSprite(GXSprite* sprite) { kSprite_ = sprite; }
    const SharedDictionary& getInfoDict() const { return infoDict_; }
    void setInfoDict(SharedDictionary info) { infoDict_ = std::move(info); }

protected:
    /// Makes the animated sprite and starts its first action in the batch node.
    bool startSprite(const std::string& spriteName, engine::SpriteBatch* batchNode);

private:
    bool isPause_ = false;
    bool isAlive_ = false;
    bool isShouldShooting_ = false;
    engine::Size collideSize_;
    engine::Ref<GXSprite> kSprite_;
    int currentAction_ = 0;
    SharedDictionary infoDict_;
};
