#pragma once

#include <string>

#include "SharedClasses/Shell/BaseActor.h"

class GXReusablePool;

/// Hands out actors by type name from one pool per type. Pooled actors draw into the batch nodes of the scene they
/// were built in, so a play scene registers the types when it is set up and calls cleanAllRes when it ends.
class ActorFactoryBase {
public:
    static void registerType(const std::string& typeName);
    static void registerAllActorType();

    /// An actor under a new name (the type name, "_" and a running number, at most 63 characters), kept alive by its
    /// pool; null when the type is not registered or cannot be built.
    static BaseActor* create(const std::string& typeName);
    /// The same, for a caller that knows the class: `ActorFactoryBase::create<BulletActor>("BulletActor10")`.
    template <typename T>
    static T* create(const std::string& typeName) {
        return dynamic_cast<T*>(create(typeName));
    }
    static void returnActor(GXGameObject* actor);

    /// Keeps one free actor of each type.
    static void cleanRes();
    /// Leaves no free actor in any pool; the types stay registered.
    static void dropFreeActors();
    /// Drops every pool; types have to be registered again.
    static void cleanAllRes();
    /// Drops the free actors of one type, which stays registered.
    static void removeResByKey(const std::string& typeName);
    static void loadStatus();

    /// The pool of a type, or null.
    static GXReusablePool* getPool(const std::string& typeName);
};
