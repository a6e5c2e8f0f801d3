#pragma once

#include "tools/assetc/Project.h"

namespace assetc {

/// The options of a particle emitter, blank-separated.
extern const std::string_view kEmitterOptions;

/// The keys that particle files and layouts share, with every default spelled out and lengths scaled.
/// Points are arrays of two numbers.
Json::Value describeEmitter(const Options& options, double scale);

Json::Value toJsonArray(std::initializer_list<double> numbers);

/// "normal" or "add" as the two OpenGL blend factors.
Json::Value blendFactors(const std::string& mode);

}  // namespace assetc
