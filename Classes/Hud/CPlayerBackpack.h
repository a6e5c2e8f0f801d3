#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class AtlasLabel;
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

class CSpriteAnimationLayer;

/// The item buttons on the score bar: gems, laser charges and special shells, each with its count.
/// The UI manager makes it after the score bar, whose layout gives it its places.
class CPlayerBackpack : public engine::Layer {
public:
    /// The backpack of the current play scene, or null.
    static CPlayerBackpack* current();

    bool init() override;

    void SetGemNum(int count);
    /// Without a charge the button gives way to a picture that points to the shop.
    void SetLaserNum(int count);
    /// Rebuilds the shell button for the selected shell and its count.
    void changeSwitchButton();

    /// The gem button: opens the shop on its props page.
    void triggerTip(engine::Node* sender);
    /// The laser button: spends a charge on the super weapon.
    void triggerLaser(engine::Node* sender);
    void triggerLaserSchedule(float dt) {}

    void removeGemTip();
    void GemTipclose();

private:
    void initGemButton();
    void initLaserButton();
    void initWeaponSwitchButton();

    engine::Node* gemTip_ = nullptr;
    engine::MenuItem* gemItem_ = nullptr;
    engine::AtlasLabel* gemLabel_ = nullptr;
    engine::MenuItem* laserItem_ = nullptr;
    engine::AtlasLabel* laserLabel_ = nullptr;
    engine::Sprite* laserBuySprite_ = nullptr;
    engine::Menu* switchMenu_ = nullptr;
    engine::AtlasLabel* switchCountLabel_ = nullptr;
    engine::Sprite* switchPlainSprite_ = nullptr;
    CSpriteAnimationLayer* switchGlow_ = nullptr;
};
