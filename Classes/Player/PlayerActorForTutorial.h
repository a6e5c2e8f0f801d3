#pragma once

#include "Classes/Player/PlayerActor.h"

/// The player of the tutorial, with practice coins of its own. Nothing that it does is saved. There is one for the
/// process, and each tutorial starts it afresh.
class PlayerActorForTutorial : public PlayerActor {
public:
    static constexpr int kStartCoins = 200;

    static PlayerActorForTutorial* sharedActor();

    bool init() override;
    void update(float dt) override;
    void changeWeapon() override { stepWeaponUp(); }
    void changeWeaponReverse() override { stepWeaponDown(); }
    void shootFinished(int level) override;
    std::string title() override { return "ui_text_30.png"; }

    /// True while the lessons run.
    bool getIsInTutorial() const { return isInTutorial_; }
    void setIsInTutorial(bool running) { isInTutorial_ = running; }

private:
    bool isInTutorial_ = false;
};

/// The tutorial's player, as its scene and lessons call it.
inline PlayerActorForTutorial& pupil() {
    return *PlayerActorForTutorial::sharedActor();
}
