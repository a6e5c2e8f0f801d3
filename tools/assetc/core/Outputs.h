#pragma once

#include <json/json.h>

#include "tools/assetc/core/Cache.h"
#include "tools/assetc/core/Variant.h"

namespace assetc {

/// The plan of the built folder: which files it holds, how each is made, and which file a name stands for in each
/// resource set and language.
class Outputs {
public:
    using Files = std::map<Variant, std::string>;

    /// One file that serves all sets and languages.
    void add(const std::string& name, Recipe recipe);

    /// A file for each variant whose recipe differs from the others, under a suffixed name that the name maps lead to.
    Files addVariants(const std::string& name, const std::function<Recipe(Variant)>& recipeFor);

    bool has(const std::string& name) const { return jobs_.contains(name); }
    std::string fileFor(const std::string& name, Variant variant) const;
    Json::Value nameMap(int set) const;

    /// Makes, in parallel, the files that are missing or out of date, and removes those of earlier plans that are
    /// not in this one. Returns how many it wrote.
    int build(const fs::path& folder, const Cache& cache) const;

private:
    struct Job {
        Recipe recipe;
        std::string place;
    };

    std::map<std::string, Job> jobs_;
    std::map<std::string, Files> variants_;
};

/// Calls `work` with 0 to count - 1, on all cores.
void inParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace assetc
