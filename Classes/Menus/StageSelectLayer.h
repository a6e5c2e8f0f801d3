#pragma once

#include "SharedClasses/Menus/HelpStageSelLayerBase.h"
#include "SharedClasses/Menus/StageSelectLayerBase.h"
#include "SharedClasses/Menus/UnLockStageLayerBase.h"

/// This edition's stage selection, with its cards and its unlock popup.
class StageSelectLayer : public StageSelectLayerBase {};
class HelpStageSelLayer : public HelpStageSelLayerBase {};
class UnLockStageLayer : public UnLockStageLayerBase {};

/// Takes the answer to an alert that invites the player to another stage: a yes leaves the play scene.
class bEnterStage : public StageSelectLayerBase {
public:
    void clickedButtonAtIndex(int index) override;
};
