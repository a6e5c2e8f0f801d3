#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture on the graphics card, padded to powers of two with the picture at the top left.
/// It keeps the way to make its picture again, so it outlives a lost GL context.
class Texture : public Object {
public:
    using Source = std::function<std::optional<Image>()>;

    /// Autoreleased; null when `source` gives no picture.
    static Texture* create(Source source, std::string key = "");
    /// From a picture that `source` has already given.
    Texture(const Image& image, Source source, std::string key);
    ~Texture() override;

    /// The name under which the cache holds it; empty for rendered text.
    const std::string& getKey() const { return key_; }
    /// The picture's own size.
    Size getContentSize() const { return {width_, height_}; }
    /// The padded size.
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }

    /// False samples the nearest pixel, so that tiles meet without a seam.
    void setSmooth(bool smooth);

    /// Binds it, uploading it first when this GL context does not have it yet. It is clamped at its edges.
    void bind();
    unsigned getName() const { return name_; }
    /// Makes sure that the current context has it.
    void reload();

    /// Every living texture, oldest first.
    static const std::vector<Texture*>& all();
    /// What they take on the graphics card.
    static std::size_t getTotalBytes();

private:
    bool isUploaded() const;
    void upload(const Image& image);
    void applyFilter() const;

    Source source_;
    std::string key_;
    int width_;
    int height_;
    int pixelsWide_;
    int pixelsHigh_;
    unsigned name_ = 0;
    unsigned context_ = 0;
    bool smooth_ = true;
};

}  // namespace engine
