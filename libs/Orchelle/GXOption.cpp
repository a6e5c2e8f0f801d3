/*
 * Passes option changes straight on to the audio engine or the shared touch control while keeping
 * its own copy of each value for the run. The shared object is built on first use, and a purge
 * makes the next use start again from the defaults.
 */
#include "libs/Orchelle/GXOption.h"

#include "Classes/Data/GamePreference.h"
#include "engine/audio/Audio.h"
#include "libs/Orchelle/GXControl.h"

namespace {

engine::Ref<GXOption> theOption;

void applyPlayersMusicVolume() {
    engine::Audio::shared().setBackgroundMusicVolume(GamePreference::sharedPreference()->getmusicVolume());
}

}  // namespace

GXOption* GXOption::sharedOption() {
    if (!theOption) theOption = engine::makeRef<GXOption>();
    return theOption;
}

void GXOption::purgeSharedOption() {
    theOption.reset();
}

void GXOption::setControlType(int type) {
    controlType_ = type;
    GXControl::setSharedControl(type);
}

void GXOption::setBgmOn(bool on) {
    bgmOn_ = on;
    applyPlayersMusicVolume();
}

void GXOption::setBgmvolum(float volume) {
    bgmVolume_ = volume;
    applyPlayersMusicVolume();
}

void GXOption::setEffectOn(bool on) {
    effectOn_ = on;
    // Off sends 0 but leaves effectVolume_ alone, so turning effects on again brings back the last
    // volume set.
    engine::Audio::shared().setEffectsVolume(on ? effectVolume_ : 0);
}

void GXOption::setEffectVolume(float volume) {
    effectVolume_ = volume;
    engine::Audio::shared().setEffectsVolume(volume);
}
