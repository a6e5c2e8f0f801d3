/*
 * Runs driver scripts in two ways: line by line inside the test's process, or as a whole in a
 * separate `tidalune-drive` process. Both first turn "; " into line breaks, so one script text
 * works for either.
 */
#include "tests/support/GameFixture.h"

#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace {

std::string toLines(std::string script) {
    for (std::size_t at = 0; (at = script.find("; ", at)) != std::string::npos;) {
        script.replace(at, 2, "\n");
    }
    return script;
}

}  // namespace

void GameFixture::TearDown() {
    // Looks at `driver_` itself, because driver() would create one just to end it.
    if (!driver_) return;
    driver_->end();
    for (const std::string& fault : driver_->takeFaults()) {
        ADD_FAILURE() << fault;
    }
}

Json::Value GameFixture::run(const std::string& script) {
    Json::Value last;
    std::istringstream lines(toLines(script));
    for (std::string line; std::getline(lines, line);) {
        // A line that prints nothing keeps the earlier answer; a script without prints answers
        // null.
        last = driver().run(line).value_or(last);
    }
    return last;
}

void GameFixture::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

DriverRun::DriverRun(const std::filesystem::path& dataFolder, const std::string& script, const std::string& options) {
    const drive::TempFolder scratch;
    const std::filesystem::path input = scratch.getPath() / "script";
    const std::filesystem::path output = scratch.getPath() / "prints";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the process reads it.
    std::ofstream(input) << toLines(script) << '\n';

    // A path streams in quotes.
    std::ostringstream command;
    command << host::Activity::findAssetFolder().replace_filename("tidalune-drive") << " --data " << dataFolder << ' '
            << options << " < " << input << " > " << output;
    const int status = std::system(command.str().c_str());
    // Without a normal exit, `exitStatus` keeps its -1.
    if (WIFEXITED(status)) exitStatus = WEXITSTATUS(status);

    std::ifstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        prints.push_back(drive::parseJson(line));
    }
}
