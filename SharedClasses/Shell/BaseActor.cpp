/*
 * Resolves the logical texture name and builds the actor at (240, 160), until its user moves it.
 */
#include "SharedClasses/Shell/BaseActor.h"

#include "extern/CCResource.h"

bool BaseActor::initWithkspriteName(const std::string& spriteName, const std::string& textureName) {
    constexpr engine::Point kFirstPosition{240, 160};
    return BaseActorBatchNodeBase::initWithkspriteName(spriteName, CCResource::getName(textureName), kFirstPosition);
}
