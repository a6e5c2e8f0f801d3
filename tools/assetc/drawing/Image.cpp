/*
 * Renders drawings with librsvg into cairo surfaces, and encodes the pixels as PNG or JPEG with
 * gdk-pixbuf. A drawing and a pixel size make one complete SVG document, which is both what gets
 * rendered and what identifies the result in the cache. Trimming and encoding are recipes, so
 * rendering happens inside the functions handed to the cache. Failures travel as empty optionals.
 */
#include "tools/assetc/drawing/Image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/assetc/core/Diagnostics.h"

namespace assetc {
namespace {

using Pixbuf = std::unique_ptr<GdkPixbuf, void (*)(gpointer)>;

/// Cairo keeps premultiplied ARGB words; files want straight bytes.
Pixbuf toPixbuf(const Image& image, bool withAlpha) {
    const auto [width, height] = image.size();
    Pixbuf pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, withAlpha, 8, width, height), g_object_unref);
    // Cairo requires a flush before its pixels are read directly, or pending drawing could be
    // missing.
    cairo_surface_flush(image.surface());
    const auto* words = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image.surface()));
    for (int y = 0; y < height; ++y) {
        // Pixbuf rows may be padded, so each starts at a multiple of the row stride. Cairo's rows
        // of four-byte pixels have no padding, which allows the plain index into words.
        guchar* out = gdk_pixbuf_get_pixels(pixbuf.get()) + y * gdk_pixbuf_get_rowstride(pixbuf.get());
        for (int x = 0; x < width; ++x) {
            const uint32_t word = words[y * width + x];
            const uint32_t alpha = word >> 24;
            // Takes red, green and blue in turn and divides the alpha out with rounding: a stored
            // 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 is handled apart to avoid
            // dividing by zero, and the minimum keeps the result within a byte.
            for (const int shift : {16, 8, 0}) {
                *out++ = alpha == 0 ? 0 : std::min(255u, ((word >> shift & 255) * 255 + alpha / 2) / alpha);
            }
            if (withAlpha) *out++ = alpha;
        }
    }
    return pixbuf;
}

Bytes save(GdkPixbuf* pixbuf, const char* type, const char* option, const char* value) {
    gchar* buffer = nullptr;
    gsize size = 0;
    // No error object is requested, so callers learn only that the encoding failed.
    if (!gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, type, nullptr, option, value, nullptr)) return std::nullopt;
    std::string bytes(buffer, size);
    // The buffer belongs to the caller and comes from GLib, so it is freed with g_free once its
    // bytes are copied.
    g_free(buffer);
    return bytes;
}

// The viewBox puts (0, 0) in the middle: a size of 100 x 50 gives "-50 -25 100 50". Without a
// preserved aspect ratio the picture fills the pixel size exactly, even where rounding changed its
// proportions.
std::string documentOf(const Drawing& drawing, PixelSize size) {
    return "<svg xmlns='http://www.w3.org/2000/svg' preserveAspectRatio='none' stroke-linejoin='round' "
           "stroke-linecap='round' width='" +
           std::to_string(size.width) + "' height='" + std::to_string(size.height) + "' viewBox='" +
           toText(-drawing.size.x / 2) + " " + toText(-drawing.size.y / 2) + " " + toText(drawing.size.x) + " " +
           toText(drawing.size.y) + "'>" + drawing.svg + "</svg>";
}

/// "left,top,right,bottom" around the visible pixels.
std::string visibleBounds(const Image& image) {
    constexpr uint32_t kFaintestAlpha = 3;
    const auto [width, height] = image.size();
    cairo_surface_flush(image.surface());
    const auto* words = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image.surface()));
    // Starts with an inverted box so that the first visible pixel sets all edges. Right and bottom
    // lie one past the last pixel: a single pixel at (4, 7) gives "4,7,5,8".
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (words[y * width + x] >> 24 < kFaintestAlpha) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return "0,0,0,0";
    return toText(left) + "," + toText(top) + "," + toText(right) + "," + toText(bottom);
}

}  // namespace

