#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class GXSprite;

/// The stage's sea floor, which also starts the stage's music. The play scene's UI manager owns it. It knows how to
/// animate the small creatures of the sea floor, but this edition places none.
class GameBackgroundLayerBase : public engine::Layer {
public:
    ~GameBackgroundLayerBase() override;

    bool initWith(int stage);
    void initBackground();
    void initBackground(int stage);
    static void playMusic(int stage);
    /// Drops the textures that nothing uses on the way out.
    void removeFromParentAndCleanup(bool cleanup);

    /// The stage that is shown.
    int getBgIdx() const { return stage_; }
    void setBgIdx(int stage) { stage_ = stage; }
    GXSprite* getSpsprite() const { return sprite_.get(); }
    void setSpsprite(GXSprite* sprite);

    void addSpriteX(const std::string& animationFile, const std::string& texture, engine::Point position,
                    float rotation, float scale);
    static void removeEffect(engine::Node* effect) { effect->removeFromParent(); }
    void shakeScreen() {}

    void initNPC(int) {}
    virtual void initNPCLevel1() {}
    virtual void initNPCLevel2() {}
    virtual void initNPCLevel3() {}
    virtual void initNPCLevel4() {}

protected:
    // Creatures that move for ever: shell, starfish, hermit crab, lobster, sea horse and crab.
    static engine::Sprite* haibeiAni();
    static engine::Sprite* haixingAni();
    static engine::Sprite* jijuxieAni();
    static engine::Sprite* longxiaAni();
    static engine::Sprite* haimaAni();
    static engine::Sprite* pangxieAni();

private:
    void addPicture(const std::string& name, engine::Point anchor, engine::Point position);

    engine::Ref<GXSprite> sprite_;
    int stage_ = 0;
};
