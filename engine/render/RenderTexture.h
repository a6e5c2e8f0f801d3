#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture to draw into: what nodes draw between `begin` and `end` lands in it, upright like a loaded picture.
/// Its content does not survive a lost GL context.
class RenderTexture : public Object {
public:
    /// One pixel to a point, showing the design from its origin.
    static RenderTexture* create(int width, int height);
    /// Shows `area` of the design on `width` by `height` pixels.
    RenderTexture(int width, int height, const Rect& area);
    ~RenderTexture() override;

    /// Starts from a transparent picture.
    void begin();
    void end();

    Texture* getTexture() const { return texture_; }
    Image toImage();

private:
    void bindFramebuffer();

    Ref<Texture> texture_;
    Rect area_;
    unsigned framebuffer_ = 0;
    unsigned context_ = 0;
    int outerFramebuffer_ = 0;
    Renderer::Target outerTarget_;
};

}  // namespace engine
