#include "host/storage/KeyValueStore.h"

#include <algorithm>

namespace host {
namespace {

const char* typeName(const Value& value) {
    return value.as<bool>() ? "boolean" : value.as<int>() ? "integer" : value.as<float>() ? "float" : "string";
}

Value restore(const std::string& type, const Value& stored) {
    if (type == "boolean") return stored.toBool();
    if (type == "integer") return stored.toInt();
    if (type == "float") return static_cast<float>(stored.toNumber());
    return stored.toText();
}

}  // namespace

bool KeyValueStore::open(const std::filesystem::path& file) {
    const auto load = [this](const Table& row) {
        values_[row[0].second.toText()] = restore(row[1].second.toText(), row[2].second);
    };
    const bool isOpen = database_.open(file) &&
                        database_.run("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, type TEXT, value)") &&
                        database_.run("SELECT key, type, value FROM store", {}, load);
    if (!isOpen) error_ = database_.getError();
    return isOpen;
}

const Value& KeyValueStore::get(const std::string& key) const {
    static const Value absent;
    const auto found = values_.find(key);
    return found == values_.end() ? absent : found->second;
}

void KeyValueStore::set(const std::string& key, const Value& value) {
    Value& stored = values_[key];
    if (stored == value) return;
    stored = value;
    changed_.insert(key);
}

bool KeyValueStore::commit() {
    if (changed_.empty()) return true;
    if (database_.run("BEGIN") && std::ranges::all_of(changed_, [this](auto& key) { return write(key); }) &&
        database_.run("COMMIT")) {
        changed_.clear();
        return true;
    }
    error_ = database_.getError();
    database_.run("ROLLBACK");
    return false;
}

bool KeyValueStore::write(const std::string& key) {
    const Value& value = get(key);
    if (value.isNull()) return database_.run("DELETE FROM store WHERE key = ?", {key});
    return database_.run("REPLACE INTO store VALUES (?, ?, ?)", {key, std::string(typeName(value)), value});
}

}  // namespace host
