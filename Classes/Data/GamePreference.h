#pragma once

#include "SharedClasses/Data/GamePreferenceBase.h"

/// This edition's options. They are loaded on first use and last until the shutdown calls `end`.
class GamePreference : public GamePreferenceBase {
public:
    static GamePreference* sharedPreference();
    static void end();
};
