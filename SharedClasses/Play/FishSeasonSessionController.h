#pragma once

#include "SharedClasses/Fish/FishSeasonPathDelegate.h"
#include "SharedClasses/Play/BasicGameSessionController.h"

/// The prize season between two waves: a circle of fish for a player who has been unlucky, else one parade from each
/// side. For a player on the new paths it ends at once, and the next wave opens with a many-fish phase instead.
class FishSeasonSessionController : public BasicGameSessionController, public FishSeasonPathDelegate {
public:
    bool init() override;
    int getSessionType() override { return kSessionFishSeason; }
    void update(float dt) override;

    void addPrizeFishGroup(bool fromLeft);
    void addPrizeFishGroup(bool fromLeft, engine::Point origin);

private:
    enum class Phase { kNotBegun, kFirstGroup, kLastGroup };

    void begin();

    Phase phase_ = Phase::kNotBegun;
    /// Seconds since the last prize group came in.
    float seasonTimer_ = 0;
    bool isCirclePrize_ = false;
};
