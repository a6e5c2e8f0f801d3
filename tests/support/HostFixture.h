#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/drive/Sandbox.h"

/// For unit tests: the library is loaded, with the host's Java side, a fresh profile, the built assets, a seeded
/// generator and a stopped clock. The game is not launched and there is no GL context.
///
/// Singletons outlive a test, so each needs a process of its own, as CTest gives it.
class HostFixture : public testing::Test {
protected:
    /// The host starts at its first use, so a derived constructor may still change `options`.
    void SetUp() override { sandbox(); }
    void TearDown() override;

    virtual drive::Sandbox& sandbox();
    host::JavaSide& java() { return sandbox().getJava(); }
    host::JavaVm& vm() { return java().getVm(); }
    host::KeyValueStore& store() { return sandbox().getStore(); }
    /// The game's writable folder.
    std::filesystem::path filesFolder() { return java().getProfile().getFilesFolder(); }

    /// Sets the frame size, chooses the resource set and applies its design resolution, as a launch would.
    void setUpScreen();
    /// Runs the engine's timers and actions, the host and the clock for that long.
    virtual void wait(double seconds);

    /// The Java calls since the last of these three, store access left out: a list of {"name", "args"}.
    Json::Value calls() { return sandbox().takeCalls(); }
    std::vector<std::string> callNames();
    /// The arguments of each call of one method.
    std::vector<Json::Value> callsOf(const std::string& name);

    drive::Options options;

private:
    std::optional<drive::Sandbox> sandbox_;
};
