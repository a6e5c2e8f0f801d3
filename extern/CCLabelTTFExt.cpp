/*
 * Fits a text to a box by measuring it unbounded and then reducing the font in proportion.
 */
#include "extern/CCLabelTTFExt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

using namespace engine;

CCLabelTTFExt* CCLabelTTFExt::create(const std::string& text, const std::string& font, float fontSize, Size box,
                                     Align align, VerticalAlign verticalAlign, bool autoFontSize) {
    auto* label = autoreleased(new CCLabelTTFExt);
    return label->initWithString(text, font, fontSize, box, align, verticalAlign, autoFontSize) ? label : nullptr;
}

bool CCLabelTTFExt::initWithString(const std::string& text, const std::string& font, float fontSize, Size box,
                                   Align align, VerticalAlign verticalAlign, bool autoFontSize) {
    box_ = box;
    autoFontSize_ = autoFontSize;
    // Starts empty so that the real text goes through setString below, which does the fitting.
    if (!Label::initWithString("", {font, fontSize, box, align, verticalAlign})) return false;
    setString(text);
    return true;
}

void CCLabelTTFExt::setString(const char* text) {
    ENGINE_ASSERT(text != nullptr);
    if (text) setString(std::string(text));
}

void CCLabelTTFExt::setString(const std::string& text) {
    // An unchanged text skips the fitting as well, even if autoFontSize has changed since.
    if (text == getString()) return;

    // A fitting label is first set without bounds, to see how wide the text wants to be.
    TextStyle style = getStyle();
    const Size bounds = autoFontSize_ ? Size() : box_;
    if (style.box != bounds) {
        style.box = bounds;
        setStyle(style);
    }
    Label::setString(text);

    const float width = getContentSize().width;
    if (!autoFontSize_ || box_.width <= 0 || width <= box_.width) return;
    // A box 200 wide and a text 300 wide at size 24 give 16. Rounding down favours fitting, and
    // the size stops at 1. The result is stored in the style, so the next text is measured from
    // it.
    style.size = std::max(1.0f, std::floor(box_.width * style.size / width));
    style.box = box_;
    setStyle(style);
}
