#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The whole contents of one file, in memory.
class CCFileData {
public:
    /// Reads a file (an asset name or a full path) in place of the previous contents. With `quiet`, a missing file
    /// shows no message.
    bool reset(const std::string& path, const char* mode = "rb", bool quiet = false);
    /// Writes the contents with an fopen mode; false unless all of them reached the file.
    bool save(const char* path, const char* mode) const;

    /// Null when no file has been read.
    const unsigned char* getBuffer() const;
    std::size_t getSize() const { return getText().size(); }
    std::string_view getText() const { return buffer_ ? std::string_view(*buffer_) : std::string_view(); }

private:
    std::optional<std::string> buffer_;
};
