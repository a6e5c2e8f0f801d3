#include "engine/files/ResourceUsage.h"

#include <filesystem>

namespace engine {

ResourceUsage& ResourceUsage::shared() {
    static auto* usage = new ResourceUsage;
    return *usage;
}

void ResourceUsage::record(const std::string& path) {
    ResourceInfo entry;
    if (!getIsCacheEnable() || !delegate_) return;
    if (!delegate_->cache(path, std::filesystem::path(path).extension(), entry)) return;
    ResourceInfo& known = entries_[entry.name];
    entry.stageBits |= known.stageBits;
    known = entry;
}

}  // namespace engine
