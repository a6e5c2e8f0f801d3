/*
 * Redirects the renderer into a texture through a framebuffer object. Beginning flushes the queue
 * to the outer target, remembers that target and its framebuffer, and switches over; ending
 * flushes into the texture and restores both. The object is made on first use and again when the
 * context id changes. `toImage` overwrites the same saved framebuffer, so call it outside a begin
 * and end pair.
 */
#include "engine/render/RenderTexture.h"

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <SDL.h>
#include <dlfcn.h>

namespace engine {
namespace {

/// Framebuffer objects are an extension of ES 1.1, which the GL library need not export by name.
template <class Function>
Function extension(const char* name) {
    void* address = dlsym(RTLD_DEFAULT, name);
    return reinterpret_cast<Function>(address ? address : SDL_GL_GetProcAddress(name));
}

void bindFramebufferName(unsigned name) {
    extension<PFNGLBINDFRAMEBUFFEROESPROC>("glBindFramebufferOES")(GL_FRAMEBUFFER_OES, name);
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    // Zero or negative sizes give null here; the constructor does not check them.
    return width > 0 && height > 0 ? autoreleased(new RenderTexture(width, height, {0, 0, width, height})) : nullptr;
}

// No GL framebuffer is made yet. `context_` starts at 0 and the renderer's ids at 1, so the first
// bind creates it.
RenderTexture::RenderTexture(int width, int height, const Rect& area)
    : texture_(makeRef<Texture>(
          Image(width, height), [] { return Image(); }, "")),
      area_(area) {}

RenderTexture::~RenderTexture() {
    // Under another context id the same name could belong to a different framebuffer, so it is
    // deleted only in the context that made it.
    if (context_ == Renderer::shared().getContextId() && Renderer::hasContext()) {
        extension<PFNGLDELETEFRAMEBUFFERSOESPROC>("glDeleteFramebuffersOES")(1, &framebuffer_);
    }
}

void RenderTexture::bindFramebuffer() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &outerFramebuffer_);
    if (context_ == Renderer::shared().getContextId()) return bindFramebufferName(framebuffer_);

    context_ = Renderer::shared().getContextId();
    // Reloaded before the attachment below, because a texture name from an earlier context means
    // nothing in this one.
    texture_->reload();
    extension<PFNGLGENFRAMEBUFFERSOESPROC>("glGenFramebuffersOES")(1, &framebuffer_);
    bindFramebufferName(framebuffer_);
    extension<PFNGLFRAMEBUFFERTEXTURE2DOESPROC>("glFramebufferTexture2DOES")(
        GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, texture_->getName(), 0);
}

void RenderTexture::begin() {
    Renderer& renderer = Renderer::shared();
    // Quads collected so far belong to the outer target and must be drawn while it is still bound.
    renderer.flush();
    outerTarget_ = renderer.target_;
    if (!Renderer::hasContext()) return;
    bindFramebuffer();
    // Flipped, so that the top of `area_` lands in row 0, where a loaded picture has its top.
    renderer.setTarget({area_, texture_->getContentSize(), true});
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTexture::end() {
    Renderer::shared().flush();
    if (Renderer::hasContext()) bindFramebufferName(outerFramebuffer_);
    Renderer::shared().setTarget(outerTarget_);
}

Image RenderTexture::toImage() {
    const Size size = texture_->getContentSize();
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!Renderer::hasContext()) return image;
    bindFramebuffer();
    // No row swap is needed: the flipped target already put the top row first.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    bindFramebufferName(outerFramebuffer_);
    return image;
}

}  // namespace engine
