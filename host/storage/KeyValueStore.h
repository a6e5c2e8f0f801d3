#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "host/storage/Database.h"

namespace host {

/// The game's settings and progress. They are read many times a frame, so they are served from memory; `commit`
/// writes all changes in one transaction, which keeps a record and its signature together.
class KeyValueStore {
public:
    bool open(const std::filesystem::path& file);

    /// A bool, int, float or text; null when the key is absent.
    const Value& get(const std::string& key) const;
    /// Null removes the key.
    void set(const std::string& key, const Value& value);

    bool hasChanges() const { return !changed_.empty(); }
    /// After a failure the changes stay in memory for the next attempt.
    bool commit();
    const std::string& getError() const { return error_; }

private:
    bool write(const std::string& key);

    Database database_;
    std::unordered_map<std::string, Value> values_;
    std::set<std::string> changed_;
    std::string error_;
};

}  // namespace host
