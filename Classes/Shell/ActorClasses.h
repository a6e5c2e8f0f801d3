#pragma once

#include <string>

class GXGameObject;

/// Builds an autoreleased actor from its class name, for the pools. Null when the game has no such class or the
/// actor's sprite cannot be made.
GXGameObject* buildActorOfClass(const std::string& className);
