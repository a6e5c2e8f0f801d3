#pragma once

#include <string>

#include "SharedClasses/Menus/RippleBuffers.h"
#include "SharedClasses/Menus/RippleModel.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"

/// Grabs what is drawn between `beforeDraw` and `afterDraw` and draws it again through a mesh of its own. It keeps
/// the place and size of a bulge that swells and sinks after a touch. A SceneNode with the bulge option owns it.
class RippleNode : public engine::Node {
public:
    RippleNode(unsigned meshFactor, engine::Size size);

    bool initWithVertex(const std::string& vertexShaderFile, const std::string& fragmentShaderFile);

    void beforeDraw();
    void afterDraw();

    void touchRipple(const engine::Touch& touch);
    void touchRippleByLocation(engine::Point location);

    float getRadius() const { return radius_; }
    float getStrength() const { return strength_; }
    engine::Point getRipplePoint() const { return ripplePoint_; }

private:
    void startBulge(engine::Point location, float strength);
    void updateBuffer();
    void blit();

    unsigned meshFactor_;
    engine::Size size_;
    engine::Ref<engine::RenderTexture> grabber_;
    engine::Ref<RippleModel> model_;
    RippleBuffers buffers_;
    engine::Point ripplePoint_;
    float radius_ = 0;
    float strength_ = 0;
    bool growing_ = false;
};
