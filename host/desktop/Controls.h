#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "host/Activity.h"

namespace host {

/// Turns keyboard, mouse and game-pads into the remote's keys, pad events and touches, the same way on every screen.
/// While the host shows a dialog, that gets them instead.
class Controls {
public:
    explicit Controls(Activity& activity);
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    void handle(const SDL_Event& event);
    /// Repeats what is held down.
    void update(float dt);

private:
    enum class Command {
        Up,
        Down,
        Left,
        Right,
        Ok,
        AimLeft,
        AimRight,
        Fire,
        CannonDown,
        CannonUp,
        Laser,
        Shop,
        RemoteBack,
        DeviceBack
    };

    static std::optional<Command> commandOfKey(SDL_Keycode key);
    static std::optional<Command> commandOfButton(int button);

    void change(std::optional<Command> command, bool isDown);
    void run(Command command);
    void runInDialog(Command command);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleMouseMotion(const SDL_MouseMotionEvent& event);
    void handleAxis(const SDL_ControllerAxisEvent& event);
    void unplug(SDL_JoystickID id);
    void releaseAll();

    void aim(float value);
    void aimAtPixel(int x, int y);
    void fire();
    bool hasDialog() const { return dialogs_.count() > 0; }

    Activity& activity_;
    Dialogs& dialogs_;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    /// The seconds until each held command repeats.
    std::map<Command, float> held_;
    std::optional<SDL_Point> touch_;
    std::optional<int> pressedButton_;
    bool isMouseFiring_ = false;
    bool isTriggerDown_ = false;
    bool isStickTilted_ = false;
    float aim_ = 0;
};

}  // namespace host
