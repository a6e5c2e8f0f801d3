#pragma once

#include <SDL.h>

#include <string>

namespace host {

/// A window and its OpenGL ES 1.1 context, current on the thread that opened it.
class Surface {
public:
    enum class Kind { Window, FullScreen, Offscreen };

    Surface() = default;
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// On failure `getError` says why.
    bool open(Kind kind, int width, int height);
    bool isOpen() const { return context_ != nullptr; }
    const std::string& getError() const { return error_; }

    /// Replaces the context with a new one that shares nothing with it.
    bool recreateContext();
    void swap() { SDL_GL_SwapWindow(window_); }

    SDL_Window* getWindow() const { return window_; }
    /// In pixels.
    SDL_Point getSize() const;

private:
    bool fail(const std::string& what);

    bool hasVideo_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string error_;
};

}  // namespace host
