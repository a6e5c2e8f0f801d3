/*
 * Creates, replaces and releases the single shared control. sharedControl makes a swipe control on
 * first use, so code that must not create one asks hasSharedControl first.
 */
#include "libs/Orchelle/GXControl.h"

#include "engine/Engine.h"
#include "libs/Orchelle/GXSwipe.h"

namespace {

GXControl* theControl = nullptr;

}  // namespace

GXControl::GXControl() = default;
GXControl::~GXControl() = default;

GXControl* GXControl::sharedControl() {
    if (!theControl) setSharedControl(kTypeSwipe);
    return theControl;
}

bool GXControl::hasSharedControl() {
    return theControl != nullptr;
}

bool GXControl::setSharedControl(int type) {
    // The existing control is kept, with its delegate and enabled state.
    if (theControl && theControl->getType() == type) return true;
    purgeSharedControl();
    ENGINE_ASSERT(type == kTypeSwipe);
    if (type == kTypeSwipe) theControl = new GXSwipe;
    return true;
}

void GXControl::purgeSharedControl() {
    // The pointer is cleared before the release, so code run by the destructor already finds no
    // shared control.
    if (theControl) std::exchange(theControl, nullptr)->release();
}

const std::array<const char*, 4>& GXControl::controlName() {
    // Indexed by control type: kTypeSwipe is 1, which gives "Swipe".
    static constexpr std::array<const char*, 4> kNames{"Unknow", "Swipe", "Joystick", "Tilt"};
    return kNames;
}

engine::Layer* GXControl::getLayer() const {
    return layer_;
}
