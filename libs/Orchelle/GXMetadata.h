#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class CCCoder;

inline constexpr char GXMetadataFileName[] = "config.md";

/// The design size that framework objects are laid out in. The game ships no metadata file.
class GXMetadata : public engine::Object {
public:
    /// Raises an assertion and answers null.
    static GXMetadata* sharedData();

    bool initWithCoder(CCCoder* coder) { return false; }
    void encodeWithCoder(CCCoder* coder) {}

    engine::Size getSize() const { return size_; }

private:
    engine::Size size_;
};

/// The digest of packed data, which the game does not have: raises an assertion and answers 0.
int GXmd5(const std::string& text);
