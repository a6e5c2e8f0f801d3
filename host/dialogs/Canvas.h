#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace host {

/// RGBA pixels, not premultiplied. Null stands for a picture of no size.
using Picture = std::shared_ptr<SDL_Surface>;

Picture makePicture(int width, int height);
SDL_Point sizeOf(const Picture& picture);
/// Paints a smooth-edged box whose colour runs from `top` to `bottom`.
void paintRoundedBox(const Picture& target, SDL_Rect box, float radius, SDL_Color top, SDL_Color bottom);
void paintPicture(const Picture& target, const Picture& source, SDL_Point at);

/// Sets text in the game's own fonts.
class Typesetter {
public:
    explicit Typesetter(std::filesystem::path fontFolder) : fontFolder_(std::move(fontFolder)) {}
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    /// Centred lines, wrapped at `width` pixels.
    Picture set(const std::string& text, int size, SDL_Color color, int width);

private:
    std::filesystem::path fontFolder_;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
};

}  // namespace host
