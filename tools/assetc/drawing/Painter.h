#pragma once

#include <memory>

#include "tools/assetc/core/TextTable.h"
#include "tools/assetc/drawing/Drawing.h"
#include "tools/assetc/drawing/Library.h"
#include "tools/assetc/drawing/Typesetter.h"

namespace assetc {

/// Composes drawings from the library's parts. It is used while planning, from one thread.
class Painter {
public:
    Painter(const Library& library, const TextTable& texts) : library_(library), texts_(texts) {}

    Drawing paint(const Element& layer, Variant variant, const Variables& variables = {});

    /// The named part as it stands. Variants that cannot differ share one drawing.
    std::shared_ptr<const Drawing> picture(const std::string& name, Variant variant);

private:
    const Library& library_;
    const TextTable& texts_;
    Typesetter typesetter_;
    std::map<std::pair<std::string, Variant>, std::shared_ptr<const Drawing>> pictures_;
};

}  // namespace assetc
