/*
 * Reads a file into memory in one go and writes it out again.
 */
#include "extern/CCFileData.h"

#include <cstdio>

#include "engine/files/Files.h"

bool CCFileData::reset(const std::string& path, const char* mode, bool quiet) {
    // Text and binary modes read the same bytes on every platform the game runs on.
    std::optional<engine::files::Probing> probing;
    // Stays in force until the function returns, and so covers the read below.
    if (quiet) probing.emplace();
    buffer_ = engine::files::read(path);
    return buffer_.has_value();
}

bool CCFileData::save(const char* path, const char* mode) const {
    std::FILE* file = path && mode ? std::fopen(path, mode) : nullptr;
    if (!file) return false;
    const bool written = getSize() == 0 || std::fwrite(getBuffer(), 1, getSize(), file) == getSize();
    // Closing comes first so that it happens even after a short write; it also flushes, so its
    // failure counts.
    return std::fclose(file) == 0 && written;
}

const unsigned char* CCFileData::getBuffer() const {
    return buffer_ ? reinterpret_cast<const unsigned char*>(buffer_->data()) : nullptr;
}
