#pragma once

#include "SharedClasses/Shell/GameCtrlBase.h"

/// This edition's game controller.
class GameCtrl : public GameCtrlBase {};
