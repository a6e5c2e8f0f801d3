#pragma once

#include <cairo.h>

#include <memory>

#include "tools/assetc/core/Cache.h"
#include "tools/assetc/drawing/Drawing.h"

namespace assetc {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// Pixels in memory, transparent at first. Copies share them.
class Image {
public:
    explicit Image(PixelSize size);

    /// Reports SVG that the renderer refuses.
    static std::optional<Image> render(const Drawing& drawing, PixelSize size);
    static std::optional<Image> fromPng(const Bytes& png);

    /// With straight alpha.
    Bytes toPng() const;
    Bytes toJpeg() const;

    PixelSize size() const;
    cairo_surface_t* surface() const { return surface_.get(); }
    std::shared_ptr<cairo_t> canvas() const { return {cairo_create(surface()), cairo_destroy}; }
    void paste(const Image& other, int x, int y);

private:
    explicit Image(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {}

    std::shared_ptr<cairo_surface_t> surface_;
};

/// The drawing cut down to what is visible of it. Its origin stays on the same spot of the picture.
Drawing trimmed(Drawing drawing, const Cache& cache);

/// A drawing at the size that it has in one resource set.
struct Sized {
    Sized(std::shared_ptr<const Drawing> drawing, double setScale);

    Recipe png() const;
    Recipe jpeg() const;

    std::shared_ptr<const Drawing> drawing;
    PixelSize size;

private:
    Recipe encoded(const std::string& format, Bytes (Image::*encode)() const) const;
};

}  // namespace assetc
