#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// The card of one sea on the stage selection.
class HelpStageSelLayerBase : public engine::Sprite {
public:
    /// The names are already mapped to the resource set; an empty one is left out. `background` is not used.
    bool initWithBg(const std::string& cardPicture, const std::string& topDescriptionFrame,
                    const std::string& textPicture, bool textIsFrame, const std::string& background);
};
