#pragma once

#include <array>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {
class AtlasLabel;
}

/// A clock face of two-digit numbers and separators. The special-fish manager shows its countdown on one.
class HelpClockSprite : public engine::Sprite {
public:
    enum ClockType : int { kHoursMinutesSeconds = 0, kMinutesSeconds = 1, kSeconds = 2 };

    bool initClockWithFile(const std::string& digitImage, int digitWidth, int digitHeight,
                           const std::string& separatorImage, int clockType);
    /// Puts a picture behind the numbers, in place of the last one.
    void setPlate(const std::string& image);
    void setNum(int seconds);
    void setOpacity(std::uint8_t opacity) override;

private:
    /// Hours, minutes and seconds; null for those that the clock type leaves out.
    std::array<engine::AtlasLabel*, 3> labels_{};
};
