/*
 * Draws a picture on a water mesh the size of the window and steps the water once per drawn frame.
 * A touch goes to the water model and, if there is one, to the bulge node. The texture must be
 * loaded before the bulge shader is set up or a ripple strength is set, because both calls do
 * nothing without what loading creates.
 */
#include "SharedClasses/Menus/SceneNode.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr char kContextRestored[] = "event_come_to_foreground";
constexpr unsigned kTouchRadius = 2;
// With a texture side of 1024 pixels this gives 2 by 2 vertices, the smallest grid the model
// accepts.
constexpr unsigned kBulgeMeshFactor = 512;

}  // namespace

SceneNode::SceneNode(unsigned meshFactor, bool bulge) : meshFactor_(meshFactor), bulge_(bulge) {
    Notifications::shared().addObserver(this, kContextRestored, [this](Object*) { listenBackToForeground(); });
}

SceneNode::~SceneNode() {
    // The observer's callback holds this, so it must not outlive the node.
    Notifications::shared().removeObserver(this, kContextRestored);
}

bool SceneNode::initWithTexture(const std::string& fileName) {
    // Cleared first, so a failure below leaves nothing to draw.
    model_.reset();
    texture_ = TextureCache::shared().addImage(fileName);
    if (!texture_) return false;

    const auto width = static_cast<unsigned>(winSize().width);
    const auto height = static_cast<unsigned>(winSize().height);
    auto model = makeRef<RippleModel>();
    if (!model->initWithScreenWidth(width, height, meshFactor_, kTouchRadius, width, height)) return false;
    model_ = model;
    setupBuffers();
    return true;
}

bool SceneNode::initWithBulgeShader(const std::string& vertexShaderFile, const std::string& fragmentShaderFile) {
    if (bulge_ && texture_) {
        const int side = texture_->getPixelsWide();
        rippleNode_ = makeRef<RippleNode>(kBulgeMeshFactor, Size(side, side));
        rippleNode_->initWithVertex(vertexShaderFile, fragmentShaderFile);
    }
    return true;
}

void SceneNode::setupBuffers() {
    // The next frame makes them afresh from the model.
    buffers_.drop();
}

void SceneNode::listenBackToForeground() {
    setupBuffers();
}

void SceneNode::setRippleStrength(bool dampingOff, float strength) {
    if (model_) model_->setRippleStrength(dampingOff, strength);
}

void SceneNode::touchRippleByLocation(Point location) {
    // The node stands on the bottom edge of the screen.
    location.y -= visibleRect().minY();
    if (rippleNode_) rippleNode_->touchRippleByLocation(location);
    if (model_) model_->initiateRippleAtLocation(location);
}

void SceneNode::visit(const Transform& parent) {
    // Decided once, so beforeDraw and afterDraw stay paired whatever happens during the visit.
    const bool grabbed = rippleNode_ && isVisible();
    if (grabbed) rippleNode_->beforeDraw();
    Layer::visit(parent);
    if (grabbed) rippleNode_->afterDraw();
}

void SceneNode::draw(const Transform& world) {
    if (!model_ || !texture_) return;
    Renderer::shared().drawCustom(world, [this] {
        texture_->bind();
        updateBuffer();
        buffers_.draw(*model_);
    });
}

void SceneNode::updateBuffer() {
    // Stepped before the upload, so the frame shows the new coordinates.
    model_->runSimulation();
    buffers_.upload(*model_);
}
