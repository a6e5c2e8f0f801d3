#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

/// A board on two ropes that drops in over a dimmed screen when the layer enters the scene, and flies off and removes
/// the layer when its close button is pressed. It swallows every touch once a subclass has enabled touch.
class BaseBoardLayer : public engine::LayerColor {
public:
    BaseBoardLayer();

    virtual void show();
    /// The close button's handler; ignored until the board has landed.
    virtual void hide(engine::Object* sender = nullptr);
    virtual void removeSelf();
    void activate() { active_ = true; }

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const engine::Touch& touch) override { return true; }

protected:
    engine::Sprite* board_ = nullptr;
    /// Holds the board and is what moves; its origin is the board's centre.
    engine::LayerColor* container_ = nullptr;
    engine::MenuItem* closeItem_ = nullptr;
    bool active_ = false;

private:
    void initView();
};
