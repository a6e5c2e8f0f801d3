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
    using Slots = std::vector<engine::Ref<engine::MenuItem>>;

    ~SuperWeaponSelectLayer() override;

    void initLayerWithSelectedWeapon();
    void weaponButtonClicked(engine::Node* sender);
    /// Points the mark at the storm without choosing it.
    void newWeaponNotifySetSelect();

    engine::Sprite* getSpriteMark() const { return mark_.get(); }
    void setSpriteMark(engine::Sprite* mark) { mark_ = mark; }
    PlayerActorBase* getCurPlayerActor() const { return player_.get(); }
    void setCurPlayerActor(PlayerActorBase* player);
    int getItemWidth() const { return itemWidth_; }
    void setItemWidth(int width) { itemWidth_ = width; }
    const Slots& getWeaponButtonBg() const { return slots_; }
    void setWeaponButtonBg(Slots slots) { slots_ = std::move(slots); }

private:
    engine::Point slotPosition(int slot) const;
    void addSlots();
    void addIcons();

    engine::Ref<engine::Sprite> mark_;
    engine::Ref<PlayerActorBase> player_;
    Slots slots_;
    int itemWidth_ = 0;
};
