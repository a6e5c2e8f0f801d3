#pragma once

#include "tools/assetc/drawing/Image.h"

namespace assetc {

/// Many pictures packed into one texture, neither trimmed nor turned.
class Atlas {
public:
    struct Cell {
        Sized picture;
        int x = 0;
        int y = 0;
    };

    /// Reports pictures that do not fit the largest texture that every device takes.
    Atlas(const std::vector<Sized>& pictures, int gap);

    /// In the order of the pictures given.
    const std::vector<Cell>& cells() const { return cells_; }

    /// The same arrangement with every measure scaled.
    Atlas scaled(double scale) const;

    /// Each cell goes through the cache, so a change to one picture renders only that picture again.
    Recipe png(const Cache& cache) const;

private:
    void packShelves(int width, int gap);

    std::vector<Cell> cells_;
    PixelSize size_;
};

}  // namespace assetc
