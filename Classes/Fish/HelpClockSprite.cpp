/*
 * Builds a clock from number labels and separators laid out from left to right, and writes a count
 * of seconds into it. `initClockWithFile` comes first, since it creates the labels that `setNum`
 * fills and the width on which `setPlate` centres its picture.
 */
#include "Classes/Fish/HelpClockSprite.h"

#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;

namespace {

constexpr int kPartZOrder = 35;
constexpr int kPlateTag = 1;

}  // namespace

bool HelpClockSprite::initClockWithFile(const std::string& digitImage, int digitWidth, int digitHeight,
                                        const std::string& separatorImage, int clockType) {
    float x = 0;
    const auto append = [this, &x](Node* part) {
        // A picture that failed to load takes up no room, and the parts after it close the gap.
        if (!part) return;
        part->setAnchorPoint(kAnchorLeft);
        part->setPosition({x, 0});
        addChild(part, kPartZOrder);
        x += part->getContentSize().width;
    };
    // Starts at the largest unit wanted and runs down to the seconds: type 1 makes minutes, a
    // separator and seconds. The clamp keeps a wrong type from indexing outside the labels.
    for (int i = std::clamp<int>(clockType, kHoursMinutesSeconds, kSeconds); i <= kSeconds; ++i) {
        labels_[i] = AtlasLabel::create("00", digitImage, digitWidth, digitHeight, '0');
        append(labels_[i]);
        if (i < kSeconds) append(Sprite::create(separatorImage));
    }
    setContentSize({x, digitHeight});
    return labels_[kSeconds] != nullptr;
}

void HelpClockSprite::setPlate(const std::string& image) {
    removeChildByTag(kPlateTag);
    Sprite* plate = Sprite::create(image);
    // The old plate is already gone by now, so an image that fails to load leaves the clock
    // without one.
    if (!plate) return;
    plate->setPosition({getContentSize().width / 2, 0});
    addChild(plate, 0, kPlateTag);
}

void HelpClockSprite::setNum(int seconds) {
    // 3725 seconds become 1, 2 and 5. Units without a label are dropped, not carried over, so a
    // clock of minutes and seconds shows 02 and 05.
    const std::array<int, 3> values{seconds / 3600, seconds % 3600 / 60, seconds % 60};
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (labels_[i]) labels_[i]->setString(format("%02d", values[i]));
    }
}

void HelpClockSprite::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    // Numbers, separators and the plate are children, so each is given the same opacity to fade
    // with the clock.
    for (const auto& part : getChildren()) {
        part->setOpacity(opacity);
    }
}
