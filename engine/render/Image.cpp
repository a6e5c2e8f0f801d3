/*
 * Moves pictures between encoded bytes, the GL framebuffer and `Image`, whose rows run from the
 * top with premultiplied colours. Loading reads a file and passes its bytes to the decoder, which
 * converts them to RGBA and then multiplies by alpha. Decoding and saving both start the codecs
 * first.
 */
#include "engine/render/Image.h"

#include <GLES/gl.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kJpegQuality = 90;

/// SDL_image's start-up is not safe against the background loader.
void startCodecs() {
    // A second thread that arrives during the start-up waits here until it is finished.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

/// The JPEG decoder makes up the rest of a file whose end marker does not follow its last scan.
bool isCutOffJpeg(std::string_view bytes) {
    constexpr std::string_view kStart = "\xFF\xD8", kScan = "\xFF\xDA", kEnd = "\xFF\xD9";
    // The search starts at the last scan, so the end marker of an embedded thumbnail earlier in
    // the file does not count. A JPEG without any scan also counts as cut off; bytes without the
    // JPEG start pass.
    return bytes.starts_with(kStart) && bytes.find(kEnd, bytes.rfind(kScan)) == std::string_view::npos;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.empty() || isCutOffJpeg(bytes)) return std::nullopt;
    startCodecs();
    // SDL reads straight from `bytes`, which must outlive this call. The final 1 makes SDL_image
    // close the stream, also on failure.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    // RGBA32 means the byte order R, G, B, A on any processor, which the row copy below relies on.
    // A failed conversion leaves null for the next check.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;

    Image image(surface->w, surface->h);
    // Copied row by row because `pitch` may include padding after the pixels.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.at(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    image.width * sizeof(Color4));
    }
    for (Color4& pixel : image.pixels) {
        // A channel of 200 at alpha 128 becomes 200 * 128 / 255 = 100. Opaque pixels would not
        // change.
        if (pixel.a != 255) pixel = vertexColor(pixel.rgb(), pixel.a);
    }
    return image;
}

std::optional<Image> Image::load(const std::string& name) {
    const std::optional<std::string> bytes = files::read(name);
    if (!bytes) return std::nullopt;
    std::optional<Image> image = decode(*bytes);
    if (!image) logError("%s is not a picture", name.c_str());
    return image;
}

Image Image::readFramebuffer(int x, int y, int width, int height) {
    // A negative size counts as 0. Without a context the result is a transparent picture of the
    // requested size.
    Image image(std::max(width, 0), std::max(height, 0));
    if (image.pixels.empty() || !Renderer::hasContext()) return image;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first. With 5 rows, 0 swaps with 4 and 1 with 3, while row 2
    // stays.
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(&image.at(0, row), &image.at(0, row) + width, &image.at(0, height - 1 - row));
    }
    return image;
}

bool Image::save(const std::string& path) const {
    startCodecs();
    std::vector<Color4> opaque = pixels;
    for (Color4& pixel : opaque)
        pixel.a = 255;
    // The surface borrows the pixels of `opaque`, which is declared earlier and so outlives it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const bool jpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
    const bool saved =
        surface && !pixels.empty() &&
        (jpeg ? IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) : IMG_SavePNG(surface.get(), path.c_str())) == 0;
    if (!saved) logError("cannot write %s", path.c_str());
    return saved;
}

}  // namespace engine
