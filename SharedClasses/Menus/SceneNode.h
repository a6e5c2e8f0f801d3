#pragma once

#include <string>

#include "SharedClasses/Menus/RippleBuffers.h"
#include "SharedClasses/Menus/RippleModel.h"
#include "SharedClasses/Menus/RippleNode.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"

/// The main menu's background: a picture seen through rippling water, which moves one step for each drawn frame.
class SceneNode : public engine::Layer {
public:
    /// `meshFactor` is the side of a cell of the water, in points. With `bulge` the result is drawn again through a
    /// RippleNode.
    SceneNode(unsigned meshFactor, bool bulge);
    ~SceneNode() override;

    /// Fixed-function GL draws the water, so the shaders are not read.
    bool initWithVertex(const std::string& vertexShaderFile, const std::string& fragmentShaderFile) { return true; }
    /// False when the picture cannot be loaded; the node then draws nothing.
    bool initWithTexture(const std::string& fileName);
    bool initWithBulgeShader(const std::string& vertexShaderFile, const std::string& fragmentShaderFile);

    void setRippleStrength(bool dampingOff, float strength);
    /// Starts a ripple at a point of the screen.
    void touchRippleByLocation(engine::Point location);

    /// Null without the bulge option.
    RippleNode* getRippleNode() const { return rippleNode_; }

    void cleanUpTextures() { texture_.reset(); }
    void showOptionButton(bool show) { showOption_ = show; }
    void setupGL() {}
    void updateBulgeEffect() {}

    void visit(const engine::Transform& parent) override;
    void draw(const engine::Transform& world) override;

private:
    void listenBackToForeground();
    void setupBuffers();
    void updateBuffer();

    unsigned meshFactor_;
    bool bulge_;
    bool showOption_ = false;
    engine::Ref<RippleModel> model_;
    engine::Ref<engine::Texture> texture_;
    engine::Ref<RippleNode> rippleNode_;
    RippleBuffers buffers_;
};
