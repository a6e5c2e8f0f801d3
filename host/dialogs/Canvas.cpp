/*
 * Paints RGBA pictures in main memory with SDL, without touching GL. Boxes are shaded pixel by
 * pixel, pictures are blitted onto one another, and text is rendered with fonts that are opened at
 * first use and kept until the typesetter goes. Empty text or a failed rendering gives a null
 * picture, which can be measured and used as a source, but a target has to be a real one.
 */
#include "host/dialogs/Canvas.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace host {
namespace {

// The last owner frees the surface.
Picture own(SDL_Surface* surface) {
    return surface ? Picture(surface, SDL_FreeSurface) : nullptr;
}

SDL_Color& pixelAt(const Picture& picture, int x, int y) {
    // The pitch counts bytes, so the row is reached before the cast to pixels.
    return reinterpret_cast<SDL_Color*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch)[x];
}

SDL_Color mix(SDL_Color from, SDL_Color to, float share) {
    const auto channel = [share](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(a + (b - a) * share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// TTF_SizeUTF8 measures a single line, so the text is split at its breaks first.
int widestLine(TTF_Font* font, const std::string& text) {
    int widest = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        int width = 0;
        TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
        widest = std::max(widest, width);
    }
    return widest;
}

}  // namespace

Picture makePicture(int width, int height) {
    return own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

SDL_Point sizeOf(const Picture& picture) {
    return picture ? SDL_Point{picture->w, picture->h} : SDL_Point{};
}

void paintRoundedBox(const Picture& target, SDL_Rect box, float radius, SDL_Color top, SDL_Color bottom) {
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.h, target->h); ++y) {
        const SDL_Color color = mix(top, bottom, static_cast<float>(y - box.y) / box.h);
        // How far the pixel's centre reaches into the rounded zone, or 0 along the straight part.
        // In a box 100 high with radius 20, row 0 gives 49.5 - 50 + 20 = 19.5 and row 50 gives 0.
        const float dy = std::max(std::abs(y + 0.5f - box.y - box.h / 2.0f) - box.h / 2.0f + radius, 0.0f);
        for (int x = std::max(box.x, 0); x < std::min(box.x + box.w, target->w); ++x) {
            const float dx = std::max(std::abs(x + 0.5f - box.x - box.w / 2.0f) - box.w / 2.0f + radius, 0.0f);
            // Fades over one pixel at the rim. At the corner of that box dx and dy are both 19.5,
            // the distance is about 27.6, and the cover is 0.
            const float cover = std::clamp(radius + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            SDL_Color& pixel = pixelAt(target, x, y);
            // An untouched pixel takes the box's colour first, so a half-covered edge fades in
            // alpha only and gets no dark fringe.
            if (pixel.a == 0) pixel = {color.r, color.g, color.b, 0};
            pixel = mix(pixel, color, cover);
        }
    }
}

void paintPicture(const Picture& target, const Picture& source, SDL_Point at) {
    SDL_Rect place{at.x, at.y, 0, 0};
    if (source) SDL_BlitSurface(source.get(), nullptr, target.get(), &place);
}

Typesetter::~Typesetter() {
    for (const auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
        // Pairs with the TTF_Init that set makes for each new entry; SDL_ttf counts them.
        TTF_Quit();
    }
}

Picture Typesetter::set(const std::string& text, int size, SDL_Color color, int width) {
    if (text.empty()) return nullptr;
    // One character outside ASCII moves the whole text to the CJK font.
    const bool isLatin = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    // A font that fails to open stays in the map as null, so it is not tried again for every text.
    const auto [entry, isNew] = fonts_.try_emplace({isLatin, size});
    TTF_Font*& font = entry->second;
    if (isNew) {
        TTF_Init();
        font = TTF_OpenFont((fontFolder_ / (isLatin ? "latin.ttf" : "cjk.ttc")).c_str(), size);
    }
    if (!font) return nullptr;
    // A wrapped picture is as wide as its limit, however short the text.
    width = std::min(width, widestLine(font, text) + size);
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    return own(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, width));
}

}  // namespace host
