// The game without a window, driven by a script on standard input. README.md beside this file lists the words.

#include <iostream>

#include "host/Arguments.h"
#include "sdk/Settings.h"
#include "tests/drive/Driver.h"

namespace {

// Differs from EXIT_FAILURE, so a caller can tell a bad command line from a run with faults.
constexpr int kBadOption = 2;

template <class T>
bool assign(T& target, const std::optional<T>& value) {
    // An unreadable value leaves the default in place and shows up only in the result.
    if (value) target = *value;
    return value.has_value();
}

// False stands for an unknown name as well as for a value that cannot be used. main treats both
// alike.
bool applyOption(const std::string& name, const std::string& value, drive::Options& options) {
    host::Device& device = options.device;
    if (name == "--size") return host::parseSize(value, device);
    if (name == "--inches") return assign(device.panelInches, host::parseNumber<float>(value));
    if (name == "--lang") return assign(device.language, host::parseLanguage(value));
    if (name == "--seed") return assign(options.seed, host::parseNumber<unsigned>(value));
    if (name == "--time") return drive::parseLocalTime(options.time = value).has_value();
    // An empty path is refused because in Options it means a temporary profile.
    if (name == "--data") return !(options.dataFolder = value).empty();
    if (name != "--server" && name != "--time-service") return false;
    (name == "--server" ? settings::gameServerAddress : settings::timeServiceAddress) = value;
    // Naming either server also puts the simulated device online.
    device.hasNetwork = true;
    return true;
}

int report(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) {
        std::cerr << "tidalune-drive: " << fault << '\n';
    }
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--draw") {
            options.drawsEveryFrame = true;
        } else if (++i == argc || !applyOption(name, argv[i], options)) {
            std::cerr << "tidalune-drive: bad option " << name << '\n';
            return kBadOption;
        }
    }

    drive::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // On a blank line the search finds nothing, and npos + 1 wraps to 0, so the whole line is
        // erased.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        line.erase(0, line.find_first_not_of(" \t"));
        if (line == "kill") {
            // Leaves without shutting the game down. _Exit runs no destructors, so the temporary
            // folder has to be removed by hand first.
            const int status = report(driver.takeFaults());
            driver.getSandbox().removeTempFolder();
            std::_Exit(status);
        }
        // std::endl flushes, so a program at the other end of a pipe gets each answer before it
        // sends its next line.
        if (const auto printed = driver.run(line)) std::cout << drive::toLine(*printed) << std::endl;
    }
    // Comes before the faults are taken, so that those of the shutdown count as well.
    driver.end();
    return report(driver.takeFaults());
}
