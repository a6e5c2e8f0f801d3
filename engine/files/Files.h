#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where the package's assets and the player's files are, and reading and writing whole files.
/// A relative name is an asset; an absolute one stands for itself.
namespace engine::files {

void setAssetFolder(const std::string& folder);
void setWritableFolder(const std::string& folder);

/// Ends in "/".
const std::string& writablePath();
std::string fullPath(const std::string& name);
/// The full path of `name` + ".json".
std::string jsonPath(const std::string& name);

/// The name of the file `other` in the folder of `name`.
std::string beside(const std::string& name, const std::string& other);

bool exists(const std::string& name);
/// The file's bytes. A file that cannot be read is reported as missing; probe with `exists` or `Probing`.
std::optional<std::string> read(const std::string& name);
/// Replaces the file in one step, making its folder if need be. On failure the old file stays.
bool write(const std::string& path, std::string_view bytes);

/// The missing-file pop-up. It goes to the log and is counted, unless it is switched off.
void reportMissing(const std::string& name);
int getMissingCount();
void setReportsMissing(bool on);
bool reportsMissing();

/// Switches the missing-file pop-up off while it lives, for trying a name that may well not be there.
class Probing {
public:
    Probing() { setReportsMissing(false); }
    ~Probing() { setReportsMissing(before_); }
    Probing(const Probing&) = delete;
    Probing& operator=(const Probing&) = delete;

private:
    bool before_ = reportsMissing();
};

}  // namespace engine::files

namespace engine {

/// The kind of screen that the chosen files are made for.
struct CCFileUtils_wrapper {
    static bool isPad();
    static void setIsPad(bool pad);
    /// Whether the extra-wide phone pictures are in use; no Android device takes them.
    static constexpr bool isiPhone5() { return false; }
};

}  // namespace engine
