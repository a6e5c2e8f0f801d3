#pragma once

#include "tools/assetc/Project.h"

namespace assetc {

/// Draws a contact sheet. Each subject is a source file, a name (with * and ? as wildcards), or a layer line.
Bytes drawPreview(Project& project, const std::vector<std::string>& subjects, Variant variant, double zoom);

}  // namespace assetc
