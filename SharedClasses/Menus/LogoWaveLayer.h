#pragma once

#include "engine/scene/Layer.h"

/// The game's title over the start menu, which owns it, and an empty layer for whatever moves with the title.
class LogoWaveLayer : public engine::Layer {
public:
    bool init() override;
    /// Hands the move layer to the start menu.
    void addMenuMail(engine::Node* parent);

    engine::Layer* getMoveLayer() const { return moveLayer_; }
    void setMoveLayer(engine::Layer* layer) { moveLayer_ = layer; }

private:
    engine::Ref<engine::Layer> moveLayer_;
};
