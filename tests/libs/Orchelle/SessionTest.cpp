/*
 * Runs session controllers in a scene and reads the order of events from one log. Sessions add
 * their letter on each update, the scene adds a word for each touch callback, and frame() ticks
 * the director once and takes the log, leaving it empty. Loading and unloading take effect as a
 * frame ends, so a new session first shows in the frame after.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "libs/Orchelle/GXSceneWithSessionController.h"

using namespace engine;

namespace {

/// Writes its letter into the log at each update, and "!" when its timer fires.
struct Session : CCSessionController {
    Session(char letter, std::string& log) : letter(letter), log(log) {}

    void update(float) override {
        log += letter;
        // The work is taken out before it is called, so it runs once.
        if (const auto work = std::exchange(once, nullptr)) work();
    }
    void ring(float) { log += '!'; }

    char letter;
    std::string& log;
    std::function<void()> once;
};

struct TouchedScene : GXSceneWithSessionController {
    void controlNewPosition(GXControl*, const Point& point) override { log += "new" + toString(point); }
    void controlNewPositions(GXControl*, const std::vector<std::string>& points) override { log += points.at(0); }
    void controlDPad(GXControl*, const Point& delta) override { log += delta == Point(5, -10) ? "drag" : "?"; }
    void controlEndPosition(GXControl*, const Point&) override { log += "end"; }

    std::string log;
};

class Sessions : public testing::Test {
protected:
    Sessions() {
        View::shared().setFrameSize({480, 320});
        scene->initWithDef("");
        scene->onEnter();
    }

    Ref<Session> make(char letter) {
        const auto session = makeRef<Session>(letter, scene->log);
        session->initWithDelegate(scene, scene);
        return session;
    }

    std::string frame() {
        Director::shared().tick(1.0f / 60);
        return std::exchange(scene->log, "");
    }

    Ref<TouchedScene> scene = makeRef<TouchedScene>();
};

TEST_F(Sessions, ChangesTakeEffectAtTheEndOfTheFrame) {
    const auto a = make('a'), b = make('b'), c = make('c');
    scene->loadSessionController(a);
    scene->loadSessionController(b);
    EXPECT_TRUE(a->isStarted());
    // Both sessions have started, but they join the updates only as this frame ends.
    EXPECT_EQ(frame(), "");

    // The first session loads another and ends itself in the middle of its own update. The frame
    // still finishes as "ab", and the change shows in the next one as "bc".
    a->once = [&] {
        scene->loadSessionController(c);
        a->endSession();
    };
    EXPECT_EQ(frame(), "ab");
    EXPECT_EQ(frame(), "bc");
    // Only the test's own reference is left, so the scene has let go of the ended session.
    EXPECT_EQ(a->getReferenceCount(), 1);

    // Ended and loaded again in one frame, it goes to the back.
    scene->unloadSessionController(b);
    scene->loadSessionController(b);
    frame();
    EXPECT_EQ(frame(), "cb");
}

TEST_F(Sessions, TouchesReachTheSceneUntilItExitsAndThenEverythingStops) {
    const auto a = make('a');
    scene->loadSessionController(a);
    a->schedule(&Session::ring);
    frame();
    EXPECT_EQ(frame(), "a!");

    const auto swipe = [] {
        Input::shared().handleTouch(TouchPhase::Began, 0, {10, 20});
        Input::shared().handleTouch(TouchPhase::Moved, 0, {15, 30});
        Input::shared().handleTouch(TouchPhase::Cancelled, 0, {15, 30});
    };
    swipe();
    // The view is 320 high and the scene's y runs upwards, so a touch at y = 20 arrives as 300 and
    // a move of 10 down as -10. A cancelled touch ends like a lifted one.
    EXPECT_EQ(frame(), "new" + toString({10, 300}) + "{10.000000,300.000000}dragenda!");

    scene->onExit();
    swipe();
    EXPECT_EQ(frame(), "");
}

}  // namespace
