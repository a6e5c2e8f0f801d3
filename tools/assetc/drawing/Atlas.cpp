/*
 * Arranges pictures on horizontal shelves, trying ever larger squares until they fit, and
 * describes the finished texture as a cacheable recipe. The constructor settles all positions;
 * scaling and rendering only read them.
 */
#include "tools/assetc/drawing/Atlas.h"

#include <algorithm>
#include <cmath>

#include "tools/assetc/core/Diagnostics.h"

namespace assetc {

Atlas::Atlas(const std::vector<Sized>& pictures, int gap) {
    constexpr int kLongestSide = 2048;
    for (const Sized& picture : pictures) {
        cells_.push_back({picture});
    }
    // Tries 64, 128 and so on up to 2048. The texture takes the extent really used, which may be
    // smaller than the side and need not be a power of two.
    for (int side = 64; side <= kLongestSide; side *= 2) {
        packShelves(side, gap);
        if (size_.width <= side && size_.height <= side) return;
    }
    fail("the pictures need " + std::to_string(size_.width) + " x " + std::to_string(size_.height) +
         " pixels, more than one texture holds");
}

// Overwrites every position and the total size, so it can be called again with another width.
void Atlas::packShelves(int width, int gap) {
    struct Shelf {
        int top;
        int used;
    };
    std::vector<Cell*> tallestFirst;
    for (Cell& cell : cells_) {
        tallestFirst.push_back(&cell);
    }
    // With the tallest first, the picture that opens a shelf sets its height and no later one
    // sticks out. Sorting pointers leaves the order of cells_ alone.
    std::ranges::stable_sort(tallestFirst, std::greater(), [](Cell* cell) { return cell->picture.size.height; });

    std::vector<Shelf> shelves;
    size_ = {gap, gap};
    for (Cell* cell : tallestFirst) {
        const PixelSize size = cell->picture.size;
        // Takes the first shelf with room. With width 64, gap 2 and three 20 x 20 pictures, the
        // first shelf fills to 24 and 46; the third would reach 68, so it opens a shelf at top 24.
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.used + size.width + gap <= width; });
        // A picture wider than the width also lands here and overruns its new shelf; size_.width
        // then exceeds the side and the constructor tries the next one.
        if (shelf == shelves.end()) {
            shelf = shelves.insert(shelves.end(), {size_.height, gap});
            size_.height += size.height + gap;
        }
        cell->x = shelf->used;
        cell->y = shelf->top;
        shelf->used += size.width + gap;
        size_.width = std::max(size_.width, shelf->used);
    }
}

Atlas Atlas::scaled(double scale) const {
    const auto scaledPixels = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
    Atlas result = *this;
    result.size_ = {scaledPixels(size_.width), scaledPixels(size_.height)};
    for (Cell& cell : result.cells_) {
        cell = {Sized(cell.picture.drawing, scale), scaledPixels(cell.x), scaledPixels(cell.y)};
    }
    return result;
}

Recipe Atlas::png(const Cache& cache) const {
    // The key covers the texture's size and each picture's key and position, so a change to any of
    // them makes a new texture.
    std::string inputs = "atlas 1 " + std::to_string(size_.width) + " " + std::to_string(size_.height);
    for (const Cell& cell : cells_) {
        inputs += " " + cell.picture.png().key + " " + std::to_string(cell.x) + " " + std::to_string(cell.y);
    }
    // The recipe owns a copy of the atlas but only refers to the cache, which must still exist
    // when the recipe runs.
    return Recipe::cached(inputs, [self = *this, &cache]() -> Bytes {
        Image texture(self.size_);
        for (const Cell& cell : self.cells_) {
            const std::optional<Image> image = Image::fromPng(cache.get(cell.picture.png()));
            // One picture that cannot be had fails the whole texture.
            if (!image) return std::nullopt;
            texture.paste(*image, cell.x, cell.y);
        }
        return texture.toPng();
    });
}

}  // namespace assetc
