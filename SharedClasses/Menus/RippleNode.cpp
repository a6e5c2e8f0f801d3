/*
 * Redirects drawing into a texture the size of the window and puts it back on screen through a
 * flat mesh. The owner calls beforeDraw, draws, then calls afterDraw. A touch starts a bulge whose
 * radius advances once per drawn frame; the getters hand out its radius, strength and place.
 */
#include "SharedClasses/Menus/RippleNode.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr unsigned kTouchRadius = 4;
constexpr float kWaterStrength = 8;
constexpr float kFullRadius = 100;
constexpr float kGrowthPerFrame = 20;
constexpr float kShrinkPerFrame = 15;

}  // namespace

RippleNode::RippleNode(unsigned meshFactor, Size size)
    : meshFactor_(meshFactor),
      size_(size),
      grabber_(RenderTexture::create(int(winSize().width), int(winSize().height))) {}

bool RippleNode::initWithVertex(const std::string& vertexShaderFile, const std::string& fragmentShaderFile) {
    if (!model_) {
        model_ = makeRef<RippleModel>();
        model_->initWithScreenWidth(unsigned(winSize().width), unsigned(winSize().height), meshFactor_, kTouchRadius,
                                    unsigned(size_.width), unsigned(size_.height));
        model_->resetMesh();
        model_->setRippleStrength(false, kWaterStrength);
    }
    buffers_.drop();
    return true;
}

void RippleNode::beforeDraw() {
    grabber_->begin();
}

void RippleNode::afterDraw() {
    // Grabbing has to end first, since blit draws the grabbed texture.
    grabber_->end();
    blit();
}

void RippleNode::blit() {
    // A size_ of 0 yields no mesh either, so this also guards the divisions below.
    if (!model_ || model_->getIndexCount() == 0) return;

    // The flat mesh spans the padded texture, whose rows run downward from the top of the window.
    Texture* texture = grabber_->getTexture();
    Transform upright;
    upright.a = float(texture->getPixelsWide()) / size_.width;
    upright.d = -float(texture->getPixelsHigh()) / size_.height;
    // For a texture 1024 high with 640 in use, the mesh's first row lands at 640 and its last at
    // -384.
    upright.ty = texture->getContentSize().height;
    Renderer::shared().drawCustom(upright, [this, texture] {
        texture->bind();
        updateBuffer();
        buffers_.draw(*model_);
    });
}

void RippleNode::updateBuffer() {
    buffers_.upload(*model_);
    // After a touch the radius climbs by 20 to 120, as 100 still counts as growing, then falls by
    // 15 a frame to 0.
    if (growing_) {
        radius_ += kGrowthPerFrame;
        growing_ = radius_ <= kFullRadius;
    } else if (radius_ > 0) {
        radius_ -= kShrinkPerFrame;
    }
}

void RippleNode::touchRipple(const Touch& touch) {
    startBulge(touch.location, 1.2f);
}

void RippleNode::touchRippleByLocation(Point location) {
    startBulge(location, 0.5f);
}

void RippleNode::startBulge(Point location, float strength) {
    ripplePoint_ = convertToNodeSpace(location);
    strength_ = strength;
    radius_ = 0;
    growing_ = true;
}
