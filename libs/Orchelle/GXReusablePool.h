#pragma once

#include <string>
#include <vector>

#include "libs/Orchelle/GXGameObject.h"

/// Keeps game objects that have left play so that they can be handed out again. It keeps both the free objects and
/// those in use alive. ActorFactoryBase owns one for each actor type.
class GXReusablePool : public engine::Object {
public:
    static GXReusablePool* poolWithCapacityDef(int capacity, const std::string& className);
    static GXReusablePool* poolWithCapacityGameObj(int capacity, GXGameObject* prototype);
    static GXReusablePool* poolWithCapacityCloneableObj(int capacity, GXGameObject* source);

    bool initWithCapacityDef(int capacity, const std::string& className);
    bool initWithCapacityGameObj(int capacity, GXGameObject* prototype);
    bool initWithCapacityCloneableObj(int capacity, GXGameObject* source);
    /// Starts afresh with `capacity` free objects.
    void createWithCapacity(int capacity);

    /// The object returned last, or a new one; null when none can be built.
    GXGameObject* getObject();
    /// Ignores an object that is not in use, so that one returned twice is not handed out twice.
    void returnObject(GXGameObject* object);

    /// These drop free objects only: all of them, all but the first, or the given one.
    void cleanAllObj() { trimFreeList(0); }
    void removeObj() { trimFreeList(0); }
    void cleanObj() { trimFreeList(1); }
    void cleanObj(GXGameObject* object);
    void logActorCounter() const {}

    std::size_t getFreeCount() const { return freeList_.size(); }
    std::size_t getInUseCount() const { return inUse_.size(); }

    /// A new autoreleased actor of the pool's class; null for an unknown class or when its sprite cannot be made.
    GXGameObject* createGameObjectByDef();
    /// Objects cannot be built from a prototype or by copying.
    GXGameObject* createGameObjectByObj() { return nullptr; }
    GXGameObject* createGameObjectByCopy() { return nullptr; }

private:
    void trimFreeList(std::size_t keep);

    std::vector<engine::Ref<GXGameObject>> freeList_;
    std::vector<engine::Ref<GXGameObject>> inUse_;
    engine::Ref<GXGameObject> prototype_;
    engine::Ref<GXGameObject> cloneSource_;
    std::string defName_;
    GXGameObject* (GXReusablePool::*creator_)() = &GXReusablePool::createGameObjectByDef;
};
