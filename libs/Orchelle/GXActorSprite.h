#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"

/// A sprite that stands for an actor and can be touched: it is selected while a finger that began on it is down.
class GXActorSprite : public engine::Sprite, public engine::TouchReceiver {
public:
    /// Null when the picture or frame is not there.
    static GXActorSprite* create(const std::string& file);
    static GXActorSprite* createWithSpriteFrame(engine::SpriteFrame* frame);

    engine::Object* getActor() const { return actor_; }
    void setActor(engine::Object* actor) { actor_ = actor; }
    bool getIsTouchEnabled() const { return isTouchEnabled_; }
    void setIsTouchEnabled(bool enabled);
    bool getIsSelected() const { return isSelected_; }
    void setIsSelected(bool selected) { isSelected_ = selected; }

    void drawBoundingBox() const;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchMoved(const engine::Touch& touch) override { isSelected_ = true; }
    void ccTouchEnded(const engine::Touch& touch) override { isSelected_ = false; }

private:
    void listenToTouches(bool listen);

    engine::Ref<engine::Object> actor_;
    bool isTouchEnabled_ = false;
    bool isSelected_ = false;
};
