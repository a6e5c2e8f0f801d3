#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {
class View;
}

/// The framework's hook for packed game data. The game's files lie loose among the assets, so a pack holds none.
class GXDataPack : public engine::Object {
public:
    static GXDataPack* sharedPacker();
    /// A second shared pack, named by the first call.
    static GXDataPack* sharedPackerWithData(const std::string& name);
    /// Replaces the named pack; false when there is none yet.
    static bool replaceSharedPacker(const std::string& name);

    bool init() { return true; }
    bool initWithPakData(const std::string& name);

    const std::string& getPath() const { return path_; }
    engine::Object* getFile(const std::string& name) const { return nullptr; }

private:
    std::string path_;
};

/// The framework's start hook; it needs nothing of the view.
inline engine::View* GXInit(engine::View* view) {
    return view;
}
