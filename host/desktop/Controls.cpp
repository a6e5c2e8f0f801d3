#include "host/desktop/Controls.h"

#include <utility>

#include "host/Aim.h"

namespace host {
namespace {

constexpr float kRepeatDelay = 0.22f;
constexpr float kHandInterval = 0.03f;
constexpr float kAimUnitsPerSecond = 40;
constexpr float kStickDeadZone = 0.15f;
constexpr float kTriggerThreshold = 0.3f;

// Where the cannon stands in the large resource set, in design points.
constexpr float kDesignHeight = 800;
constexpr float kCannonAboveEdge = 11;

}  // namespace

Controls::Controls(Activity& activity) : activity_(activity), dialogs_(activity.getJava().getDialogs()) {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Controls::~Controls() {
    for (const auto& [id, pad] : pads_) {
        SDL_GameControllerClose(pad);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<Controls::Command> Controls::commandOfKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: return Command::Up;
        case SDLK_DOWN: return Command::Down;
        case SDLK_LEFT: return Command::Left;
        case SDLK_RIGHT: return Command::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Command::Ok;
        case SDLK_a: return Command::AimLeft;
        case SDLK_d: return Command::AimRight;
        case SDLK_SPACE: return Command::Fire;
        case SDLK_q: return Command::CannonDown;
        case SDLK_e: return Command::CannonUp;
        case SDLK_l: return Command::Laser;
        case SDLK_s: return Command::Shop;
        case SDLK_ESCAPE: return Command::RemoteBack;
        case SDLK_BACKSPACE: return Command::DeviceBack;
        default: return std::nullopt;
    }
}

std::optional<Controls::Command> Controls::commandOfButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Command::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Command::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Command::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Command::Right;
        case SDL_CONTROLLER_BUTTON_A: return Command::Ok;
        case SDL_CONTROLLER_BUTTON_X: return Command::Fire;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Command::CannonDown;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Command::CannonUp;
        case SDL_CONTROLLER_BUTTON_Y: return Command::Laser;
        case SDL_CONTROLLER_BUTTON_START: return Command::Shop;
        case SDL_CONTROLLER_BUTTON_B: return Command::RemoteBack;
        case SDL_CONTROLLER_BUTTON_BACK: return Command::DeviceBack;
        default: return std::nullopt;
    }
}

void Controls::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat) change(commandOfKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: dialogs_.type(event.text.text); break;
        case SDL_MOUSEMOTION: handleMouseMotion(event.motion); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) handleMouseButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.y != 0 && !hasDialog()) run(event.wheel.y > 0 ? Command::CannonUp : Command::CannonDown);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            change(commandOfButton(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: handleAxis(event.caxis); break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                if (!pads_.emplace(id, pad).second) SDL_GameControllerClose(pad);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED: unplug(event.cdevice.which); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
            break;
    }
}

void Controls::update(float dt) {
    // An input method would otherwise catch the letter keys during play.
    const bool wantsText = dialogs_.getTop() && dialogs_.getTop()->input;
    if (wantsText != static_cast<bool>(SDL_IsTextInputActive())) (wantsText ? SDL_StartTextInput : SDL_StopTextInput)();
    if (hasDialog()) return releaseAll();

    for (auto& [command, wait] : held_) {
        const bool movesHand = command <= Command::Right;
        if ((movesHand || command == Command::Fire) && (wait -= dt) <= 0) {
            // The game itself drops the shots that come faster than the cannon fires.
            wait = movesHand ? kHandInterval : 0;
            run(command);
        }
    }
    const int turn = held_.contains(Command::AimLeft) - held_.contains(Command::AimRight);
    if (turn != 0) aim(aim_ + turn * kAimUnitsPerSecond * dt);
}

void Controls::change(std::optional<Command> command, bool isDown) {
    if (!command) return;
    if (!isDown) {
        held_.erase(*command);
    } else if (hasDialog()) {
        runInDialog(*command);
    } else {
        held_[*command] = kRepeatDelay;
        run(*command);
    }
}

void Controls::run(Command command) {
    switch (command) {
        case Command::Up: return activity_.pressRemoteKey(kKeyUp);
        case Command::Down: return activity_.pressRemoteKey(kKeyDown);
        case Command::Left: return activity_.pressRemoteKey(kKeyLeft);
        case Command::Right: return activity_.pressRemoteKey(kKeyRight);
        case Command::Ok: return activity_.pressRemoteKey(kKeyOK);
        case Command::AimLeft: return aim(aim_ + 1);
        case Command::AimRight: return aim(aim_ - 1);
        case Command::Fire: return fire();
        case Command::CannonDown: return activity_.sendPadEvent(kPadWeaponDown);
        case Command::CannonUp: return activity_.sendPadEvent(kPadWeaponUp);
        case Command::Laser: return activity_.pressRemoteKey(kKeyLaser);
        case Command::Shop: return activity_.pressRemoteKey(kKeyShop);
        case Command::RemoteBack: return activity_.pressRemoteKey(kKeyBack);
        case Command::DeviceBack: return activity_.pressDeviceBack();
    }
}

