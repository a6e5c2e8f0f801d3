/*
 * Collects the plan of a built folder and then brings the folder in line with it. add and
 * addVariants fill the jobs, and build compares each job's key with the record of the last build,
 * makes what differs on several threads and saves the record again. Variants with equal keys share
 * one file, and fileFor and nameMap tell which file a name leads to. All additions must come
 * before build, which also deletes recorded files that the plan lacks.
 */
#include "tools/assetc/core/Outputs.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "tools/assetc/core/Diagnostics.h"

namespace assetc {
namespace {

/// Lists the key of every file that the last build left in the folder.
constexpr const char* kRecordName = ".built";

std::string withSuffix(const std::string& name, const std::string& suffix) {
    // Without a dot rfind returns npos, and the suffix goes to the end. With one, a.png and _x
    // give a_x.png.
    return std::string(name).insert(std::min(name.rfind('.'), name.size()), suffix);
}

std::map<std::string, std::string> readRecord(const fs::path& folder) {
    std::map<std::string, std::string> keys;
    for (const std::string& line : split(readFile(folder / kRecordName).value_or(""), '\n')) {
        // The first blank ends the key, so a name may contain blanks but a key may not.
        if (const size_t blank = line.find(' '); blank != line.npos)
            keys[line.substr(blank + 1)] = line.substr(0, blank);
    }
    return keys;
}

void writeRecord(const fs::path& folder, const std::map<std::string, std::string>& keys) {
    std::string text;
    for (const auto& [name, key] : keys) {
        text += key + " " + name + "\n";
    }
    writeFile(folder / kRecordName, text);
}

}  // namespace

void Outputs::add(const std::string& name, Recipe recipe) {
    // The first recipe for a name stays; a later one is reported and dropped. The place is kept so
    // that build can restore it for messages.
    const auto [job, added] = jobs_.try_emplace(name, Job{std::move(recipe), Where::path()});
    if (!added) fail(name + " is also made by " + job->second.place);
}

Outputs::Files Outputs::addVariants(const std::string& name, const std::function<Recipe(Variant)>& recipeFor) {
    Files files;
    std::map<std::string, std::string> fileOfKey;
    for (const int set : {kLargeSet, 0, kTvSet}) {
        for (int language = 0; language < std::ssize(kLanguages); ++language) {
            Recipe recipe = recipeFor({set, language});
            const std::string suffix = std::string(kLanguages[language].suffix) + kSets[set].suffix;
            // The first variant with a key names the file for all that share it. If all are equal,
            // fileFor returns the plain name, so the suffixes of the large set and of the first
            // language have to be empty.
            const auto [file, isNew] = fileOfKey.try_emplace(recipe.key, withSuffix(name, suffix));
            if (isNew) add(file->second, std::move(recipe));
            files[{set, language}] = file->second;
        }
    }
    if (fileOfKey.size() > 1) variants_.try_emplace(name, files);
    return files;
}

std::string Outputs::fileFor(const std::string& name, Variant variant) const {
    const auto found = variants_.find(name);
    return found == variants_.end() ? name : found->second.at(variant);
}

// Entries that would repeat the name itself or the first language's file are left out, so a lookup
// has to fall back on those.
Json::Value Outputs::nameMap(int set) const {
    Json::Value map(Json::objectValue);
    for (const auto& [name, files] : variants_) {
        const std::string& english = files.at({set, 0});
        if (english != name) map[name][kLanguages[0].nameMapKey] = english;
        for (int language = 1; language < std::ssize(kLanguages); ++language) {
            const std::string& file = files.at({set, language});
            if (file == english) continue;
            map[name][kLanguages[language].nameMapKey] = file;
            // Some screens append the language's suffix themselves before they look a name up.
            const std::string suffixed = withSuffix(name, kLanguages[language].suffix);
            if (suffixed != file) map[suffixed][kLanguages[0].nameMapKey] = file;
        }
    }
    return map;
}

int Outputs::build(const fs::path& folder, const Cache& cache) const {
    std::error_code error;
    std::map<std::string, std::string> record = readRecord(folder);
    // Goes by the record alone: a file in the folder that no build has recorded is left where it
    // is.
    std::erase_if(record, [&](const auto& built) {
        if (!has(built.first)) fs::remove(folder / built.first, error);
        return !has(built.first);
    });

    std::vector<std::string> due;
    for (const auto& [name, job] : jobs_) {
        if (record[name] == job.recipe.key && fs::exists(folder / name, error)) continue;
        // The mark stays if making the file fails, so the next build tries again. It also ensures
        // that each due name has its entry before the threads start.
        record[name] = "-";
        due.push_back(name);
    }
    // An interrupted build must not leave an old key on record for a file that it has replaced.
    writeRecord(folder, record);

    std::atomic<int> written = 0;
    inParallel(due.size(), [&](size_t index) {
        const Job& job = jobs_.at(due[index]);
        const Where where(job.place);
        const Bytes bytes = cache.get(job.recipe);
        if (!bytes) fail("cannot make " + due[index]);
        if (!bytes || !writeFile(folder / due[index], *bytes)) return;
        // Each thread assigns to a different, existing entry and the map itself does not change,
        // so no lock is needed.
        record.at(due[index]) = job.recipe.key;
        ++written;
    });
    writeRecord(folder, record);
    return written;
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence the minimum of one; a count of 0 starts no thread.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The atomic increment gives each index to one thread. The workers are joined on
            // return, before next is destroyed. The work must not throw, as an exception that
            // leaves a thread ends the program.
            for (size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

}  // namespace assetc
