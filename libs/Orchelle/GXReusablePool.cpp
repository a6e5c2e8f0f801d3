/*
 * Moves game objects between a free list and an in-use list, each of which holds a reference, so
 * an object stays alive in either. The init methods choose a creator function, which both fills
 * the free list at the start and builds an extra object when getObject finds that list empty.
 */
#include "libs/Orchelle/GXReusablePool.h"

#include <algorithm>

#include "Classes/Shell/ActorClasses.h"

GXReusablePool* GXReusablePool::poolWithCapacityDef(int capacity, const std::string& className) {
    auto* pool = engine::autoreleased(new GXReusablePool);
    pool->initWithCapacityDef(capacity, className);
    return pool;
}

GXReusablePool* GXReusablePool::poolWithCapacityGameObj(int capacity, GXGameObject* prototype) {
    auto* pool = engine::autoreleased(new GXReusablePool);
    pool->initWithCapacityGameObj(capacity, prototype);
    return pool;
}

GXReusablePool* GXReusablePool::poolWithCapacityCloneableObj(int capacity, GXGameObject* source) {
    auto* pool = engine::autoreleased(new GXReusablePool);
    pool->initWithCapacityCloneableObj(capacity, source);
    return pool;
}

bool GXReusablePool::initWithCapacityDef(int capacity, const std::string& className) {
    defName_ = className;
    // Must be set before createWithCapacity, which calls it to fill the free list.
    creator_ = &GXReusablePool::createGameObjectByDef;
    createWithCapacity(capacity);
    return true;
}

bool GXReusablePool::initWithCapacityGameObj(int capacity, GXGameObject* prototype) {
    prototype_ = prototype;
    creator_ = &GXReusablePool::createGameObjectByObj;
    createWithCapacity(capacity);
    return true;
}

bool GXReusablePool::initWithCapacityCloneableObj(int capacity, GXGameObject* source) {
    cloneSource_ = source;
    creator_ = &GXReusablePool::createGameObjectByCopy;
    // The source counts as the first object.
    createWithCapacity(capacity - 1);
    return true;
}

void GXReusablePool::createWithCapacity(int capacity) {
    freeList_.clear();
    inUse_.clear();
    for (int i = 0; i < capacity; ++i) {
        // A creator that yields null adds nothing, so the free list may end up shorter than the
        // capacity.
        if (GXGameObject* object = (this->*creator_)()) freeList_.emplace_back(object);
    }
}

GXGameObject* GXReusablePool::getObject() {
    if (freeList_.empty()) {
        GXGameObject* object = (this->*creator_)();
        if (object) inUse_.emplace_back(object);
        return object;
    }
    // Taken from the back: if A and then B were returned, B goes out first.
    inUse_.push_back(std::move(freeList_.back()));
    freeList_.pop_back();
    return inUse_.back().get();
}

void GXReusablePool::returnObject(GXGameObject* object) {
    const auto used = std::find(inUse_.begin(), inUse_.end(), object);
    if (used == inUse_.end()) return;
    // Moved across before the erase, which would otherwise drop the pool's reference and
    // invalidate the iterator still needed here.
    freeList_.push_back(std::move(*used));
    inUse_.erase(used);
}

void GXReusablePool::cleanObj(GXGameObject* object) {
    const auto free = std::find(freeList_.begin(), freeList_.end(), object);
    if (free != freeList_.end()) freeList_.erase(free);
}

void GXReusablePool::trimFreeList(std::size_t keep) {
    // Trims from the back, so the entries that have lain longest stay: with A, B, C and a keep of
    // 1, A is left.
    while (freeList_.size() > keep) {
        freeList_.pop_back();
    }
}

GXGameObject* GXReusablePool::createGameObjectByDef() {
    return buildActorOfClass(defName_);
}