void Controls::runInDialog(Command command) {
    const Dialog* dialog = dialogs_.getTop();
    const int selected = dialog ? dialog->selected : 0;
    switch (command) {
        case Command::Left: return dialogs_.select(selected - 1);
        case Command::Right: return dialogs_.select(selected + 1);
        case Command::Ok: return dialog ? dialogs_.answer(selected) : void();
        case Command::RemoteBack: return dialogs_.answer(0);
        case Command::DeviceBack: return dialog && dialog->input ? dialogs_.eraseCharacter() : dialogs_.answer(0);
        default: return;
    }
}

void Controls::handleMouseButton(const SDL_MouseButtonEvent& event) {
    const std::optional<int> button = activity_.getDialogView().findButton({event.x, event.y});
    if (event.type == SDL_MOUSEBUTTONUP) {
        if (std::exchange(isMouseFiring_, false)) change(Command::Fire, false);
        if (std::exchange(touch_, std::nullopt)) activity_.touch(TouchPhase::Ended, event.x, event.y);
        if (std::exchange(pressedButton_, std::nullopt) == button && button) dialogs_.answer(*button);
    } else if (hasDialog()) {
        pressedButton_ = button;
    } else {
        touch_ = SDL_Point{event.x, event.y};
        isMouseFiring_ = !activity_.touch(TouchPhase::Began, event.x, event.y);
        if (!isMouseFiring_) return;
        aimAtPixel(event.x, event.y);
        change(Command::Fire, true);
    }
}

void Controls::handleMouseMotion(const SDL_MouseMotionEvent& event) {
    if (hasDialog()) {
        if (const auto button = activity_.getDialogView().findButton({event.x, event.y})) dialogs_.select(*button);
        return;
    }
    if (touch_) {
        touch_ = SDL_Point{event.x, event.y};
        activity_.touch(TouchPhase::Moved, event.x, event.y);
    }
    aimAtPixel(event.x, event.y);
}

void Controls::handleAxis(const SDL_ControllerAxisEvent& event) {
    const float position = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    if (event.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const bool isDown = position > kTriggerThreshold;
        if (std::exchange(isTriggerDown_, isDown) != isDown) change(Command::Fire, isDown);
    } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTX && !hasDialog()) {
        // A resting stick jitters, and must not take the aim from the mouse.
        const float tilt = std::clamp((std::abs(position) - kStickDeadZone) / (1 - kStickDeadZone), 0.0f, 1.0f);
        const bool wasTilted = std::exchange(isStickTilted_, tilt > 0);
        if (isStickTilted_ || wasTilted) aim(aimAtAngle(std::acos(std::copysign(tilt, position))));
    }
}

void Controls::unplug(SDL_JoystickID id) {
    const auto pad = pads_.extract(id);
    if (!pad) return;
    SDL_GameControllerClose(pad.mapped());
    releaseAll();
    activity_.sendPadEvent(kPadNoDevice);
}

void Controls::releaseAll() {
    held_.clear();
    isMouseFiring_ = false;
    if (const auto place = std::exchange(touch_, std::nullopt))
        activity_.touch(TouchPhase::Cancelled, place->x, place->y);
}

void Controls::aim(float value) {
    aim_ = std::clamp(value, -kAimLimit, kAimLimit);
    activity_.sendPadEvent(kPadAim, aim_);
}

void Controls::aimAtPixel(int x, int y) {
    const Device& frame = activity_.getJava().getDevice();
    const float visibleWidth = activity_.getJava().getVm().callNative<float>(kRemoteClass, "getGameWidth");
    const float pointsPerPixel = visibleWidth / frame.width;
    const float hiddenBelow = std::max(kDesignHeight - frame.height * pointsPerPixel, 0.0f) / 2;
    aim(aimThrough((x - frame.width / 2.0f) * pointsPerPixel, (frame.height - y) * pointsPerPixel - kCannonAboveEdge,
                   hiddenBelow + kCannonAboveEdge, visibleWidth / 2));
}

void Controls::fire() {
    // The game fires at the last aim that it has heard of, and it does not listen in the menus.
    activity_.sendPadEvent(kPadAim, aim_);
    activity_.sendPadEvent(kPadFire);
}

}  // namespace host
