#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

namespace fs = std::filesystem;

/// The contents of a file, or nothing when they could not be had.
using Bytes = std::optional<std::string>;

Bytes readFile(const fs::path& path);

/// Writes under another name and renames, so that no other process ever sees half a file. Reports failure.
bool writeFile(const fs::path& path, std::string_view bytes);

/// 32 hexadecimal digits that stand for the bytes.
std::string digest(std::string_view bytes);

/// Runs an installed program without a shell. When it fails, reports that together with what it printed.
bool runTool(const std::vector<std::string>& arguments);

/// An empty folder for a tool's intermediate files, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

}  // namespace assetc
