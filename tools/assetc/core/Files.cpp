/*
 * Reads and writes whole files, fingerprints bytes and runs external programs. Failed writes,
 * tools and temporary folders are reported through fail, whereas readFile just returns nothing and
 * leaves the reaction to its caller. runTool keeps a program's output in a ScratchFolder of its
 * own, which goes away when the call ends.
 */
#include "tools/assetc/core/Files.h"

#include <fcntl.h>
#include <md5.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "tools/assetc/core/Diagnostics.h"

namespace assetc {
namespace {

// The process id keeps concurrent processes apart, the atomic counter the threads within one.
std::string uniqueName() {
    static std::atomic<int> counter;
    return "assetc-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

Bytes readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The temporary file is in the target's own folder because a rename cannot cross file systems.
    const fs::path temporary = path.parent_path() / ("." + uniqueName());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
    file.close();
    if (file) fs::rename(temporary, path, error);
    if (file && !error) return true;

    fs::remove(temporary, error);
    fail("cannot write " + path.string());
    return false;
}

std::string digest(std::string_view bytes) {
    char text[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), text);
}

bool runTool(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers lead into the caller's strings, and argv[0] is the program, so the list
        // must not be empty.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    const ScratchFolder scratch;
    const std::string log = scratch / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // This must follow the opening of the log, so that errors go there as well.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // Stays -1 when the program cannot be started, which then counts as a failure.
    int status = -1;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);

    if (status != 0) fail(arguments[0] + " failed or is not installed\n" + readFile(log).value_or(""));
    return status == 0;
}

ScratchFolder::ScratchFolder() {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "assetc-XXXXXX").string();
    // Fills in the X characters in place. On failure path_ stays empty and the destructor removes
    // nothing.
    if (mkdtemp(pattern.data())) {
        path_ = pattern;
    } else {
        fail("cannot make a temporary folder");
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    if (!path_.empty()) fs::remove_all(path_, error);
}

}  // namespace assetc
