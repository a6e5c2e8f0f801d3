/*
 * Ties touch and key registration to a layer's time in the scene, and builds filled, gradient and
 * paged layers on top of that. The enabled flags only record a wish: registration happens on
 * entering, or at once if the layer is already running. The coloured layers share one `draw`,
 * which asks the virtual `colorAt` for each corner, so a gradient only has to supply other corner
 * colours.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(winSize());
}

Layer* Layer::create() {
    return make<Layer>();
}

bool Layer::init() {
    setContentSize(winSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    // The new value is stored even when the layer is not running, and `onEnter` acts on it later.
    // Setting the same value again returns here, so nothing is registered twice.
    if (std::exchange(touchEnabled_, enabled) == enabled || !isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        Input::shared().remove(this);
    }
}

void Layer::registerWithTouchDispatcher() {
    Input::shared().addStandard(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (std::exchange(keypadEnabled_, enabled) == enabled || !isRunning()) return;
    if (enabled) {
        Input::shared().addKeyReceiver(this);
    } else {
        Input::shared().removeKeyReceiver(this);
    }
}

void Layer::onEnter() {
    // Before the children, so that they are asked first.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) Input::shared().addKeyReceiver(this);
    Node::onEnter();
}

void Layer::onExit() {
    // Both registrations are removed whatever the flags say. The flags keep their values, so a
    // layer that enters again is registered again.
    Input::shared().remove(this);
    Input::shared().removeKeyReceiver(this);
    Node::onExit();
}

LayerColor::LayerColor() {
    Node::setColor(kBlack);
    // A plain colour layer is fully transparent until it is given a colour, and `draw` then adds
    // no quad.
    Node::setOpacity(0);
}

LayerColor* LayerColor::create(Color4 color) {
    return create(color, winSize());
}

LayerColor* LayerColor::create(Color4 color, Size size) {
    auto* layer = make<LayerColor>();
    layer->initWithColor(color, size);
    return layer;
}

bool LayerColor::initWithColor(Color4 color) {
    return initWithColor(color, winSize());
}

bool LayerColor::initWithColor(Color4 color, Size size) {
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
    setContentSize(size);
    return true;
}

Color4 LayerColor::colorAt(Point) const {
    return vertexColor(getColor(), getOpacity());
}

void LayerColor::draw(const Transform& world) {
    constexpr Point kCorners[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    // All four corners are tested, because a gradient may be transparent at some of them and not
    // at others.
    if (colorAt(kCorners[0]).a == 0 && colorAt(kCorners[1]).a == 0 && colorAt(kCorners[2]).a == 0 &&
        colorAt(kCorners[3]).a == 0) {
        return;
    }
    const Point half = getContentSize().center();
    Vertex* quad = Renderer::shared().addQuad(nullptr, blend_);
    // Corners run from -1 to 1 about the middle. With a size of 100 x 40, half is (50, 20), so
    // corner (1, -1) lands at (100, 0).
    for (Point corner : kCorners) {
        *quad++ = {world.apply(half + Point(half.x * corner.x, half.y * corner.y)), {}, colorAt(corner)};
    }
}

LayerGradient* LayerGradient::create() {
    return make<LayerGradient>();
}

Color4 LayerGradient::colorAt(Point corner) const {
    const Point along = vector_.normalized();
    // The divisor is twice the largest dot product a corner can have, which keeps t between 0 and
    // 1. For the vector (0, -1) the top corners give 0 and the bottom ones 1; for (1, 1) the
    // bottom left gives 0, the top right 1 and the other two 0.5.
    const float t = 0.5f + along.dot(corner) / (2 * (std::abs(along.x) + std::abs(along.y)));
    const auto mix = [t](std::uint8_t from, std::uint8_t to) {
        // The difference is taken as an int, so a falling channel works too: 200 to 100 at t = 0.5
        // gives 150.
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
    };
    const Color start = getColor();
    return vertexColor({mix(start.r, endColor_.r), mix(start.g, endColor_.g), mix(start.b, endColor_.b)},
                       mix(getOpacity(), endOpacity_));
}

LayerMultiplex* LayerMultiplex::create(const std::vector<Node*>& pages) {
    auto* layer = make<LayerMultiplex>();
    for (Node* page : pages) {
        // The list holds its own references, so a page stays alive while it is not a child.
        if (page) layer->pages_.emplace_back(page);
    }
    if (!layer->pages_.empty()) layer->addChild(layer->pages_.front());
    return layer;
}

void LayerMultiplex::switchTo(int index) {
    // With no pages every index is refused here, so `pages_[shown_]` is read only when it exists.
    // The signed size makes the comparison right for an int.
    if (index < 0 || index >= std::ssize(pages_)) return;
    removeChild(pages_[shown_]);
    shown_ = index;
    addChild(pages_[shown_]);
}

}  // namespace engine
