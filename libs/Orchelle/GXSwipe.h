#pragma once

#include "engine/input/Input.h"
#include "libs/Orchelle/GXControl.h"

/// The multi-touch control: while enabled, it reports the touches that nothing swallowed to its delegate.
class GXSwipe : public GXControl, public engine::TouchReceiver {
public:
    void setEnable(bool enabled) override;

    void ccTouchesBegan(const engine::Touches& touches) override;
    void ccTouchesMoved(const engine::Touches& touches) override;
    void ccTouchesEnded(const engine::Touches& touches) override;
    void ccTouchesCancelled(const engine::Touches& touches) override { ccTouchesEnded(touches); }
};
