#pragma once

#include <string>

#include "engine/text/Label.h"

/// A text label whose font shrinks until the text fits the width of its box. A shrunk font never grows back.
class CCLabelTTFExt : public engine::Label {
public:
    static CCLabelTTFExt* create(const std::string& text, const std::string& font, float fontSize, engine::Size box,
                                 engine::Align align, engine::VerticalAlign verticalAlign, bool autoFontSize);
    bool initWithString(const std::string& text, const std::string& font, float fontSize, engine::Size box,
                        engine::Align align, engine::VerticalAlign verticalAlign, bool autoFontSize);

    void setString(const std::string& text) override;
    /// A null text raises an assertion and changes nothing.
    void setString(const char* text);

    bool getAutoFontSize() const { return autoFontSize_; }
    /// Applies from the next text on.
    void setAutoFontSize(bool autoFontSize) { autoFontSize_ = autoFontSize; }

private:
    engine::Size box_;
    bool autoFontSize_ = false;
};
