#pragma once

#include "tools/assetc/core/Expression.h"

namespace assetc {

/// A picture with all parts, formulas and texts resolved: plain SVG around (0, 0) that needs nothing else to be
/// rendered, and so is its own cache key.
struct Drawing {
    std::string svg;
    Pair size;
    /// Where (0, 0) of the outermost part's viewBox lies, seen from the centre. Animations turn pieces about it.
    Pair origin;
    /// False for a picture that has the same pixels in the small set.
    bool halved = true;
    bool dependsOnSet = false;
    bool dependsOnLanguage = false;
};

}  // namespace assetc
