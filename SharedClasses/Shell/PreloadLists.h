#pragma once

#include "engine/files/ResourceUsage.h"

/// What the loading scene loads before each screen. The games' lists start from what the engine has recorded.
namespace preload {

engine::ResourceInfoMap forSingleGame(int stage);
engine::ResourceInfoMap forMultiGame(int stage);
/// Marked for `stage`, which should be the resource loader's.
engine::ResourceInfoMap forMainMenu(int stage);

}  // namespace preload
