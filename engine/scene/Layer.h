#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node that can take touches and the device's keys. It is placed by its bottom-left corner and
/// turns about its centre. Every touch or key registration of a layer ends when it leaves the scene.
class Layer : public Node, public TouchReceiver, public KeyReceiver {
public:
    Layer();
    static Layer* create();
    /// Keeps children, position and tag, so it may be called on a layer that a layout has filled.
    bool init() override;

    /// While enabled and running, the layer is registered by `registerWithTouchDispatcher`.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Registers for the touches that nobody swallows. Override it to call `Input::addTargeted` instead.
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void onEnter() override;
    void onExit() override;

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

/// A layer filled with its colour at its opacity.
class LayerColor : public Layer {
public:
    LayerColor();
    static LayerColor* create(Color4 color = {0, 0, 0, 0});
    static LayerColor* create(Color4 color, Size size);
    bool initWithColor(Color4 color);
    bool initWithColor(Color4 color, Size size);

    void setBlend(Blend blend) { blend_ = blend; }

    void draw(const Transform& world) override;

protected:
    /// The colour at a corner, given as (-1, -1) for the bottom left to (1, 1) for the top right.
    virtual Color4 colorAt(Point corner) const;

private:
    Blend blend_;
};

/// A layer that runs from its colour and opacity to an end colour and opacity along a vector (at first downward).
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create();

    void setEndColor(Color color) { endColor_ = color; }
    void setEndOpacity(std::uint8_t opacity) { endOpacity_ = opacity; }
    void setVector(Point vector) { vector_ = vector; }

protected:
    Color4 colorAt(Point corner) const override;

private:
    Color endColor_ = kBlack;
    std::uint8_t endOpacity_ = 255;
    Point vector_{0, -1};
};

/// A layer that shows one of several pages, at first the first.
class LayerMultiplex : public Layer {
public:
    /// Null pages are left out.
    static LayerMultiplex* create(const std::vector<Node*>& pages);

    /// An index without a page changes nothing.
    void switchTo(int index);

private:
    std::vector<Ref<Node>> pages_;
    std::size_t shown_ = 0;
};

}  // namespace engine
