#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A picture in memory: rows from the top, colours multiplied by their alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color4> pixels;

    Image() = default;
    /// A transparent picture.
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, Color4{0, 0, 0, 0}) {}

    /// A PNG or JPEG file; nothing, with a line in the log, when it is missing or damaged.
    static std::optional<Image> load(const std::string& name);
    static std::optional<Image> decode(std::string_view bytes);
    /// A rectangle of what is drawn now, in pixels from the bottom left.
    static Image readFramebuffer(int x, int y, int width, int height);

    /// Writes JPEG when `path` ends in ".jpg" or ".jpeg", else PNG. The picture is saved opaque.
    bool save(const std::string& path) const;

    Color4& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color4& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace engine
