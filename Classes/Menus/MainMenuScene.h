#pragma once

#include "SharedClasses/Menus/MainMenuSceneBase.h"

/// This edition's home screen, which the game controller builds.
class MainMenuScene : public MainMenuSceneBase {};
