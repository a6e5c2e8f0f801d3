/*
 * Feeds key, mouse and virtual game pad input through SDL's queue into the controls, and checks
 * how the running stage answers. The helpers push an event and then call play, which hands queued
 * events to the controls while game time passes; without it nothing pushed would arrive. The
 * controls are built on the sandbox's activity once the stage runs, and are dropped before the
 * fixture tears the game down.
 */
#include "host/desktop/Controls.h"

#include "bridge/AlertView.h"
#include "bridge/Dialogs.h"
#include "bridge/KestovaController.h"
#include "engine/render/Image.h"
#include "tests/drive/Probe.h"
#include "tests/support/GameFixture.h"

namespace {

/// The game behind the window's controls, fed through SDL's own event queue.
class DesktopControls : public GameFixture {
protected:
    void SetUp() override {
        // SDL may discard joystick input while no window of the program has the focus, unless this
        // hint is set.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        run("stage 1; wait 3");
        controls_.emplace(sandbox().getActivity());
    }
    void TearDown() override {
        controls_.reset();
        GameFixture::TearDown();
    }

    void play(double seconds) {
        // This is a condition that is never met, so waitUntil runs for the full time and serves as
        // a hook that empties the queue and advances the controls by one frame.
        const auto feed = [this] {
            for (SDL_Event event; SDL_PollEvent(&event);) {
                controls_->handle(event);
            }
            controls_->update(1.0f / drive::Driver::kFramesPerSecond);
            return false;
        };
        waitUntil(feed, seconds);
    }

    void hold(SDL_Keycode key, double seconds = 0.05) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{.key = {.type = type, .keysym = {.sym = key}}};
            SDL_PushEvent(&event);
            play(type == SDL_KEYDOWN ? seconds : 0.05);
        }
    }

    void click(engine::Point pixel) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = int(pixel.x), .y = int(pixel.y)}};
            SDL_PushEvent(&event);
            play(0.1);
        }
    }

    static float angle() { return KestovaController::sharedKestovaController()->getTargetAngle(); }

private:
    std::optional<host::Controls> controls_;
};

TEST_F(DesktopControls, AGamePadAimsFiresAndPausesWhenUnplugged) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    // A virtual axis starts at 0, which for a trigger is half pulled, so it is released before the
    // first frame is played.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    play(0.1);

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    play(0.1);
    EXPECT_EQ(angle(), 178);
    EXPECT_EQ(state("shots"), 0);

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    play(2);
    EXPECT_GT(state("shots"), 2);

    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    play(0.1);
    EXPECT_EQ(state("status"), kStatusPauseMenu);
}

TEST_F(DesktopControls, AClickFiresOnlyWhenNoButtonTakesIt) {
    click({1000, 300});
    EXPECT_EQ(state("shots"), 1);
    // Angles grow from right to left. Seen from the bottom middle at (640, 720), the click is 360
    // right and 420 up, about 49 degrees.
    EXPECT_LT(angle(), 60);

    // The cannon is ready again after this second, so a click that slipped past the button would
    // show as a second shot.
    play(1);
    click(drive::findButtons().at(0).box.center());
    EXPECT_EQ(state("shots"), 1);
}

TEST_F(DesktopControls, ADialogIsDrawnOverTheGameAndTakesAllInput) {
    const auto brightness = [this] {
        sandbox().getActivity().draw();
        const engine::Color4 pixel = engine::Image::readFramebuffer(200, 360, 1, 1).at(0, 0);
        return pixel.r + pixel.g + pixel.b;
    };
    const int plain = brightness();
    wrapper::queryExitGame();
    EXPECT_LT(brightness(), plain * 0.6);

    // Without the dialog, Space would fire and Escape would pause. Here Escape closes the dialog
    // and goes no further, so the status is still play.
    hold(SDLK_SPACE, 1);
    hold(SDLK_ESCAPE);
    EXPECT_EQ(state("shots"), 0);
    EXPECT_EQ(state("dialogs"), 0);
    EXPECT_EQ(state("status"), kStatusPlay);

    wrapper::CCAlertView::viewWithTitle("Title", "Text", nullptr, "OK")->show();
    // Searches downwards from the middle of the screen, a pixel at a time, for the button, and
    // fails at the bottom edge rather than looping forever.
    engine::Point button{640, 360};
    while (!sandbox().getActivity().getDialogView().findButton({640, int(button.y)})) {
        ASSERT_LT(++button.y, 720);
    }
    click(button);
    EXPECT_EQ(state("dialogs"), 0);
    EXPECT_EQ(state("shots"), 0);

    wrapper::queryExitGame();
    hold(SDLK_RIGHT);
    hold(SDLK_RETURN);
    EXPECT_TRUE(driver().hasEnded());
}

}  // namespace
