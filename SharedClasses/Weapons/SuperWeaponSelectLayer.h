#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

class PlayerActorBase;

/// The strip on which the player picks the super weapon that the HUD's button brings in: the ray, the storm and three
/// locked slots. The score bar owns it; the choice lives on in the key-value store.
class SuperWeaponSelectLayer : public engine::Layer {
public:
    ~SuperWeaponSelectLayer() override;

    void initLayerWithSelectedWeapon();
    void weaponButtonClicked(engine::Node* sender);
    /// Points the mark at the storm without choosing it.
    void newWeaponNotifySetSelect();

    engine::Sprite* getSpriteMark() const { return mark_.get(); }
    PlayerActorBase* getCurPlayerActor() const { return player_.get(); }
    void setCurPlayerActor(PlayerActorBase* player);
    int getItemWidth() const { return itemWidth_; }
    const std::vector<engine::Ref<engine::MenuItem>>& getWeaponButtonBg() const { return slots_; }

private:
    engine::Point slotPosition(int slot) const;
    void addSlots();
    void addIcons();

    engine::Ref<engine::Sprite> mark_;
    engine::Ref<PlayerActorBase> player_;
    std::vector<engine::Ref<engine::MenuItem>> slots_;
    int itemWidth_ = 0;
};
