#pragma once

#include "tests/drive/Driver.h"
#include "tests/support/HostFixture.h"

/// For scenarios: the whole game in this process, driven by the lines of tests/drive/README.md, while the test may
/// also call the game's classes. The game launches at the first line that is not a `set`; until then a test can
/// change `options` and plant keys and files. It is shut down afterwards, and whatever would give the driver a
/// non-zero exit status fails the test.
class GameFixture : public HostFixture {
protected:
    void SetUp() override {}
    void TearDown() override;

    /// Runs lines separated by newlines or "; " and answers the last print.
    Json::Value run(const std::string& script);
    Json::Value state() { return run("state"); }
    /// One number of `state`; true is 1.
    int state(const char* field) { return state()[field].asInt(); }
    void wait(double seconds) override;
    /// Runs frames until `isDone`. False when the time ran out first.
    bool waitUntil(const std::function<bool()>& isDone, double seconds) { return driver().runUntil(isDone, seconds); }

    drive::Driver& driver() { return driver_ ? *driver_ : driver_.emplace(options); }
    drive::Sandbox& sandbox() override { return driver().getSandbox(); }

private:
    std::optional<drive::Driver> driver_;
};

/// One run of `tidalune-drive` as a process of its own, for what needs a second launch or a kill.
struct DriverRun {
    /// `script` is as for `GameFixture::run`. Runs that share a `dataFolder` share the player's profile.
    DriverRun(const std::filesystem::path& dataFolder, const std::string& script, const std::string& options = "");

    int exitStatus = -1;
    std::vector<Json::Value> prints;
};
