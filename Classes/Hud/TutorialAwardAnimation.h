#pragma once

#include "SharedClasses/Hud/TutorialAwardAnimationBase.h"

/// This edition's award animations.
class TutorialAwardAnimation : public TutorialAwardAnimationBase {};
