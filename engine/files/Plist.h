#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// A fresh tree of the XML property list `name`. Null, with a line in the log, when it is missing or malformed.
/// Every leaf is a text; true and false are "1" and "0".
Value readPlist(const std::string& name);
Value parsePlist(std::string_view xml);

}  // namespace engine
