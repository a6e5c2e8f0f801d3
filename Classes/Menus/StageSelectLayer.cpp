/*
 * On a yes, which is button 1, sends the player's current scene back, if it is a play scene.
 */
#include "Classes/Menus/StageSelectLayer.h"

#include "Classes/Player/PlayerActor.h"
#include "SharedClasses/Play/GameSceneBase.h"

void bEnterStage::clickedButtonAtIndex(int index) {
    constexpr int kYesButton = 1;
    auto* scene = dynamic_cast<GameSceneBase*>(PlayerActor::sharedActor()->getScene());
    if (index == kYesButton && scene) scene->backToSelect();
}
