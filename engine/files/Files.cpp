/*
 * Resolves names against the asset folder and reads and writes files whole. Names for reading pass
 * through `fullPath`, while `write` uses its path as given. A failed read ends in `reportMissing`,
 * which counts and logs it unless reports are off. The count is shared by all threads, but the
 * switch belongs to each thread.
 */
#include "engine/files/Files.h"

#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace files {
namespace {

std::string assetFolder = "assets/";
std::string writableFolder = "./";
std::atomic<int> missingCount = 0;
// Per thread, so that probing on one thread does not hide a missing file on another. Every thread
// starts with reports on.
thread_local bool reporting = true;

std::string withSlash(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + '/';
}

}  // namespace

void setAssetFolder(const std::string& folder) {
    std::error_code error;
    // An absolute folder keeps its meaning when the working directory changes, and the final slash
    // lets names be appended directly.
    assetFolder = withSlash(std::filesystem::absolute(folder, error));
}

void setWritableFolder(const std::string& folder) {
    std::error_code error;
    writableFolder = withSlash(std::filesystem::absolute(folder, error));
}

const std::string& writablePath() {
    return writableFolder;
}

std::string fullPath(const std::string& name) {
    return name.starts_with('/') ? name : assetFolder + name;
}

std::string jsonPath(const std::string& name) {
    return fullPath(name + ".json");
}

std::string beside(const std::string& name, const std::string& other) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so only `other` remains.
    // "ui/menu.json" and "a.png" give "ui/a.png".
    return name.substr(0, name.rfind('/') + 1) + other;
}

bool exists(const std::string& name) {
    std::error_code error;
    return std::filesystem::is_regular_file(fullPath(name), error);
}

std::optional<std::string> read(const std::string& name) {
    const std::string path = fullPath(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error) {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        // A read that falls short of the size counts as a failure. An empty file succeeds and
        // gives an empty string, not `nullopt`.
        if (std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return bytes;
    }
    reportMissing(name);
    return std::nullopt;
}

bool write(const std::string& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);

    // The bytes go to a draft in the same folder first, so a failed write cannot damage the old
    // file.
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a failure such as a full disk shows in `file` before the
    // rename.
    file.close();
    if (file) std::filesystem::rename(draft, path, error);
    if (file && !error) return true;

    logError("cannot write %s", path.c_str());
    std::filesystem::remove(draft, error);
    return false;
}

void reportMissing(const std::string& name) {
    if (!reporting) return;
    ++missingCount;
    logError("missing file: %s", name.c_str());
}

int getMissingCount() {
    return missingCount;
}
void setReportsMissing(bool on) {
    reporting = on;
}
bool reportsMissing() {
    return reporting;
}

}  // namespace files

namespace {
bool tablet = false;
}

bool CCFileUtils_wrapper::isPad() {
    return tablet;
}
void CCFileUtils_wrapper::setIsPad(bool pad) {
    tablet = pad;
}

}  // namespace engine
