/*
 * Builds a card from a main picture, which becomes this sprite itself, and up to two pictures laid
 * on it as tagged children.
 */
#include "SharedClasses/Menus/HelpStageSelLayerBase.h"

#include "SharedClasses/Menus/MenuParts.h"

using namespace engine;

namespace {

constexpr auto kDescriptionHeight = menus::perSet<float>(210, 420, 420);
constexpr int kTextTag = 997;
constexpr int kDescriptionTag = 998;

}  // namespace

bool HelpStageSelLayerBase::initWithBg(const std::string& cardPicture, const std::string& topDescriptionFrame,
                                       const std::string& textPicture, bool textIsFrame,
                                       const std::string& background) {
    // The children are placed by the size of the card picture, so it has to load first. If it
    // fails, nothing is added.
    if (!initWithFile(cardPicture)) return false;
    const Point centre = getContentSize().center();
    if (!topDescriptionFrame.empty()) {
        menus::place(this, createWithFrameName(topDescriptionFrame), {centre.x, kDescriptionHeight.get()}, 0,
                     kDescriptionTag);
    }
    if (!textPicture.empty()) {
        // `textIsFrame` tells a frame name from the name of a picture file of its own.
        menus::place(this, textIsFrame ? createWithFrameName(textPicture) : create(textPicture), centre, 0, kTextTag);
    }
    return true;
}
