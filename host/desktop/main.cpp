// The game in a window.

#include <chrono>
#include <cstdio>
#include <span>
#include <thread>

#include "host/Arguments.h"
#include "host/Surface.h"
#include "host/desktop/Controls.h"
#include "sdk/Settings.h"

namespace {

using namespace host;
using Clock = std::chrono::steady_clock;

// This status is kept apart from EXIT_FAILURE, so a script can tell a mistyped command line from a
// game that could not start.
constexpr int kBadOption = 2;

// The controls are listed here and again, shortened, in the three texts of kFirstRunHelp, so a
// changed key has to be changed in both places.
constexpr char kUsage[] = R"(Usage: tidalune [options]

Options
  --size WxH      the window's size in pixels (1280x720)
  --fullscreen    fill the screen
  --lang CODE     en, zh-Hans or zh-Hant (the locale's language)
  --data DIR      where progress is kept ($XDG_DATA_HOME/tidalune)
  --help          show this text

Controls             keyboard and mouse        game-pad
  move the hand      arrows                    d-pad
  press              Enter, or a left click    A
  aim                mouse, or A and D         left stick
  fire               Space, or a left click    right trigger or X
  cannon down, up    Q, E, or the wheel        shoulders
  laser              L                         Y
  shop               S                         Start
  pause, back        Esc                       B
  the device's back  Backspace                 Back

Esc on the pause menu gives up the game, and on the start menu ends the program; progress is
saved. Backspace closes the options. In the two-player game, click or press where a shot should go;
there Esc only pauses, and does nothing on the pause menu or when the round is over. Backspace
leaves a round, or its end, for the start menu, and resumes from the pause menu.
)";

constexpr Phrase kFirstRunHelp{
    "Aim: mouse or A / D      Fire: click or Space      Cannon: wheel or Q / E\n"
    "Buttons: click, or arrows and Enter      Laser: L      Shop: S      Pause: Esc",
    "瞄准：鼠标或 A / D　　开火：单击或空格　　换炮：滚轮或 Q / E\n"
    "按钮：单击，或方向键加回车　　激光：L　　商店：S　　暂停：Esc",
    "瞄準：滑鼠或 A / D　　開火：點擊或空白鍵　　換砲：滾輪或 Q / E\n"
    "按鈕：點擊，或方向鍵加 Enter　　雷射：L　　商店：S　　暫停：Esc"};

// The defaults are worked out when the struct is built, before any argument is read, and parse
// overwrites only what the command line names.
struct Options {
    Device device{.language = getUserLanguage()};
    std::filesystem::path dataFolder = Profile::getDefaultFolder();
    Surface::Kind surfaceKind = Surface::Kind::Window;
    bool wantsHelp = false;
};

// Hands the status back so that main can report and leave in one statement.
int fail(const std::string& reason, int status = EXIT_FAILURE) {
    std::fprintf(stderr, "tidalune: %s\n", reason.c_str());
    return status;
}

/// Answers what is wrong with the arguments, or nothing.
std::string parse(std::span<char*> arguments, Options& options) {
    // The order of the branches matters. Once flags and unknown names are dealt with, only the
    // three options that take a value are left, so one ++i steps to the value for all of them.
    // With `--size 800x600` that moves i from 0 to 1, and the loop then goes on at 2.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string name = arguments[i];
        if (name == "--help" || name == "-h") {
            // Parsing goes on after this, so a mistake later in the line is still reported instead
            // of the help.
            options.wantsHelp = true;
        } else if (name == "--fullscreen") {
            options.surfaceKind = Surface::Kind::FullScreen;
        } else if (name != "--size" && name != "--lang" && name != "--data") {
            return "unknown option " + name;
        } else if (++i == arguments.size()) {
            return name + " needs a value";
        } else if (name == "--data") {
            options.dataFolder = arguments[i];
        } else if (name == "--lang" && parseLanguage(arguments[i])) {
            options.device.language = *parseLanguage(arguments[i]);
        } else if (name != "--size" || !parseSize(arguments[i], options.device)) {
            // A language code that parseLanguage refuses fails the branch above and lands here
            // too.
            return name + " cannot be " + arguments[i];
        }
    }
    return {};
}

/// False when the window has been closed.
bool handleEvents(Activity& activity, Controls& controls) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Returns at once; events still in the queue are left unread.
        if (event.type == SDL_QUIT) return false;
        controls.handle(event);
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: activity.enterBackground(); break;
            case SDL_WINDOWEVENT_MAXIMIZED:
            // A window can be maximised without having been minimised first, so enterForeground
            // may also be called when the game never left the foreground.
            case SDL_WINDOWEVENT_RESTORED: activity.enterForeground(); break;
        }
    }
    return true;
}

// Each turn takes the input first, then advances the controls and the game by the same dt, then
// draws, so a key press shows in the very next frame.
void play(Activity& activity, Surface& surface) {
    Controls controls(activity);
    // The result is not checked: where the driver refuses to wait for the display, the sleep at
    // the end of the loop still paces the frames.
    SDL_GL_SetSwapInterval(1);
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (handleEvents(activity, controls) && !activity.getJava().wantsExit()) {
        // The real time: the engine holds the game back after a stall itself, and the host's own clocks, which commit
        // the store, must not slow down with the frames.
        const Clock::time_point now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        controls.update(dt);
        activity.update(dt);
        // A minimised window skips only the drawing; the updates above go on.
        if (!activity.isInBackground()) {
            activity.draw();
            surface.swap();
        }
        // With an interval of 16 ms and a frame due at 100, the next is due at 116. Work that ends
        // at 110 sleeps until then; work that ends at 150 moves the due time to 150, so a late
        // frame is not followed by a burst of short ones.
        due = std::max(due + activity.getFrameInterval(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const std::string mistake = parse({argv + 1, argv + argc}, options); !mistake.empty()) {
        return fail(mistake + " (try --help)", kBadOption);
    }
    // fputs answers a negative number on failure, so the exit status is 1 if the text could not be
    // written and 0 otherwise.
    if (options.wantsHelp) return std::fputs(kUsage, stdout) < 0;
    if (options.dataFolder.empty()) return fail("there is no home folder; name a data folder with --data");

    const std::filesystem::path assets = Activity::findAssetFolder();
    // The overload with an error code does not throw, so a folder that cannot be read counts as
    // one without assets.
    if (std::error_code error; !std::filesystem::exists(assets / "Resources.plist", error)) {
        return fail("the game's assets are missing from " + assets.string());
    }

    // Locals are destroyed in reverse order, so the activity and the Java side go while the window
    // and the profile still exist.
    Profile profile;
    if (!profile.open(options.dataFolder)) return fail(profile.getError());

    Surface surface;
    Device& device = options.device;
    if (!surface.open(options.surfaceKind, device.width, device.height)) return fail(surface.getError());
    // The surface may not have the size that was asked for, so its real size replaces the request
    // before the Java side is given the device.
    device.width = surface.getSize().x;
    device.height = surface.getSize().y;
    // One configured address is enough; nothing is contacted here.
    device.hasNetwork = !settings::gameServerAddress.empty() || !settings::timeServiceAddress.empty();

    JavaSide java(profile, device);
    java.setLogging(true);
    java.setHelpText(kFirstRunHelp.in(device.language));
    Activity activity(java, assets);
    activity.launch();
    play(activity, surface);
    return activity.shutDown() ? EXIT_SUCCESS : EXIT_FAILURE;
}
