/*
 * Neither function computes anything; GXGameObject::gameObject checks for the null and skips its
 * centring.
 */
#include "libs/Orchelle/GXMetadata.h"

#include "engine/Engine.h"

GXMetadata* GXMetadata::sharedData() {
    ENGINE_ASSERT(false);
    return nullptr;
}

int GXmd5(const std::string& text) {
    ENGINE_ASSERT(false);
    return 0;
}
