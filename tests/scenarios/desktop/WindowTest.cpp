// The real program in a real window, on an X server of the test's own.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

#include "engine/core/Text.h"
#include "tests/support/GameFixture.h"

// Last, because its macros take common names.
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;

const std::string kProgram = host::Activity::findAssetFolder().replace_filename("tidalune");

/// A shell command that runs beside the test and does not outlive it.
class Process {
public:
    explicit Process(const std::string& command) : id_(fork()) {
        if (id_ != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    ~Process() {
        if (id_ > 0 && kill(id_, SIGTERM) == 0) waitForExit();
    }

    int waitForExit() {
        int status = 0;
        waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id_;
};

/// What a command writes to both of its outputs, and then its exit status.
std::string outputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1; echo $?").c_str(), "r");
    for (int byte; (byte = fgetc(pipe)) != EOF;) {
        output += static_cast<char>(byte);
    }
    pclose(pipe);
    return output;
}

bool eventually(const std::function<bool()>& isDone) {
    for (const auto end = std::chrono::steady_clock::now() + 100s; std::chrono::steady_clock::now() < end;) {
        if (isDone()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

/// As a window manager does when the close button is pressed.
void closeWindow(Window window) {
    Display* display = XOpenDisplay(nullptr);
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

TEST(DesktopWindow, RealKeysAndClicksLeadToACatchAndClosingKeepsTheCoins) {
    const drive::TempFolder folder;
    const std::string displayFile = folder.getPath() / "display";
    const std::filesystem::path profile = folder.getPath() / "profile";
    const auto stored = [&](const char* key) {
        host::Database store;
        std::string value;
        if (std::filesystem::exists(profile / "game.db") && store.open(profile / "store.db")) {
            store.run("SELECT value FROM store WHERE key = ?", {std::string(key)},
                      [&](const host::Table& row) { value = row[0].second.toText(); });
        }
        return value;
    };
    const auto recorded = [&](const std::string& field) {
        const std::string record = stored("PlayerEntity");
        const std::size_t at = record.find('<' + field + '>');
        return at == std::string::npos ? 0 : engine::toInt(record.substr(at + field.size() + 2));
    };

    const Process server("Xvfb -displayfd 1 -screen 0 640x360x24 -nolisten tcp -noreset > " + displayFile);
    std::string display;
    ASSERT_TRUE(eventually([&] { return !!(std::ifstream(displayFile) >> display); }));
    setenv("DISPLAY", (':' + display).c_str(), true);
    // The graphics driver is unloaded with memory of its own still allocated; the driver's runs look for our leaks.
    Process game(
        "env LSAN_OPTIONS=detect_leaks=0 DBUS_SESSION_BUS_ADDRESS=disabled: SDL_VIDEODRIVER=x11 "
        "SDL_AUDIODRIVER=dummy " +
        kProgram + " --size 640x360 --data " + profile.string());
    Window window = 0;
    ASSERT_TRUE(eventually([&] {
        const std::string found =
            outputOf("xdotool search --onlyvisible --name Tidalune windowfocus %1 getwindowfocus -f");
        return found.ends_with("\n0\n") && (window = engine::toInt(found)) != 0;
    }));

    // The hand starts on the button that starts a game. The pause lets the store catch up before another press.
    ASSERT_TRUE(
        eventually([&] { return outputOf("xdotool key Return sleep 3"), !stored("UserPreviousPlayedStage").empty(); }));
    int sweep = 0;
    ASSERT_TRUE(eventually([&] {
        outputOf(engine::format("xdotool mousemove %d 170 click 1 sleep 0.3", 170 + ++sweep * 70 % 300));
        return recorded("TotalGain") > 0;
    }));

    // That autosave is fresh, so only the closing can save these shots.
    const int spent = recorded("TotalConsume");
    outputOf("xdotool keydown space sleep 2 keyup space");
    closeWindow(window);
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_GT(recorded("TotalConsume"), spent);
    const int coins = recorded("PlayerMoney");
    EXPECT_EQ(DriverRun(profile, "state").prints.at(0)["coins"], coins);
}

TEST(DesktopWindow, WhatStopsTheLaunchGetsOneLineAndAFailure) {
    const drive::TempFolder folder;
    const std::string elsewhere = folder.getPath() / "tidalune";
    std::filesystem::copy_file(kProgram, elsewhere);
    const std::pair<std::string, const char*> cases[] = {
        {kProgram + " --dive", "tidalune: unknown option --dive"},
        {kProgram + " --size 9x9", "tidalune: --size cannot be 9x9"},
        {kProgram + " --data /dev/null/profile", "tidalune: /dev/null/profile: "},
        {elsewhere, "tidalune: the game's assets are missing"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + kProgram + " --data " + elsewhere + "-data",
         "tidalune: there is no display"},
    };
    for (const auto& [command, message] : cases) {
        const std::string output = outputOf(command);
        EXPECT_TRUE(output.starts_with(message) && std::ranges::count(output, '\n') == 2 && !output.ends_with("\n0\n"))
            << output;
    }
}

}  // namespace
