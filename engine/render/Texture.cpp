/*
 * Turns decoded pictures into GL textures padded to powers of two, and keeps with each one a
 * callable that can make its picture again. A texture is uploaded on construction if a context
 * exists; otherwise, or once the context id has changed, the next bind or reload calls the source
 * and uploads then. Constructor and destructor keep a shared list of living textures, from which
 * the byte total is summed.
 */
#include "engine/render/Texture.h"

#include <GLES/gl.h>

#include <algorithm>
#include <bit>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The vector is never destroyed, so a texture that dies during program exit can still take itself
// off it.
std::vector<Texture*>& living() {
    static auto* textures = new std::vector<Texture*>;
    return *textures;
}

// 100 gives 128, 128 stays 128, and 0 counts as 1.
int powerOfTwo(int size) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(size, 1))));
}

/// The picture's last column and row are repeated into the padding, so that smooth sampling does not fade its edge.
Image padded(const Image& image, int width, int height) {
    Image result(width, height);
    const int columns = std::min(image.width, width);
    const int rows = std::min(image.height, height);
    if (columns == 0 || rows == 0) return result;
    // One row more than the picture is written if there is room. For 100 x 50 in 128 x 64, row 50
    // repeats row 49 and column 100 repeats column 99.
    for (int y = 0; y < std::min(rows + 1, height); ++y) {
        const Color4* row = &image.at(0, std::min(y, rows - 1));
        std::copy_n(row, columns, &result.at(0, y));
        if (columns < width) result.at(columns, y) = row[columns - 1];
    }
    return result;
}

}  // namespace

Texture* Texture::create(Source source, std::string key) {
    const std::optional<Image> image = source();
    return image ? autoreleased(new Texture(*image, std::move(source), std::move(key))) : nullptr;
}

Texture::Texture(const Image& image, Source source, std::string key)
    : source_(std::move(source)),
      key_(std::move(key)),
      width_(image.width),
      height_(image.height),
      pixelsWide_(powerOfTwo(image.width)),
      pixelsHigh_(powerOfTwo(image.height)) {
    living().push_back(this);
    if (Renderer::hasContext()) upload(image);
}

Texture::~Texture() {
    std::erase(living(), this);
    // A name from an earlier context is left alone, since the same number may belong to another
    // texture in the present one.
    if (isUploaded() && Renderer::hasContext()) glDeleteTextures(1, &name_);
}

const std::vector<Texture*>& Texture::all() {
    return living();
}

std::size_t Texture::getTotalBytes() {
    std::size_t bytes = 0;
    for (const Texture* texture : living())
        bytes += sizeof(Color4) * texture->pixelsWide_ * texture->pixelsHigh_;
    return bytes;
}

bool Texture::isUploaded() const {
    return context_ == Renderer::shared().getContextId();
}

void Texture::upload(const Image& image) {
    context_ = Renderer::shared().getContextId();
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // This acts on the bound texture, so it follows the bind. GL's default minifying filter
    // expects mipmaps, and none are made here.
    applyFilter();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide_, pixelsHigh_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 padded(image, pixelsWide_, pixelsHigh_).pixels.data());
}

void Texture::applyFilter() const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth_ ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth_ ? GL_LINEAR : GL_NEAREST);
}

void Texture::setSmooth(bool smooth) {
    // The flag is stored even when nothing is uploaded; the later upload applies it.
    if (std::exchange(smooth_, smooth) == smooth || !isUploaded()) return;
    bind();
    applyFilter();
}

void Texture::reload() {
    // If the source fails now, an empty image is uploaded in its place, so the texture counts as
    // uploaded and the source is not called again at each bind.
    if (!isUploaded() && Renderer::hasContext()) upload(source_().value_or(Image()));
}

void Texture::bind() {
    reload();
    glBindTexture(GL_TEXTURE_2D, name_);
}

}  // namespace engine
