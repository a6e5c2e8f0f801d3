#pragma once

#include "tools/assetc/core/Element.h"

namespace assetc {

/// Wraps the SVG of a layer of the given size in the placement and the effects that its options ask for.
std::string applyEffects(std::string svg, Pair size, const Options& options);

}  // namespace assetc
