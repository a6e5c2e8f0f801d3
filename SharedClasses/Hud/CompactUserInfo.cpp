/*
 * Builds a strip from a title plate and an experience bar and keeps both up to date. loadUI has to
 * run before updateUserInfo, which places the title relative to the plate and writes to the bar.
 */
#include "SharedClasses/Hud/CompactUserInfo.h"

#include "Classes/Hud/ProcessSprite.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/UserInfoLayerBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

constexpr PerResolution<float> kFrameGap{6, 17, 12, 6, 17};
constexpr PerResolution<Point> kBarOffset{{{-1, 3}, {-2, 1}, {-2, 6}, {-1, 3}, {-2, 1}}};
constexpr PerResolution<Point> kTitleOffset{{{10, 1}, {10, 0}, {20, 2}, {10, 1}, {15, 4}}};
constexpr float kScale = 0.85f;
constexpr int kPlateZ = 1;
constexpr int kContentZ = 10;
constexpr int kTitleTag = 10;

}  // namespace

void CompactUserInfo::loadUI() {
    userTitleBG_ = hud::place(this, hud::picture("ui_usertitle_bg.png"), {}, kPlateZ);

    Sprite* frame = hud::picture("ui_expbar_bg.png");
    // The plate stands at the origin and the frame is moved by its own width plus the gap: 100
    // wide with a gap of 6 puts it at x = 106.
    hud::place(this, frame, {frame->getContentSize().width + kFrameGap.get(), 0}, kPlateZ);

    setExperienceProcess(ProcessSprite::create());
    experienceProcess_->initWithDef(ProcessDef::defaultDef());
    hud::place(this, experienceProcess_.get(), frame->getPosition() + kBarOffset.get(), kContentZ);
    setScale(kScale);
}

void CompactUserInfo::updateUserInfo() {
    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    // The title doubles as the picture's name, so the sprite is rebuilt only when the title
    // changes.
    if (std::string title = player.title(); title != currentShowingUserTitle_) {
        currentShowingUserTitle_ = std::move(title);
        // The old picture goes first, since the new one takes the same tag and place.
        removeChildByTag(kTitleTag);
        userTitle_ = hud::place(this, hud::picture(currentShowingUserTitle_),
                                userTitleBG_->getPosition() + kTitleOffset.get(), kContentZ, kTitleTag);
    }
    showExperience(*experienceProcess_, player);
}

void CompactUserInfo::setExperienceProcess(ProcessSprite* bar) {
    experienceProcess_ = bar;
}
