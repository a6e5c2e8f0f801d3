/*
 * Looks up shared definitions by name and drops those that nobody else uses.
 */
#include "libs/Orchelle/GXObjectDefPool.h"

GXObjectDefPool* GXObjectDefPool::sharedPool() {
    static const engine::Ref<GXObjectDefPool> pool = engine::make<GXObjectDefPool>();
    return pool;
}

bool GXObjectDefPool::init() {
    definitions_.clear();
    return true;
}

engine::Object* GXObjectDefPool::getObject(const std::string& name) const {
    const auto found = definitions_.find(name);
    // The caller gets no reference of its own and must retain the object to keep it past
    // releaseUnUsedObjects.
    return found == definitions_.end() ? nullptr : found->second.get();
}

void GXObjectDefPool::releaseUnUsedObjects() {
    // A count of 1 is the pool's own reference; at 2 someone else still holds the object, so it
    // stays.
    std::erase_if(definitions_,
                  [](const auto& entry) { return !entry.second || entry.second->getReferenceCount() == 1; });
}
