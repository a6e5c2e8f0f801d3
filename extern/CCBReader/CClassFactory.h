#pragma once

#include <functional>
#include <map>
#include <string>

class CObject;

/// Makes the layers that layout files name as their custom class.
class CClassFactory {
public:
    /// Answers a new instance that is not autoreleased.
    using Creator = std::function<CObject*()>;

    static CClassFactory& sharedClassFactory();

    /// The first registration of a name wins.
    void registClass(const std::string& name, Creator creator) { creators_.emplace(name, std::move(creator)); }
    /// A new instance that the caller owns, or null for an unknown name.
    CObject* getClassByName(const std::string& name) const;

private:
    std::map<std::string, Creator> creators_;
};

/// Registers a class while the library loads. Each class keeps one as a static member:
///
///     CGenDynamic LoadingLayer::LoadingLayergd("LoadingLayer", &LoadingLayer::createInstance);
class CGenDynamic {
public:
    CGenDynamic(const std::string& name, CClassFactory::Creator creator) {
        CClassFactory::sharedClassFactory().registClass(name, std::move(creator));
    }
};
