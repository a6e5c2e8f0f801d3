#pragma once

#include <filesystem>
#include <string>

#include "host/storage/Database.h"
#include "host/storage/KeyValueStore.h"

namespace host {

/// One player's data folder: the key-value store, the game's SQL database and the files that the game writes.
/// Only one running program can hold a profile.
class Profile {
public:
    /// The key of the device id, which is made once: every signed save depends on it.
    static constexpr char kDeviceIdKey[] = "host.deviceId";

    /// The folder under the XDG data folder; empty when the user has no home.
    static std::filesystem::path getDefaultFolder();

    Profile() = default;
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    /// Creates what is missing. On failure nothing existing has been changed, and `getError` says why.
    bool open(const std::filesystem::path& folder);
    const std::string& getError() const { return error_; }

    KeyValueStore& getStore() { return store_; }
    Database& getGameDatabase() { return gameDatabase_; }
    /// The game's writable path.
    std::filesystem::path getFilesFolder() const { return folder_ / "files"; }
    std::filesystem::path getPhotoFolder() const { return folder_ / "photos"; }

private:
    bool fail(const std::string& reason);

    std::filesystem::path folder_;
    int lock_ = -1;
    KeyValueStore store_;
    Database gameDatabase_;
    std::string error_;
};

}  // namespace host
