#include "SharedClasses/Weapons/CannonLiner.h"

#include "SharedClasses/Play/StageKit.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;

bool CannonLiner::init() {
    constexpr int kDotCount = 50;
    constexpr float kSpacingInDots = 1.3f;
    constexpr float kStepTime = 0.5f;
    constexpr std::uint8_t kDotOpacity = 127;

    Size dotSize;
    for (int i = 0; i < kDotCount; ++i) {
        Sprite* dot = hud::picture("fuzhudian.png");
        dotSize = dot->getContentSize();
        const Point step{0, dotSize.height * kSpacingInDots};
        const Point home = step * static_cast<float>(i);
        dot->setPosition(home);
        dot->setOpacity(kDotOpacity);
        // Each dot crawls to the next one's place and jumps back, so the line seems to flow. The last has no next
        // place: it steps to the first dot's place and back at once, every frame.
        if (i + 1 < kDotCount) {
            dot->runAction(act::repeatForever(act::sequence(act::moveTo(kStepTime, home + step), act::place(home))));
        } else {
            dot->runAction(act::repeatForever(act::sequence(act::place({}), act::place(home), act::delay(0))));
        }
        addChild(dot);
    }
    setContentSize({dotSize.width / 10, kDotCount * dotSize.height});
    setAnchorPoint(kAnchorBottom);
    return true;
}
