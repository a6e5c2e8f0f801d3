#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"

/// The process-wide store of object definitions by name.
class GXObjectDefPool : public engine::Object {
public:
    static GXObjectDefPool* sharedPool();

    bool init();

    void addObject(const std::string& name, engine::Object* definition) { definitions_[name] = definition; }
    engine::Object* getObject(const std::string& name) const;
    void releaseObject(const std::string& name) { definitions_.erase(name); }
    /// Drops the definitions that only the pool holds.
    void releaseUnUsedObjects();

private:
    std::map<std::string, engine::Ref<engine::Object>> definitions_;
};
