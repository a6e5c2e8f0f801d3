#pragma once

#include "engine/scene/Sprite.h"
#include "extern/CCBReader/CObject.h"

namespace engine {
class Action;
}  // namespace engine

/// A sprite whose children fade with it.
class IntegralSprite : public engine::Sprite {
public:
    static IntegralSprite* create(const std::string& file);

    void setOpacity(std::uint8_t opacity) override;
};

/// The top layer of the play scene, across which the banner of each new wave slides. The UI manager owns it.
class GameSceneTipLayer : public CObject {
public:
    bool init() override;

    /// 1 announces the fish season, anything else an ordinary wave.
    void showFishSessionTip(int kind);
    void hideFishSessionTip();

    /// Points the player to the user centre. Nothing in this edition asks for it.
    void showUserCenterRegisterTip();
    void showUserCenterRegisterTipWithDelay(float seconds) {}
    void playUserCenterTip();
    bool getCanShowUserCenterTip() const { return canShowUserCenterTip_; }
    void initView() {}

private:
    engine::Action showAction(float bannerWidth);
    engine::Action hideAction();
    engine::Action fingerAction();
    engine::Action focusAction();
    void removeTip(engine::Node* banner) { removeChild(banner); }
    void removeSprite(engine::Node* hint) { removeChild(hint); }
    void updateShowUserCenterTipFlag();
    void setCanShowUserCenterTip(float dt) { canShowUserCenterTip_ = true; }

    engine::Ref<IntegralSprite> sessionTip_;
    bool canShowUserCenterTip_ = false;
};
