/*
 * Collects which stages use which resource and carries that from run to run in a text file. `init`
 * comes first, as recording and saving are off until it enables them. `record` lets the delegate
 * describe a file and merges the result into the map.
 */
#include "engine/files/ResourceUsage.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/files/Files.h"

namespace engine {
namespace {

/// One entry a line: the quoted name, then the numbers.
std::string usagePath() {
    return files::writablePath() + "ResourceUsage.txt";
}

}  // namespace

ResourceUsage& ResourceUsage::shared() {
    static auto* usage = new ResourceUsage;
    return *usage;
}

void ResourceUsage::init(bool disabled) {
    disabled_ = disabled;
    // The first run has no file yet; checking beforehand keeps that from being reported as
    // missing.
    if (disabled_ || !files::exists(usagePath())) return;
    std::istringstream lines(files::read(usagePath()).value_or(""));
    ResourceInfo entry;
    // Quoting lets names contain spaces. Reading stops at the first entry that does not parse, and
    // those before it are kept.
    while (lines >> std::quoted(entry.name) >> entry.kind >> entry.withLanguage >> entry.stageBits >>
           entry.notTexture) {
        entries_[entry.name] = entry;
    }
}

void ResourceUsage::save() const {
    if (disabled_) return;
    std::ostringstream lines;
    for (const auto& [name, entry] : entries_) {
        lines << std::quoted(name) << ' ' << entry.kind << ' ' << entry.withLanguage << ' ' << entry.stageBits << ' '
              << entry.notTexture << '\n';
    }
    files::write(usagePath(), lines.str());
}

void ResourceUsage::record(const std::string& path) {
    ResourceInfo entry;
    if (!getIsCacheEnable() || !delegate_) return;
    if (!delegate_->cache(path, std::filesystem::path(path).extension(), entry)) return;
    ResourceInfo& known = entries_[entry.name];
    // Stage bits add up: known bits 1 and new bits 4 give 5. The other fields take their latest
    // values.
    entry.stageBits |= known.stageBits;
    known = entry;
}

}  // namespace engine
