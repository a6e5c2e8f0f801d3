#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleRecipe.h"
#include "engine/scene/Sprite.h"

/// Applies the "properties" dictionary of a layout node. A missing key counts as 0, false or empty.
namespace ccb {

/// What every kind has: place, scale, anchor, rotation, visibility and tag.
void applyNode(engine::Node& node, const engine::Value& properties);
/// Colour and opacity.
void applyTint(engine::Node& node, const engine::Value& properties);
void applySprite(engine::Sprite& sprite, const engine::Value& properties);
void applyLayer(engine::Layer& layer, const engine::Value& properties);
void applyLayerColor(engine::LayerColor& layer, const engine::Value& properties);
void applyLayerGradient(engine::LayerGradient& layer, const engine::Value& properties);

engine::ParticleRecipe readParticleRecipe(const engine::Value& properties);

}  // namespace ccb