Drawing trimmed(Drawing drawing, const Cache& cache) {
    // Measures at one pixel per unit, so the edges found below can be used as drawing units.
    const PixelSize size = {static_cast<int>(drawing.size.x), static_cast<int>(drawing.size.y)};
    const Bytes bounds = cache.get(Recipe::cached("bounds 1" + documentOf(drawing, size), [&]() -> Bytes {
        const std::optional<Image> image = Image::render(drawing, size);
        return image ? Bytes(visibleBounds(*image)) : std::nullopt;
    }));
    // If the bounds cannot be had, the drawing stays untrimmed.
    if (!bounds) return drawing;

    const std::vector<double> edges = toNumbers(*bounds);
    // Moves the middle of the visible part to (0, 0): with width 100 and edges 10 and 50, the
    // shift is (100 - 10 - 50) / 2 = 20. Rounding keeps the content on whole pixels.
    const Pair shift = {std::round((size.width - edges[0] - edges[2]) / 2),
                        std::round((size.height - edges[1] - edges[3]) / 2)};
    drawing.svg = "<g transform='translate(" + toText(shift.x) + " " + toText(shift.y) + ")'>" + drawing.svg + "</g>";
    // The 2 extra units leave a margin of about one on each side, enough for the half unit that
    // rounding may shift. A picture with nothing visible ends up 2 x 2.
    drawing.size = {edges[2] - edges[0] + 2, edges[3] - edges[1] + 2};
    drawing.origin = {drawing.origin.x + shift.x, drawing.origin.y + shift.y};
    return drawing;
}

Image::Image(PixelSize size) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height)) {}

std::optional<Image> Image::render(const Drawing& drawing, PixelSize size) {
    const std::string svg = documentOf(drawing, size);
    Image image(size);
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        const RsvgRectangle viewport = {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
        rsvg_handle_render_document(handle, image.canvas().get(), &viewport, &error);
        g_object_unref(handle);
    }
    // Parsing and rendering store their errors in the same variable, so one check covers both,
    // after the handle has been released.
    if (!error) return image;
    fail(error->message);
    g_error_free(error);
    return std::nullopt;
}

std::optional<Image> Image::fromPng(const Bytes& png) {
    if (!png) return std::nullopt;
    // This view is the read position: each callback copies from its front and drops what it took.
    // Asking for more than is left is a read error.
    std::string_view rest = *png;
    const auto read = [](void* source, unsigned char* out, unsigned size) {
        auto& bytes = *static_cast<std::string_view*>(source);
        if (bytes.size() < size) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(out, bytes.data(), size);
        bytes.remove_prefix(size);
        return CAIRO_STATUS_SUCCESS;
    };
    Image image(cairo_image_surface_create_from_png_stream(read, &rest));
    // Cairo returns a surface in an error state, not null, when decoding fails.
    if (cairo_surface_status(image.surface()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return image;
}

Bytes Image::toPng() const {
    return save(toPixbuf(*this, true).get(), "png", "compression", "3");
}

Bytes Image::toJpeg() const {
    return save(toPixbuf(*this, false).get(), "jpeg", "quality", "90");
}

PixelSize Image::size() const {
    return {cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface())};
}

// Blends over what is already there, so transparent parts of the other image keep the pixels
// below.
void Image::paste(const Image& other, int x, int y) {
    const auto cairo = canvas();
    cairo_set_source_surface(cairo.get(), other.surface(), x, y);
    cairo_paint(cairo.get());
}

Sized::Sized(std::shared_ptr<const Drawing> source, double setScale) : drawing(std::move(source)) {
    constexpr long kLongestSide = 4096;
    const auto pixels = [&](double points) {
        // Reads the member because source has been moved from. A halved drawing 25 points wide
        // gets 12.5, rounded to 13 pixels, at scale 0.5; one that is not halved keeps 25. The
        // lower limit of 1 keeps thin drawings from vanishing.
        return static_cast<int>(std::clamp(std::lround(points * (drawing->halved ? setScale : 1)), 1L, kLongestSide));
    };
    size = {pixels(drawing->size.x), pixels(drawing->size.y)};
}

Recipe Sized::png() const {
    return encoded("png 1", &Image::toPng);
}

Recipe Sized::jpeg() const {
    return encoded("jpeg 1", &Image::toJpeg);
}

Recipe Sized::encoded(const std::string& format, Bytes (Image::*encode)() const) const {
    // The format and the document, which includes the pixel size, form the key. The copy of this
    // object keeps the shared drawing alive until the recipe runs.
    return Recipe::cached(format + documentOf(*drawing, size), [self = *this, encode]() -> Bytes {
        const std::optional<Image> image = Image::render(*self.drawing, self.size);
        return image ? (*image.*encode)() : std::nullopt;
    });
}

}  // namespace assetc
