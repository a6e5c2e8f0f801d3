/*
 * Ties a control's enabled state to the shared input and turns touches into delegate calls. Only
 * the start of a touch reports the whole set of touches; moves and ends report the first touch
 * alone. Events without touches or without a delegate are dropped.
 */
#include "libs/Orchelle/GXSwipe.h"

using namespace engine;

void GXSwipe::setEnable(bool enabled) {
    // Without this return, a repeated call would add the receiver a second time.
    if (enabled == getEnable()) return;
    GXControl::setEnable(enabled);
    if (enabled) {
        Input::shared().addStandard(this, 0);
    } else {
        Input::shared().remove(this);
    }
}

void GXSwipe::ccTouchesBegan(const Touches& touches) {
    if (touches.empty() || !getDelegate()) return;
    std::vector<std::string> points;
    for (const Touch& touch : touches) {
        points.push_back(toString(touch.location));
    }
    getDelegate()->controlNewPosition(this, touches.front().location);
    // The first call may have ended the scene.
    if (getDelegate()) getDelegate()->controlNewPositions(this, points);
}

void GXSwipe::ccTouchesMoved(const Touches& touches) {
    if (touches.empty() || !getDelegate()) return;
    getDelegate()->controlDPad(this, touches.front().location - touches.front().previousLocation);
}

void GXSwipe::ccTouchesEnded(const Touches& touches) {
    if (touches.empty() || !getDelegate()) return;
    getDelegate()->controlEndPosition(this, touches.front().location);
}
