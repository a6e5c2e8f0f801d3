// The real program in a real window, on an X server of the test's own.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

#include "SharedClasses/Menus/StartMenuLayerBase.h"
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

/// The game runs in real time at whatever speed the machine allows, and takes its input late. So each step repeats
/// an input that does no harm when it comes once too often, until the store shows its effect.
class RealWindow : public testing::Test {
protected:
    bool eventually(const std::function<bool()>& isDone) const {
        for (; std::chrono::steady_clock::now() < deadline_; std::this_thread::sleep_for(100ms)) {
            if (isDone()) return true;
        }
        return false;
    }

    std::string stored(const std::string& key) const {
        host::Database store;
        std::string value;
        // The game makes its database once the store is ready.
        if (std::filesystem::exists(profile / "game.db") && store.open(profile / "store.db")) {
            store.run("SELECT value FROM store WHERE key = ?", {key},
                      [&](const host::Table& row) { value = row[0].second.toText(); });
        }
        return value;
    }

    /// A field of the saved player record.
    std::string recorded(const std::string& field) const {
        const std::string record = stored("PlayerEntity");
        const std::size_t tag = record.find('<' + field + '>');
        if (tag == std::string::npos) return {};
        const std::size_t start = tag + field.size() + 2;
        return record.substr(start, record.find('<', start) - start);
    }

    const drive::TempFolder folder;
    const std::filesystem::path profile = folder.getPath() / "profile";

private:
    const std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + 270s;
};

TEST_F(RealWindow, ClicksAndKeysLeadToACatchAndClosingKeepsTheCoins) {
    const Json::Value buttons =
        DriverRun(folder.getPath() / "scout", "menu; wait 2; buttons", "--size 640x360").prints.at(0);
    const auto start = std::find_if(buttons.begin(), buttons.end(), [](const Json::Value& button) {
        return button["tag"] == static_cast<int>(StartMenuLayerBase::kItemNewGame);
    });
    ASSERT_NE(start, buttons.end());

    const std::string displayFile = folder.getPath() / "display";
    const Process server("Xvfb -displayfd 1 -screen 0 640x360x24 -nolisten tcp -noreset > " + displayFile);
    std::string display;
    ASSERT_TRUE(eventually([&] { return !!(std::ifstream(displayFile) >> display); }));
    setenv("DISPLAY", (':' + display).c_str(), true);
    // The graphics driver is unloaded with memory of its own still allocated; the driver's runs look for our leaks.
    Process game(
        "env LSAN_OPTIONS=detect_leaks=0 DBUS_SESSION_BUS_ADDRESS=disabled: SDL_VIDEODRIVER=x11 "
        "SDL_AUDIODRIVER=dummy " +
        kProgram + " --size 640x360 --lang en --data " + profile.string());
    Window window = 0;
    ASSERT_TRUE(eventually([&] {
        const std::string found =
            outputOf("xdotool search --onlyvisible --name Tidalune windowfocus %1 getwindowfocus -f");
        return found.ends_with("\n0\n") && (window = engine::toInt(found)) != 0;
    }));

    // In the game this click is a shot into open water, whereas Enter would press a button.
    ASSERT_TRUE(eventually([&] {
        outputOf(
            engine::format("xdotool mousemove %d %d click 1 sleep 0.3", (*start)["x"].asInt(), (*start)["y"].asInt()));
        return !stored("UserPreviousPlayedStage").empty();
    }));
    int sweep = 0;
    ASSERT_TRUE(eventually([&] {
        outputOf(engine::format("xdotool mousemove %d 170 key space sleep 0.3", 170 + ++sweep * 70 % 300));
        return engine::toInt(recorded("TotalGain")) > 0;
    }));

    // The autosave leaves the time of the last logout alone.
    std::string logout;
    ASSERT_TRUE(eventually([&] { return !(logout = recorded("LastLogout")).empty(); }));
    closeWindow(window);
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_NE(recorded("LastLogout"), logout);

    // A launch in the past earns nothing for its absence.
    const int coins = engine::toInt(recorded("PlayerMoney"));
    EXPECT_EQ(DriverRun(profile, "state", "--time 2001-01-01T12:00:00").prints.at(0)["coins"], coins);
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
