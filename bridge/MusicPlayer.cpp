/*
 * Forwards every call to the static Java method of the same name in the music player's class; a
 * call that cannot be made has no effect.
 */
#include "bridge/MusicPlayer.h"

#include "bridge/Java.h"

namespace wrapper {

void CMGCMusicPlayer::showChinaMobileMusic() {
    java::call({java::Class::MusicPlayer, "showChinaMobileMusic"});
}

void CMGCMusicPlayer::showMusicPlayer() {
    java::call({java::Class::MusicPlayer, "showMusicPlayer"});
}

void CMGCMusicPlayer::reStartMusic() {
    java::call({java::Class::MusicPlayer, "reStartMusic"});
}

void CMGCMusicPlayer::gameBeResumed() {
    java::call({java::Class::MusicPlayer, "gameBeResumed"});
}

void CMGCMusicPlayer::pauseChinaMobileMusic() {
    java::call({java::Class::MusicPlayer, "pauseChinaMobileMusic"});
}

// Without an answer the player counts as holding no track.
bool CMGCMusicPlayer::mediaIsNotNull() {
    return java::ask<bool>({java::Class::MusicPlayer, "mediaIsNotNull"}).value_or(false);
}

}  // namespace wrapper
