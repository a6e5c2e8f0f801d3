/*
 * Builds the two forms of a tutorial hint: a box above the centre of the screen and a strip that
 * fades in and out. The box starts its reading time when it enters and whenever its visibility is
 * set; `permitClose` ends it. `clickClose` does not test `canClose_`, so its caller has to ask
 * `getCanClose` first.
 */
#include "SharedClasses/Tutorial/TutorialHintLayer.h"

#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Menus/CTipBase.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

constexpr float kReadingTime = 3;

constexpr PerResolution<int> kBoxWidth{200, 380, 380, 200, 380};
constexpr PerResolution<float> kBoxEnglishFont{13, 22, 22, 13, 22};
constexpr PerResolution<float> kBoxOtherFont{13, 26, 26, 13, 26};
constexpr PerResolution<float> kBoxAboveCentre{80, 128, 160, 80, 128};

constexpr PerResolution<float> kStripFont{13, 18, 18, 13, 18};
constexpr PerResolution<float> kStripTextWidth{400, 650, 650, 400, 650};

}  // namespace

// The text has to be set before `initViews`, which builds the box from it.
TutorialHintLayer* TutorialHintLayer::layerWithHintFile(const std::string& text, std::function<void()> onClose) {
    auto* layer = make<TutorialHintLayer>();
    layer->text_ = text;
    layer->onClose_ = std::move(onClose);
    layer->initViews();
    return layer;
}

void TutorialHintLayer::initViews() {
    const auto& font = CCResource::getLanguageType() == kLanguageEnglish ? kBoxEnglishFont : kBoxOtherFont;
    menus::place(this, CTipBase::creatLimitWidth(kBoxWidth.get(), text_, font.get()),
                 visibleRect().center() + Point(0, kBoxAboveCentre.get()));
}

void TutorialHintLayer::onEnter() {
    Layer::onEnter();
    startReadingTime();
}

void TutorialHintLayer::setVisible(bool visible) {
    Layer::setVisible(visible);
    startReadingTime();
}

// Dropping the pending call makes the time start over: a hint set visible again after 2 seconds
// can be closed at 5, not at 3.
void TutorialHintLayer::startReadingTime() {
    canClose_ = false;
    unschedule(&TutorialHintLayer::permitClose);
    scheduleOnce(&TutorialHintLayer::permitClose, kReadingTime);
}

void TutorialHintLayer::clickClose() {
    // The callback may drop the last other reference to the layer, which is still needed for
    // `removeFromParent`.
    const Ref<TutorialHintLayer> alive = this;
    onClose_();
    removeFromParent();
}

bool TutorialHintBackLayerBase::initWithString(const std::string& text) {
    hintBg_ = hud::picture("ui_teach_001.png");
    label_ = Label::create(text, menus::kFont, kStripFont.get(), {kStripTextWidth.get(), 0});
    setContentSize(hintBg_->getContentSize());
    menus::place(this, hintBg_.get(), getContentSize().center());
    menus::place(this, label_.get(), getContentSize().center());
    return true;
}

// Passes the value on to both children, so a fade run on the strip reaches them too. They are null
// until `initWithString` has run.
void TutorialHintBackLayerBase::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    if (hintBg_) hintBg_->setOpacity(opacity);
    if (label_) label_->setOpacity(opacity);
}

void TutorialHintBackLayerBase::setHint(const std::string& text) {
    label_->setString(text);
}

void TutorialHintBackLayerBase::playAppear() {
    // An earlier fade still running would compete for the same opacity.
    stopAllActions();
    runAction(act::fadeIn(0.7f));
}

void TutorialHintBackLayerBase::playDisappear() {
    stopAllActions();
    runAction(act::fadeTo(0.5f, 0));
}
