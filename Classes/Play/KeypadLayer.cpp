/*
 * Leaves the two-player game on the back key, but ignores the key while the game is paused or
 * before a scene has been set.
 */
#include "Classes/Play/KeypadLayer.h"

#include "Classes/Play/FightScene.h"

KeypadLayer* KeypadLayer::create() {
    auto* layer = engine::make<KeypadLayer>();
    layer->setKeypadEnabled(true);
    return layer;
}

void KeypadLayer::keyBackClicked() {
    if (scene_ && !scene_->getIsPause()) scene_->backToMenu();
}
