#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Scene;
class Value;
}  // namespace engine
class CObject;

/// Builds a tree of nodes from a ".ccb" layout file. The top node is usually a CObject, which gets the file's named
/// nodes and its menu presses. The reader keeps nothing between calls, and all nodes are autoreleased.
class CCBReader {
public:
    static CCBReader* sharedCCBReader();
    static void purgeCCBReader();

    /// The file name is one that CCResource has already mapped. Null when the file cannot be read or is too new.
    static engine::Node* nodeGraphFromFile(const std::string& fileName, engine::Node* owner = nullptr);
    /// The same, or null when the top node is not a T.
    template <typename T>
    static T* nodeGraphFromFile(const std::string& fileName) {
        return dynamic_cast<T*>(nodeGraphFromFile(fileName));
    }
    static engine::Node* nodeGraphFromDictionary(const engine::Value& document, engine::Node* owner = nullptr);
    /// For a layout editor: builds plain nodes and records what they lack in `extraProperties`, by node tag.
    static engine::Node* nodeGraphForEditing(const engine::Value& document, engine::Value& extraProperties);
    static engine::Scene* sceneWithNodeGraphFromFile(const std::string& fileName, engine::Node* owner = nullptr);

    /// An autoreleased instance whose member setters are registered; null for an empty or unknown name.
    static CObject* createCustomClassWithName(const std::string& name);
};
