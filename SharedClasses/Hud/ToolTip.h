#pragma once

#include <string>

#include "engine/scene/Node.h"

/// A speech bubble that closes itself. The object never joins the node tree: its bubble does, and keeps it alive
/// until the time is up.
class ToolTip : public engine::Node {
public:
    static constexpr int kBubbleTag = 2356;

    /// Shows the bubble on `parent`. With 0 seconds it stays until another tooltip replaces it.
    void initToolTip(engine::Size size, engine::Point position, const std::string& text, float fontSize, float seconds,
                     engine::Node* parent, bool replace);
    /// Moves the text inside the bubble.
    void setStringPos(engine::Point position);
    void colseSelf();

private:
    engine::Node* bubble_ = nullptr;
    engine::Node* label_ = nullptr;
};
