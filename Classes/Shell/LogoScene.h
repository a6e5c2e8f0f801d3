#pragma once

#include "SharedClasses/Shell/LogoSceneBase.h"

/// This edition's logos.
class LogoScene : public LogoSceneBase {};
