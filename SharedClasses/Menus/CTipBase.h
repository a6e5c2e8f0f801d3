#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// A short text in a box of whole tip tiles, as large as the text needs. It is anchored at its centre.
class CTipBase : public engine::Sprite {
public:
    /// The text wraps at `width`.
    static CTipBase* creatLimitWidth(int width, const std::string& text, float fontSize);
    /// The text is at most `height` high.
    static CTipBase* creatLimitHigh(int height, const std::string& text, float fontSize);

    /// A side of the limit that is 0 is free. Without the tile pictures the tip is its text alone.
    bool initTipLimitSize(engine::Size limit, const std::string& text, float fontSize);
};
