/*
 * Keeps one panel alive with the reference from `new` until `end` detaches and releases it; a
 * later request builds another.
 */
#include "Classes/Menus/MusicManagerLayerBred.h"

namespace {

MusicManagerLayerBred* panel = nullptr;

}  // namespace

MusicManagerLayerBred* MusicManagerLayerBred::sharedMusicManagerLayerBred() {
    if (!panel) {
        panel = new MusicManagerLayerBred;
        panel->init();
    }
    return panel;
}

void MusicManagerLayerBred::end() {
    if (!panel) return;
    panel->removeFromParent();
    std::exchange(panel, nullptr)->release();
}
