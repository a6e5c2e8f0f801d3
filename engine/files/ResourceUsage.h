#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// One resource and the stages that use it.
struct ResourceInfo {
    /// The delegate's own numbering.
    int kind = 0;
    /// The logical name, before any look-up by resource set or language.
    std::string name;
    bool withLanguage = false;
    /// Bit n is set when stage n uses the resource.
    int stageBits = 0;
    bool notTexture = false;
};

using ResourceInfoMap = std::map<std::string, ResourceInfo>;

/// Turns the path of a file that the engine opened into an entry.
class ResourceUsageDelegate : public Object {
public:
    /// False when such a file is not recorded.
    virtual bool cache(const std::string& path, const std::string& extension, ResourceInfo& entry) = 0;
};

/// Remembers which pictures and sheets each stage opens, so that those which all stages share can be loaded early.
class ResourceUsage {
public:
    static ResourceUsage& shared();

    /// The master switch: while `disabled`, nothing is recorded, whatever `setIsCacheEnable` says, nor saved.
    /// Otherwise the entries that an earlier run saved come back.
    void init(bool disabled);
    /// Keeps the entries in the writable folder, for the next run.
    void save() const;
    void setIsCacheEnable(bool recording) { recording_ = recording; }
    bool getIsCacheEnable() const { return recording_ && !disabled_; }
    /// Not retained.
    void setDelegate(ResourceUsageDelegate* delegate) { delegate_ = delegate; }

    void record(const std::string& path);
    const ResourceInfoMap& getEntries() const { return entries_; }

private:
    bool disabled_ = true;
    bool recording_ = false;
    ResourceUsageDelegate* delegate_ = nullptr;
    ResourceInfoMap entries_;
};

}  // namespace engine
