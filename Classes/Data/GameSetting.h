#pragma once

#include "SharedClasses/Data/GameSettingBase.h"

/// This edition's balance. It is built on first use, once the screen's size is known, and lasts to the end.
class GameSetting : public GameSettingBase {
public:
    static GameSetting* sharedGameSetting();

    bool init();

private:
    GameSetting() { init(); }
};
