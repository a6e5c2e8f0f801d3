#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

/// A hint that holds the lesson up. A touch closes it, but only once it has been up long enough to be read.
class TutorialHintLayer : public engine::Layer {
public:
    static TutorialHintLayer* layerWithHintFile(const std::string& text, std::function<void()> onClose);

    void onEnter() override;
    void setVisible(bool visible) override;
    virtual void initViews();

    const std::string& getText() const { return text_; }
    bool getCanClose() const { return canClose_; }
    void permitClose(float dt = 0) { canClose_ = true; }
    void clickClose();
    void clickFish() {}

private:
    void startReadingTime();

    std::string text_;
    std::function<void()> onClose_;
    bool canClose_ = false;
};

/// The strip at the top of the sea that repeats the task while the player works on it. The lessons own it.
class TutorialHintBackLayerBase : public engine::Sprite {
public:
    bool initWithString(const std::string& text);
    void setOpacity(std::uint8_t opacity) override;

    void setHint(const std::string& text);
    void playAppear();
    void playDisappear();

    engine::Sprite* getHintBg() const { return hintBg_; }
    void setHintBg(engine::Sprite* background) { hintBg_ = background; }
    engine::Label* getLabel() const { return label_; }
    void setLabel(engine::Label* label) { label_ = label; }

private:
    engine::Ref<engine::Sprite> hintBg_;
    engine::Ref<engine::Label> label_;
};
