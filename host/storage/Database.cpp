#include "host/storage/Database.h"

#include <sqlite3.h>

#include <memory>

namespace host {
namespace {

/// Even a program that only reads the file, a backup for one, can hold it for a moment.
constexpr int kLongestLockMilliseconds = 250;

void bind(sqlite3_stmt* statement, int position, const Value& value) {
    if (const auto* text = value.as<std::string>()) {
        sqlite3_bind_text(statement, position, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else if (value.as<float>() || value.as<double>()) {
        sqlite3_bind_double(statement, position, value.toNumber());
    } else if (!value.isNull()) {
        sqlite3_bind_int(statement, position, value.toInt());
    }
}

Value readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
        }
    }
}

}  // namespace

Database::~Database() {
    sqlite3_close(handle_);
}

bool Database::open(const std::filesystem::path& file) {
    name_ = file.string();
    if (sqlite3_open(name_.c_str(), &handle_) != SQLITE_OK) return fail(sqlite3_errmsg(handle_));
    if (sqlite3_db_readonly(handle_, "main")) return fail("the file cannot be written");
    sqlite3_busy_timeout(handle_, kLongestLockMilliseconds);

    std::string verdict;
    if (!run("PRAGMA quick_check(1)", {}, [&](const Table& row) { verdict = row[0].second.toText(); })) return false;
    if (verdict != "ok") return fail("the file is damaged");

    // With a write-ahead log a commit survives the process without making the frame wait for the disk.
    return run("PRAGMA synchronous = NORMAL") && run("PRAGMA journal_mode = WAL");
}

bool Database::run(const std::string& statement, const List& bindings, const std::function<void(const Table&)>& visit) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(handle_, statement.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        return fail(sqlite3_errmsg(handle_));
    }
    if (!prepared) return true;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        bind(prepared, static_cast<int>(i) + 1, bindings[i]);
    }

    int status;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        if (!visit) continue;
        Table row;
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.emplace_back(sqlite3_column_name(prepared, column), readColumn(prepared, column));
        }
        visit(row);
    }
    return status == SQLITE_DONE || fail(sqlite3_errmsg(handle_));
}

bool Database::fail(const std::string& reason) {
    error_ = name_ + ": " + reason;
    return false;
}

}  // namespace host
