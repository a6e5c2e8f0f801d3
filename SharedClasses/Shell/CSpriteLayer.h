#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// Where the outer and the inner picture of a button box come from.
enum ButtonLoad : int {
    kButtonLoadFrameFrame = 0,
    kButtonLoadFrameFile = 1,
    kButtonLoadFileFrame = 2,
    kButtonLoadFileFile = 3,
};

/// Makes button faces out of two pictures, the second centred on the first. Names are used as they are given.
class CSpriteLayer {
public:
    /// The outer sprite with the inner one as its child; null when either cannot be loaded.
    static engine::Sprite* setButtonBox(const std::string& outer, const std::string& inner, ButtonLoad load,
                                        engine::Point offset, float innerScale = 1, float outerScale = 1);

    static engine::Sprite* getButtonBox(const std::string& outer, const std::string& inner, ButtonLoad load) {
        return setButtonBox(outer, inner, load, {});
    }
    static engine::Sprite* getButtonBoxOffsetX(const std::string& outer, const std::string& inner, ButtonLoad load,
                                               float x) {
        return setButtonBox(outer, inner, load, {x, 0});
    }
    static engine::Sprite* getButtonBoxOffsetY(const std::string& outer, const std::string& inner, ButtonLoad load,
                                               float y) {
        return setButtonBox(outer, inner, load, {0, y});
    }
    static engine::Sprite* getButtonBoxScale(const std::string& outer, const std::string& inner, ButtonLoad load,
                                             float innerScale, float outerScale) {
        return setButtonBox(outer, inner, load, {}, innerScale, outerScale);
    }
};
