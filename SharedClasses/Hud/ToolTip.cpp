/*
 * Builds a tiled box with a centred label, hangs it on the parent and takes it down after a delay.
 * The text can be moved only between initToolTip() and the closing, while the label exists.
 */
#include "SharedClasses/Hud/ToolTip.h"

#include "SharedClasses/Hud/HudParts.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

constexpr PerResolution<int> kTileSize{16, 32, 32, 16, 32};
constexpr PerResolution<float> kTextInset{-10, 10, -20, -10, 10};
constexpr int kBubbleZ = 999;

}  // namespace

void ToolTip::initToolTip(Size size, Point position, const std::string& text, float fontSize, float seconds,
                          Node* parent, bool replace) {
    // Only whole tiles count: 160 by 72 with tiles of 32 gives 5 by 2. The content size is then
    // set to the exact figures.
    bubble_ =
        menus::tipBox(static_cast<int>(size.width) / kTileSize.get(), static_cast<int>(size.height) / kTileSize.get());
    bubble_->setContentSize(size);

    // A negative inset makes the text area larger than the bubble.
    const Size textArea{size.width - kTextInset.get(), size.height - kTextInset.get()};
    label_ = Label::create(text, menus::kFont, fontSize, textArea, Align::Center, VerticalAlign::Center);
    hud::place(bubble_, label_, {size.width, size.height / 2}, 1);

    // Must precede the placing, because the new bubble carries the same tag.
    if (replace) parent->removeChildByTag(kBubbleTag);
    hud::place(parent, bubble_, position, kBubbleZ, kBubbleTag);
    if (seconds > 0) bubble_->runAction(act::sequence(act::delay(seconds), act::call(this, &ToolTip::colseSelf)));
}

void ToolTip::setStringPos(Point position) {
    if (label_) label_->setPosition(position);
}

void ToolTip::colseSelf() {
    // Both pointers are cleared before the removal, which may release this object.
    label_ = nullptr;
    if (Node* bubble = std::exchange(bubble_, nullptr)) bubble->removeFromParent();
}
