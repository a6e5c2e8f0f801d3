#pragma once

#include <json/json.h>

#include "tools/assetc/core/Expression.h"
#include "tools/assetc/core/Files.h"

namespace assetc {

/// One named thing in a section of a JSON source.
struct Entry {
    std::string name;
    Json::Value value;
    fs::path file;
    /// For a name with a run such as "coin_{01..08}.png" or "tab_{on,off}.png": i, j, t, n and v.
    Variables variables;

    /// For `Where`.
    std::string place() const { return file.string() + ": " + name; }
};

using Entries = std::vector<Entry>;

/// Everything under the assets' source folder. Each JSON file there is an object of sections, and each section an
/// object of entries; any number of files may add to a section.
class Sources {
public:
    explicit Sources(const fs::path& folder);

    const Entries& section(const std::string& name) const;
    const std::map<std::string, Entries>& sections() const { return sections_; }
    const std::vector<fs::path>& svgFiles() const { return svgFiles_; }

private:
    void readJson(const fs::path& file);

    std::map<std::string, Entries> sections_;
    std::vector<fs::path> svgFiles_;
};

/// An object's keys in the order in which the source has them.
std::vector<std::string> keysInOrder(const Json::Value& object);

/// The members of an object as entries, with runs in their names spelled out.
Entries entriesOf(const Json::Value& object, const fs::path& file);

/// JSON on one line.
std::string toJsonText(const Json::Value& value);

}  // namespace assetc
