#pragma once

#include "engine/core/Object.h"

/// The framework's own options. Scenes record their control type here; the player's options are GamePreference.
class GXOption : public engine::Object {
public:
    static GXOption* sharedOption();
    static void purgeSharedOption();

    /// Also makes the shared control one of that type.
    void setControlType(int type);
    int getControlType() const { return controlType_; }

    /// Both music setters apply the volume of the player's options, not the value stored here.
    void setBgmOn(bool on);
    void setBgmvolum(float volume);
    void setEffectOn(bool on);
    void setEffectVolume(float volume);

    /// The framework's options last for one run.
    void save() {}

private:
    bool bgmOn_ = false;
    bool effectOn_ = false;
    float bgmVolume_ = 0;
    float effectVolume_ = 0;
    int controlType_ = 0;
};
