#include "host/storage/Profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>

namespace host {
namespace {

constexpr int kDeviceIdDigits = 32;

std::string makeDeviceId() {
    std::random_device entropy;
    std::string id;
    for (int i = 0; i < kDeviceIdDigits; ++i) {
        id += "0123456789abcdef"[entropy() % 16];
    }
    return id;
}

}  // namespace

std::filesystem::path Profile::getDefaultFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::filesystem::path(data) / "tidalune";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::filesystem::path(home) / ".local/share/tidalune";
    return {};
}

Profile::~Profile() {
    if (lock_ >= 0) close(lock_);
}

bool Profile::open(const std::filesystem::path& folder) {
    std::error_code error;
    folder_ = std::filesystem::absolute(folder, error);
    if (!error) std::filesystem::create_directories(getFilesFolder(), error);
    if (error) return fail(folder.string() + ": " + error.message());

    lock_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0 || flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        return fail(folder_.string() + ": " +
                    (errno == EWOULDBLOCK ? "another Tidalune is using this data folder" : std::strerror(errno)));
    }

    if (!store_.open(folder_ / "store.db")) return fail(store_.getError());
    // The game recognises a new database by its having one table, the platform's own.
    if (!gameDatabase_.open(folder_ / "game.db") ||
        !gameDatabase_.run("CREATE TABLE IF NOT EXISTS host_metadata (locale TEXT)")) {
        return fail(gameDatabase_.getError());
    }

    if (store_.get(kDeviceIdKey).isNull()) store_.set(kDeviceIdKey, makeDeviceId());
    return store_.commit() || fail(store_.getError());
}

bool Profile::fail(const std::string& reason) {
    error_ = reason;
    return false;
}

}  // namespace host
