#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// Makes a sprite from a logical name that may be a picture file or a frame of a loaded sheet; null when it is neither.
class CCSpriteHandler {
public:
    static engine::Sprite* getSprite(const std::string& name) { return getSpriteWithScale(name, 1); }
    /// The scale applies only to a frame of a sheet: files already have the size of their resource set.
    static engine::Sprite* getSpriteWithScale(const std::string& name, float scale, bool withLanguage = false);
};
