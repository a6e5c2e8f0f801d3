#pragma once

#include "engine/scene/Layer.h"

class FightScene;

/// Gives the two-player game its back key, which leaves for the start menu. The fight scene's root owns it.
class KeypadLayer : public engine::Layer {
public:
    static KeypadLayer* create();

    void keyBackClicked() override;

    FightScene* getFightScene() const { return scene_; }
    void setFightScene(FightScene* scene) { scene_ = scene; }

private:
    FightScene* scene_ = nullptr;
};
