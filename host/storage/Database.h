#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "host/java/Value.h"

struct sqlite3;

namespace host {

/// One SQLite file. After a failure `getError` says what went wrong.
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Opens or creates the file for writing. A damaged file is refused and left as it is.
    bool open(const std::filesystem::path& file);

    /// Runs one statement with its "?" bound in order, and hands each row to `visit`, keyed by column name.
    bool run(const std::string& statement, const List& bindings = {},
             const std::function<void(const Table& row)>& visit = {});

    const std::string& getError() const { return error_; }

private:
    bool fail(const std::string& reason);

    sqlite3* handle_ = nullptr;
    std::string name_;
    std::string error_;
};

}  // namespace host
