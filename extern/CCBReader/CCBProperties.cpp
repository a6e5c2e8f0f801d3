/*
 * Turns the loosely typed dictionary of a layout node into setter calls on engine objects.
 * applyNode covers what nodes share, and the function for the node's kind adds the rest; the layer
 * functions build on one another, from gradient to colour layer to plain layer and tint. Particles
 * work the other way round: their values are collected in a recipe first, because the emitter is
 * created from it. Nothing is kept between calls, and the small converters at the top fix how
 * lists become points, colours and blend modes.
 */
#include "extern/CCBReader/CCBProperties.h"

#include <algorithm>

#include "engine/render/View.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace ccb {
namespace {

/// Layouts are written in the units of the small art.
constexpr PerResolution<float> kPositionScale{1, 1, 2, 1, 2};

// Upper bound for "totalParticles" whatever a layout asks for: 5000 becomes 2048, and -3 becomes
// 0.
constexpr int kMostParticles = 2048;

/// The values of "refPointType". The three of the middle row all stand for the centre.
enum ReferencePoint {
    kAbsolute,
    kBottomLeft,
    kBottom,
    kBottomRight,
    kMiddleLeft,
    kMiddle,
    kMiddleRight,
    kTopLeft,
    kTop,
    kTopRight,
};

// The screen point that a relative position is measured from. Absolute and unknown values fall
// through to the zero point, so the offset then stands alone.
Point screenAnchor(int reference) {
    const Rect screen = visibleRect();
    switch (reference) {
        case kBottomLeft: return screen.leftBottom();
        case kBottom: return screen.bottom();
        case kBottomRight: return screen.rightBottom();
        case kMiddleLeft:
        case kMiddle:
        case kMiddleRight: return screen.center();
        case kTopLeft: return screen.leftTop();
        case kTop: return screen.top();
        case kTopRight: return screen.rightTop();
        default: return {};
    }
}

// Keeps the low eight bits and does not clamp: 255 stays 255, but 256 becomes 0 and -1 becomes
// 255.
std::uint8_t toByte(const Value& value) {
    return static_cast<std::uint8_t>(value.asInt());
}

Point toPoint(const Value& value) {
    // The index is spelled std::size_t{0} because a bare 0 is also a null pointer constant and
    // could match the overload that takes a text key.
    return {value[std::size_t{0}].asFloat(), value[1].asFloat()};
}

Color toColor(const Value& value) {
    return {toByte(value[std::size_t{0}]), toByte(value[1]), toByte(value[2])};
}

ColorF toColorF(const Value& value) {
    return {value[std::size_t{0}].asFloat(), value[1].asFloat(), value[2].asFloat(), value[3].asFloat()};
}

Blend toBlend(const Value& value) {
    return {static_cast<unsigned>(value[std::size_t{0}].asInt()), static_cast<unsigned>(value[1].asInt())};
}

}  // namespace

void applyNode(Node& node, const Value& properties) {
    const int reference = properties["refPointType"].asInt();
    // A file stores its offset under one of two keys, depending on the reference. Only the offset
    // is scaled, since the anchor is already a place on the screen: type 9 with "positionRelative"
    // (-10, -20) and a scale of 2 gives the top right corner plus (-20, -40).
    const Point offset = toPoint(properties[reference == kAbsolute ? "position" : "positionRelative"]);
    node.setPosition(screenAnchor(reference) + offset * kPositionScale.get());
    // There is no default of 1: a layout without "scaleX" or "scaleY" gets a scale of 0.
    node.setScaleX(properties["scaleX"].asFloat());
    node.setScaleY(properties["scaleY"].asFloat());
    node.setAnchorPoint(toPoint(properties["anchorPoint"]));
    node.setRotation(properties["rotation"].asFloat());
    // The file's flag has the opposite sense, so a missing key makes the node ignore its anchor.
    node.setIgnoreAnchorForPosition(!properties["isRelativeAnchorPoint"].asBool());
    node.setVisible(properties["visible"].asBool());
    node.setTag(properties["tag"].asInt());
}

void applyTint(Node& node, const Value& properties) {
    node.setOpacity(toByte(properties["opacity"]));
    node.setColor(toColor(properties["color"]));
}

void applySprite(Sprite& sprite, const Value& properties) {
    applyTint(sprite, properties);
    sprite.setFlipX(properties["flipX"].asBool());
    sprite.setFlipY(properties["flipY"].asBool());
    sprite.setBlend(toBlend(properties["blendFunc"]));
}

void applyLayer(Layer& layer, const Value& properties) {
    // The engine has no accelerometer, so "accelerometerEnabled" has nothing to switch.
    layer.setTouchEnabled(properties["touchEnabled"].asBool());
}

void applyLayerColor(LayerColor& layer, const Value& properties) {
    applyLayer(layer, properties);
    applyTint(layer, properties);
    layer.setBlend(toBlend(properties["blendFunc"]));
}

void applyLayerGradient(LayerGradient& layer, const Value& properties) {
    applyLayerColor(layer, properties);
    // The near end of the gradient comes from "color" and "opacity", already set through
    // applyLayerColor; these lines add the far end and the direction.
    layer.setEndColor(toColor(properties["endColor"]));
    layer.setEndOpacity(toByte(properties["endOpacity"]));
    layer.setVector(toPoint(properties["vector"]));
}

ParticleRecipe readParticleRecipe(const Value& properties) {
    // Apart from the life, the file's ranges are whole numbers.
    const auto range = [&properties](const char* base, const char* variance) {
        return ParticleRecipe::Range{static_cast<float>(properties[base].asInt()),
                                     static_cast<float>(properties[variance].asInt())};
    };

    ParticleRecipe recipe;
    recipe.emissionRate = properties["emissionRate"].asFloat();
    recipe.duration = properties["duration"].asFloat();
    recipe.positionVariance = toPoint(properties["posVar"]);
    recipe.totalParticles = std::clamp(properties["totalParticles"].asInt(), 0, kMostParticles);
    recipe.life = {properties["life"].asFloat(), properties["lifeVar"].asFloat()};
    recipe.startSize = range("startSize", "startSizeVar");
    recipe.endSize = range("endSize", "endSizeVar");
    recipe.startSpin = range("startSpin", "startSpinVar");
    recipe.endSpin = range("endSpin", "endSpinVar");
    recipe.startColor = toColorF(properties["startColor"]);
    recipe.startColorVariance = toColorF(properties["startColorVar"]);
    recipe.endColor = toColorF(properties["endColor"]);
    recipe.endColorVariance = toColorF(properties["endColorVar"]);
    recipe.blend = toBlend(properties["blendFunc"]);

    // A missing mode counts as 0 and means gravity, while other numbers mean radius. Just the
    // chosen mode's fields are read, and those of the other keep the recipe's defaults.
    if (properties["emitterMode"].asInt() != 0) {
        recipe.mode = ParticleRecipe::Mode::Radius;
        recipe.startRadius = range("startRadius", "startRadiusVar");
        recipe.endRadius = range("endRadius", "endRadiusVar");
        recipe.rotatePerSecond = range("rotatePerSecond", "rotatePerSecondVar");
    } else {
        recipe.mode = ParticleRecipe::Mode::Gravity;
        recipe.gravity = toPoint(properties["gravity"]);
        recipe.angle = range("angle", "angleVar");
        recipe.speed = range("speed", "speedVar");
        recipe.tangentialAccel = range("tangentialAccel", "tangentialAccelVar");
        recipe.radialAccel = range("radialAccel", "radialAccelVar");
    }
    return recipe;
}

}  // namespace ccb
