/*
 * Sets up a host whose time, randomness and storage are the same on every run, and converts its
 * values to and from JSON. The constructor fixes the environment, the clock and the seed before it
 * opens the profile and builds the Java side and the activity on top of it. From then on an
 * observer collects Java calls until takeCalls hands them over. The simulated time is one variable
 * for the whole process, so two sandboxes would share it.
 */
#include "tests/drive/Sandbox.h"

#include <atomic>
#include <cstdlib>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace drive {
namespace {

/// The HTTP worker reads it too.
std::atomic<double> simulatedTime;

bool isStoreAccess(const std::string& method) {
    return method.ends_with("ForKey") || method == "getMissionCount";
}

}  // namespace

TempFolder::TempFolder() {
    // mkdtemp writes the final name over the X's, so the string must be writable, and it holds the
    // real path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "tidalune-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror(pattern.c_str());
        std::exit(EXIT_FAILURE);
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::optional<std::time_t> parseLocalTime(const std::string& text) {
    // The -1 leaves it to mktime to find out whether daylight saving applies on that date.
    std::tm time{.tm_isdst = -1};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // Text left over is refused too: "2026-03-02T12:00:00Z" stops at the Z and gives nothing.
    if (!end || *end) return std::nullopt;
    return std::mktime(&time);
}

Json::Value toJson(const host::Value& value) {
    if (const auto* list = value.as<host::List>()) {
        Json::Value array(Json::arrayValue);
        for (const host::Value& item : *list) {
            array.append(toJson(item));
        }
        return array;
    }
    if (const auto* table = value.as<host::Table>()) {
        Json::Value object(Json::objectValue);
        for (const auto& [key, item] : *table) {
            object[key] = toJson(item);
        }
        return object;
    }
    if (value.isNull()) return {};
    // as gives a pointer, so this asks for the kind of value and not its truth. A false passes the
    // test and is returned as false.
    if (value.as<bool>()) return value.toBool();
    if (value.as<std::string>()) return value.toText();
    if (value.as<int>()) return value.toInt();
    // By way of its shortest text, 0.8f reads 0.8.
    return std::strtod(value.toText().c_str(), nullptr);
}

Json::Value parseJson(const std::string& text) {
    Json::CharReaderBuilder reader;
    // Without this a text such as "{} x" would be accepted for its first part.
    reader["failIfExtra"] = true;
    std::istringstream stream(text);
    Json::Value value;
    return Json::parseFromStream(reader, stream, &value, nullptr) ? value : Json::Value();
}

std::string toLine(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    writer["precision"] = 12;
    return Json::writeString(writer, value);
}

Sandbox::Sandbox(const Options& options) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    // SDL would otherwise start a session bus wherever there is a display.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
    // Loopback servers are not reached through a proxy.
    setenv("no_proxy", "127.0.0.1,localhost", true);
    // Throws when the time does not parse, so callers check it beforehand, as the option parser
    // does.
    simulatedTime = static_cast<double>(parseLocalTime(options.time).value());
    engine::setClockSource([] { return simulatedTime.load(); });
    engine::setRandomSeed(options.seed);

    // The temporary folder exists only when no folder was named. It is declared ahead of the
    // profile, so it is destroyed after everything that uses it.
    if (!profile_.open(options.dataFolder.empty() ? tempFolder_.emplace().getPath() : options.dataFolder)) {
        std::fprintf(stderr, "tidalune-drive: %s\n", profile_.getError().c_str());
        std::exit(EXIT_FAILURE);
    }
    java_.emplace(profile_, options.device);
    // The observer keeps this object's address, so a Sandbox has to stay where it was built.
    java_->getVm().observe([this](const std::string& name, const host::List& arguments) {
        if (!isStoreAccess(name)) calls_.emplace_back(name, arguments);
    });
    activity_.emplace(*java_, host::Activity::findAssetFolder());
}

void Sandbox::moveClock(double seconds) {
    simulatedTime += seconds;
}

Json::Value Sandbox::takeCalls() {
    Json::Value list(Json::arrayValue);
    // The exchange empties the record while the old one is being read, so each call is reported
    // once.
    for (const auto& [name, arguments] : std::exchange(calls_, {})) {
        Json::Value& call = list.append({});
        call["name"] = name;
        call["args"] = toJson(arguments);
    }
    return list;
}

}  // namespace drive
