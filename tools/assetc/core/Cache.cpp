/*
 * Serves the bytes of a recipe: cheap ones are made on the spot, others come from a file named by
 * the key or are made and stored there. A recipe that yields nothing leaves no file, so a later
 * call tries again.
 */
#include "tools/assetc/core/Cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace assetc {

Recipe Recipe::cached(std::string_view inputs, std::function<Bytes()> make) {
    return {digest(inputs), std::move(make), true};
}

Recipe Recipe::ready(std::string bytes) {
    // Taken before the bytes are moved into the lambda.
    std::string key = digest(bytes);
    return {std::move(key), [bytes = std::move(bytes)] { return bytes; }, false};
}

Cache::Cache(fs::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    fs::create_directories(folder_, error);
}

Bytes Cache::get(const Recipe& recipe) const {
    if (!recipe.worthCaching) return recipe.make();
    const fs::path path = folder_ / recipe.key;
    if (Bytes stored = readFile(path)) return stored;

    // The lock only saves work: two makers at once would store the same bytes.
    const std::string lockPath = path.string() + ".lock";
    const int lock = open(lockPath.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    if (lock >= 0) flock(lock, LOCK_EX);
    // Another maker may have stored the result while this one waited.
    Bytes bytes = readFile(path);
    if (!bytes) {
        bytes = recipe.make();
        if (bytes) writeFile(path, *bytes);
    }
    if (lock >= 0) {
        unlink(lockPath.c_str());
        close(lock);
    }
    return bytes;
}

}  // namespace assetc
