/*
 * Starts the host on demand, moves its time by hand and filters the Java calls it recorded. The
 * sandbox is made from `options` at the first call of sandbox(), which the other helpers go
 * through.
 */
#include "tests/support/HostFixture.h"

#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "extern/CCResource.h"
#include "tests/drive/Driver.h"

void HostFixture::TearDown() {
    EXPECT_EQ(vm().countLeakedReferences(), 0);
}

drive::Sandbox& HostFixture::sandbox() {
    return sandbox_ ? *sandbox_ : sandbox_.emplace(options);
}

void HostFixture::setUpScreen() {
    const host::Device& device = java().getDevice();
    // The frame size has to be set before the resource set is asked for, since the design
    // resolution comes from that set.
    engine::View::shared().setFrameSize({device.width, device.height});
    const auto design = CCResource::getInfo().size;
    engine::View::shared().setDesignResolution({design.width, design.height});
}

void HostFixture::wait(double seconds) {
    constexpr int kRate = drive::Driver::kFramesPerSecond;
    // Rounds, because a product just below a whole number would lose a frame if cut. Within a
    // frame the clock moves first, so timers run at the new time.
    for (long long frames = std::llround(seconds * kRate); frames > 0; --frames) {
        sandbox().moveClock(1.0 / kRate);
        java().update(1.0f / kRate);
        engine::Director::shared().tick(1.0f / kRate);
    }
}

std::vector<std::string> HostFixture::callNames() {
    std::vector<std::string> names;
    for (const Json::Value& call : calls()) {
        names.push_back(call["name"].asString());
    }
    return names;
}

std::vector<Json::Value> HostFixture::callsOf(const std::string& name) {
    std::vector<Json::Value> found;
    // Takes the whole list: calls of other methods are used up too.
    for (const Json::Value& call : calls()) {
        if (call["name"] == name) found.push_back(call["args"]);
    }
    return found;
}
