#include "SharedClasses/Menus/CDelayTip.h"

#include "SharedClasses/Menus/PopupBoxLayerBase.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

constexpr PerResolution<float> kTextScale{0.5f, 1, 0.5f, 1, 1};
constexpr Size kRoomNeeded{320, 200};
constexpr float kFontSize = 20;
constexpr int kCharsPerLine = 10;

PLACEMENT placementFor(Point position) {
    const Size room = kRoomNeeded * kTextScale.get();
    const Size screen = visibleRect().size;
    if (screen.width - position.x < room.width) return kPlaceAboveLeft;
    return screen.height - position.y < room.height ? kPlaceBelowRight : kPlaceAboveRight;
}

}  // namespace

void CDelayTip::start() {
    if (delayTime_ == 0) return show(nullptr);
    runAction(act::sequence(act::delay(delayTime_), act::call(this, &CDelayTip::show)));
}

void CDelayTip::show(Node* node) {
    setAnchorPoint(kAnchorCentre);
    setVisible(true);
    if (showTime_ != 0) runAction(act::sequence(act::delay(showTime_), act::call(this, &CDelayTip::finishShow)));
}

void CDelayTip::finishShow(Node* node) {
    if (autoRelease_) uninit();
}

void CDelayTip::uninit() {
    const Ref<CDelayTip> alive = this;
    stopAllActions();
    removeFromParent();
}

void CDelayTextTip::initTextWithPos(const std::string& text, Point position) {
    popupBox_ = PopupBoxLayerBase::createPopupBoxByString(text, "Arial", kFontSize * kTextScale.get(), kCharsPerLine,
                                                          16, 16, placementFor(position), false, kLanguageEnglish,
                                                          CCResource::getName("ui_pur_buton_01xiao.png"), false, true);
    popupBox_->setAnchorPoint(kAnchorCentre);
    addChild(popupBox_);
    setPosition(position);
    setVisible(false);
}

void CDelayTextTip::uninit() {
    if (Node* box = std::exchange(popupBox_, nullptr)) box->stopAllActions();
    CDelayTip::uninit();
}
