#pragma once

namespace assetc {

/// Gives formulas the functions that make path data (star, blob, spindle) and the one that clips to it (inside).
void installShapes();

}  // namespace assetc
