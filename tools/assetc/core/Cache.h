#pragma once

#include <functional>

#include "tools/assetc/core/Files.h"

namespace assetc {

/// How to make some bytes. Recipes with the same key make the same bytes.
struct Recipe {
    /// `inputs` is everything that the result depends on, starting with the format's name and version. `make` runs on
    /// a worker thread after planning is over, and only when the cache does not have the result.
    static Recipe cached(std::string_view inputs, std::function<Bytes()> make);

    /// For bytes that are cheaper to compute than to look up.
    static Recipe ready(std::string bytes);

    std::string key;
    std::function<Bytes()> make;
    bool worthCaching = false;
};

/// A folder of results named by their recipes' keys. Any number of threads and builds may share it.
class Cache {
public:
    explicit Cache(fs::path folder);

    /// The stored result, or else a new one. While one caller makes a result, the others wait for it.
    Bytes get(const Recipe& recipe) const;

private:
    fs::path folder_;
};

}  // namespace assetc
