#pragma once

#include "SharedClasses/Fish/FishSeasonPathDelegate.h"
#include "SharedClasses/Play/BasicGameSessionController.h"

/// A special mission played on fish of its own: one track, or one circle group. The mission is lost if it has not
/// been reached when they are gone. The play scene owns the session.
class MSFishSessionController : public BasicGameSessionController, public FishSeasonPathDelegate {
public:
    int getSessionType() override { return kSessionMissionFish; }
    bool init() override;
    /// An index whose hundreds digit is 0 names a track file, any other a circle group.
    void setFishTrackIdx(int index);
    void startSession() override;
    void update(float dt) override;
    void endCurrentSession();

private:
    int trackIndex_ = 0;
    bool newPathMode_ = true;
    bool prizeGroupMade_ = false;
    float elapsed_ = 0;
};
