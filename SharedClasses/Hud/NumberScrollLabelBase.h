#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class AtlasLabel;
}  // namespace engine

/// An odometer: a fixed row of digit cells that counts toward a new value, each changing digit sliding out of its cell
/// while the next slides in. The digits are clipped to the row.
class NumberScrollLabelBase : public engine::Layer {
public:
    /// One cell of the coin counter's digits, showing the player's coins.
    bool init() override;
    bool initWithSize(const std::string& atlasName, engine::Size cellSize, float charWidth, float charHeight);

    void update(float dt) override;
    void visit(const engine::Transform& parent) override;

    void setComponentSize(engine::Size size);
    void setComponentNumber(int count);
    /// Starts rolling from the value on show to this one.
    void setNumber(int value);
    int getNumber() const { return number_; }
    int getShownNumber() const { return shownNumber_; }
    void resetNumber() { number_ = shownNumber_ = 0; }
    /// Rewrites every cell without sliding.
    void reloadAllComponents();

    /// The clip, in points of the screen. While it is empty the clip follows the label.
    engine::Rect getScissorRect() const { return scissorRect_; }
    void setScissorRect(engine::Rect rect) { scissorRect_ = rect; }

protected:
    void initAllComponents();

    int number_ = 0;
    int shownNumber_ = 0;
    std::string atlasName_;
    float charWidth_ = 0;
    float charHeight_ = 0;
    engine::Size componentSize_;

private:
    void updateNumber();
    engine::AtlasLabel* addDigit(int place, float y);
    void slideDigit(int place);
    void removeComponent(engine::Node* digit) { removeChild(digit); }

    int componentCount_ = 1;
    int step_ = 0;
    float stepDuration_ = 0;
    engine::Rect scissorRect_;
    /// The digit in each cell, units first.
    std::vector<engine::AtlasLabel*> components_;
};
