/*
 * Mirrors the player's options between fields, the key-value store and the platform's player.
 * loadSoftPref fills the fields and updateSoftPref writes them all back, so loading has to come
 * first or the initial field values would overwrite what was saved. Some setters store and commit
 * their own value, while others change only the field, or the field and the platform.
 */
#include "SharedClasses/Data/GamePreferenceBase.h"

#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "bridge/MusicPlayer.h"
#include "bridge/Store.h"

using Platform = wrapper::GamePreferenceBase_wrapper;

namespace {

constexpr char kUseAccelerKey[] = "useAcceler";
constexpr char kHaveSaveDataKey[] = "haveSaveData";
constexpr char kRateKey[] = "rate";
constexpr char kStartupCountKey[] = "startupCount";
constexpr char kPlayMusicKey[] = "playMusic";
constexpr char kPlayEffectKey[] = "playEffect";
constexpr char kCloseLocalPushKey[] = "colseLocalPush";  // Existing stores spell it this way.
constexpr char kMusicPlayTypeKey[] = "currentMusicPlayType";
constexpr char kDefaultsWrittenKey[] = "GameInitData";

}  // namespace

bool GamePreferenceBase::init() {
    loadSoftPref();
    return true;
}

// The fallbacks here decide what a new installation gets, not the field initialisers:
// closeLocalPush_ starts as true but becomes false when its key is absent.
void GamePreferenceBase::loadSoftPref() {
    useAcceler_ = wrapper::getBooleanForKey(kUseAccelerKey, false);
    playMusic_ = wrapper::getBooleanForKey(kPlayMusicKey, true);
    playEffect_ = wrapper::getBooleanForKey(kPlayEffectKey, true);
    haveSaveData_ = wrapper::getBooleanForKey(kHaveSaveDataKey, false);
    startupCount_ = loadTotal(kStartupCountKey);
    rate_ = wrapper::getBooleanForKey(kRateKey, true);
    closeLocalPush_ = wrapper::getBooleanForKey(kCloseLocalPushKey, false);
    currentMusicPlayType_ = wrapper::getIntegerForKey(kMusicPlayTypeKey, 0);
    effectVolume_ = wrapper::getFloatForKey(kKeyEffectVolume, 1);
    musicVolume_ = wrapper::getFloatForKey(kKeyMusicVolume, 1);
}

void GamePreferenceBase::updateSoftPref() const {
    wrapper::setBooleanForKey(kUseAccelerKey, useAcceler_);
    wrapper::setBooleanForKey(kPlayMusicKey, playMusic_);
    wrapper::setBooleanForKey(kPlayEffectKey, playEffect_);
    wrapper::setIntegerForKey(kStartupCountKey, startupCount_);
    wrapper::setBooleanForKey(kRateKey, rate_);
    wrapper::setBooleanForKey(kCloseLocalPushKey, closeLocalPush_);
    wrapper::setBooleanForKey(kHaveSaveDataKey, haveSaveData_);
    // The class has no setter for this value, so after a load this writes back what was read.
    wrapper::setIntegerForKey(kMusicPlayTypeKey, currentMusicPlayType_);
    wrapper::setFloatForKey(kKeyEffectVolume, effectVolume_);
    wrapper::setFloatForKey(kKeyMusicVolume, musicVolume_);
}

// Expects init to have run, because updateSoftPref stores all the fields and not just the two
// switches set here. The marker is written last, so a run cut short before it is repeated at the
// next launch.
void GamePreferenceBase::setDefaultSetting() {
    if (wrapper::getBooleanForKey(kDefaultsWrittenKey)) return;
    setPlayMusic(true);
    setPlayEffect(true);
    updateSoftPref();
    seteffectVolume(1);
    setmusicVolume(1);
    wrapper::setBooleanForKey(kDefaultsWrittenKey, true);
}

// Updates the field as well as the store, since a later updateSoftPref writes the field and would
// otherwise bring the old volume back.
void GamePreferenceBase::seteffectVolume(float volume) {
    effectVolume_ = volume;
    Platform::setEffectVolume(volume);
    wrapper::setFloatForKey(kKeyEffectVolume, volume);
    wrapper::synchronize();
}

void GamePreferenceBase::setmusicVolume(float volume) {
    musicVolume_ = volume;
    Platform::setMusicVolume(volume);
    wrapper::setFloatForKey(kKeyMusicVolume, volume);
    wrapper::synchronize();
}

void GamePreferenceBase::setcloseLocalPush(bool closed) {
    closeLocalPush_ = closed;
    Platform::setCloseLocalPush(closed);
    wrapper::setBooleanForKey(kCloseLocalPushKey, closed);
    wrapper::synchronize();
}

// Takes effect in the player at once, but the stored key keeps its old value until updateSoftPref
// runs.
void GamePreferenceBase::setPlayMusic(bool play) {
    playMusic_ = play;
    Platform::setPlayMusic(play);
}

void GamePreferenceBase::setPlayEffect(bool play) {
    playEffect_ = play;
    Platform::setPlayEffect(play);
}
