/*
 * Reads a folder of JSON files into named sections of entries and lists its SVG files. Each file
 * goes through readJson, which turns every top-level key into a section and lets spellOut multiply
 * entries whose names have braces. Sections of the same name from several files are joined. Only
 * when all files are read does inherit fill in the "like" entries, since a model may come from a
 * later file.
 */
#include "tools/assetc/core/Sources.h"

#include <algorithm>
#include <memory>

#include "tools/assetc/core/Diagnostics.h"

namespace assetc {
namespace {

/// The items of "01..08" or "on,off".
std::vector<std::string> itemsOfRun(const std::string& run) {
    // The position of the dots is also the width of the first number, to which the others are
    // padded: 08..10 gives 08, 09, 10, and 8..10 gives 8, 9, 10. A run whose first number exceeds
    // its last gives no items, so its entry disappears.
    const size_t dots = run.find("..");
    if (dots == run.npos) return split(run, ',');
    std::vector<std::string> items;
    const int last = static_cast<int>(toNumber(run.substr(dots + 2)));
    for (int number = static_cast<int>(toNumber(run.substr(0, dots))); number <= last; ++number) {
        const std::string digits = std::to_string(number);
        items.push_back(std::string(dots - std::min(dots, digits.size()), '0') + digits);
    }
    return items;
}

void spellOut(const Entry& entry, Entries& entries) {
    const size_t open = entry.name.find('{');
    // With no opening brace the search starts at npos and finds nothing, so one test covers both
    // missing braces.
    const size_t close = entry.name.find('}', open);
    if (close == std::string::npos) {
        entries.push_back(entry);
        return;
    }
    const std::vector<std::string> items = itemsOfRun(entry.name.substr(open + 1, close - open - 1));
    for (size_t index = 0; index < items.size(); ++index) {
        Entry item = entry;
        item.name.replace(open, close - open + 1, items[index]);
        const std::string number = isNumber(items[index]) ? toText(toNumber(items[index])) : std::to_string(index);
        // The outer brace sets i and a further one j, while v, n and t describe the brace expanded
        // last. For a{1..2}{x,y} the entry a2x has i = 2, j = 0, v = x, n = 2 and t = 0.
        item.variables[entry.variables.contains("i") ? "j" : "i"] = number;
        item.variables["v"] = items[index];
        item.variables["n"] = std::to_string(items.size());
        // Divides by the count, so t stays below 1: four items get 0, 0.25, 0.5 and 0.75.
        item.variables["t"] = toText(static_cast<double>(index) / static_cast<double>(items.size()));
        spellOut(item, entries);
    }
}

/// Fills in what an entry takes from the one that it is "like".
void inherit(Entry& entry, const Entries& section) {
    constexpr int kLongestChain = 8;
    const Where where(entry.place());
    for (int link = 0; entry.value.isObject() && entry.value.isMember("like"); ++link) {
        Json::Value like;
        // Removing the key first lets the model's own "like" be copied below, which carries the
        // loop on to the next link. The limit stops chains that run in a circle, such as a like b,
        // b like c and c like b.
        entry.value.removeMember("like", &like);
        const auto model = std::ranges::find(section, like.isString() ? like.asString() : "", &Entry::name);
        if (model == section.end() || !model->value.isObject() || link == kLongestChain) {
            fail("\"like\" names no usable entry: " + toJsonText(like));
            return;
        }
        for (const std::string& key : model->value.getMemberNames()) {
            // The entry's own value wins as a whole; nested objects are not merged.
            if (!entry.value.isMember(key)) entry.value[key] = model->value[key];
        }
    }
}

}  // namespace

Sources::Sources(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> files(fs::recursive_directory_iterator(folder, error), {});
    if (error) fail("cannot read " + folder.string());
    // Directory iteration has no fixed order, so sorting makes entries come out in the same order
    // on every machine.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        if (file.extension() == ".json") readJson(file);
        if (file.extension() == ".svg") svgFiles_.push_back(file);
    }
    for (auto& [name, entries] : sections_) {
        for (Entry& entry : entries) {
            inherit(entry, entries);
        }
    }
}

const Entries& Sources::section(const std::string& name) const {
    // A shared empty list lets callers loop over a section that does not exist.
    static const Entries kNone;
    const auto found = sections_.find(name);
    return found == sections_.end() ? kNone : found->second;
}

void Sources::readJson(const fs::path& file) {
    const Where where(file.string());
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Without this a repeated key would silently replace the earlier one.
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const std::string text = readFile(file).value_or("");
    Json::Value root;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
        fail(errors);
        return;
    }
    for (const std::string& name : keysInOrder(root)) {
        const Where section(name);
        std::ranges::move(entriesOf(root[name], file), std::back_inserter(sections_[name]));
    }
}

std::vector<std::string> keysInOrder(const Json::Value& object) {
    if (!object.isObject()) {
        fail("expected an object");
        return {};
    }
    std::vector<std::string> keys = object.getMemberNames();
    // getMemberNames sorts by name, so the offsets from parsing are needed to restore the order of
    // the source.
    std::ranges::stable_sort(keys, {}, [&](const std::string& key) { return object[key].getOffsetStart(); });
    return keys;
}

Entries entriesOf(const Json::Value& object, const fs::path& file) {
    Entries entries;
    for (const std::string& key : keysInOrder(object)) {
        spellOut({key, object[key], file, {}}, entries);
    }
    return entries;
}

std::string toJsonText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    // With 15 digits 0.1 is written as 0.1; 17 would give 0.10000000000000001.
    builder["precision"] = 15;
    return Json::writeString(builder, value);
}

}  // namespace assetc
