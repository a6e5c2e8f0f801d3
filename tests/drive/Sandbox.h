#pragma once

#include <json/json.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/Activity.h"

namespace drive {

/// A new folder that goes away with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& getPath() const { return path_; }

private:
    std::filesystem::path path_;
};

struct Options {
    /// Empty for a fresh temporary profile.
    std::filesystem::path dataFolder;
    host::Device device;
    unsigned seed = 1;
    /// The local time at which the run starts.
    std::string time = "2026-03-02T12:00:00";
    bool drawsEveryFrame = false;
};

/// From "2026-03-02T12:00:00".
std::optional<std::time_t> parseLocalTime(const std::string& text);

Json::Value toJson(const host::Value& value);
/// Null unless the whole text is JSON.
Json::Value parseJson(const std::string& text);
std::string toLine(const Json::Value& value);

/// The host made repeatable: a profile of its own, a seeded generator, a wall clock that moves only when told to, no
/// sound card, and a record of the Java calls. It loads the library but does not launch the game.
class Sandbox {
public:
    /// Ends the process with a message when the profile cannot be opened.
    explicit Sandbox(const Options& options);

    host::JavaSide& getJava() { return *java_; }
    host::Activity& getActivity() { return *activity_; }
    host::KeyValueStore& getStore() { return profile_.getStore(); }

    void moveClock(double seconds);
    /// For a process that ends without running destructors.
    void removeTempFolder() { tempFolder_.reset(); }

    /// The Java calls since the last time, store access left out: a list of {"name", "args"}.
    Json::Value takeCalls();

private:
    std::optional<TempFolder> tempFolder_;
    host::Profile profile_;
    std::optional<host::JavaSide> java_;
    std::optional<host::Activity> activity_;
    std::vector<std::pair<std::string, host::List>> calls_;
};

}  // namespace drive
