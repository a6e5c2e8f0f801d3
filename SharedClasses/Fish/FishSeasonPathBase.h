#pragma once

#include <string>

#include "SharedClasses/Fish/FishGroupBase.h"
#include "SharedClasses/Fish/FishSeasonPathDelegate.h"

/// Emits fish of one kind along a plist path at a steady pace, and tells its delegate when it has sent them all.
/// Whoever makes it owns it and calls `update` every frame.
class FishSeasonPathBase : public FishGroupBase {
public:
    bool initWith(FishSeasonPathDelegate* delegate);
    void initAllTrack(int index) override;
    void initializeAllTrack(const std::string& file) override;
    void loadPathDictionary(const engine::Value& dictionary);

    void update(float dt) override;
    void createFishActor();
    void endPath();

private:
    enum class State { Waiting, Emitting, Finished, Ended };

    FishSeasonPathDelegate* delegate_ = nullptr;
    std::string actorName_;
    float interval_ = 0;
    int totalNumber_ = 0;
    float delay_ = 0;
    engine::Point initPosition_;
    engine::Point offset_;
    engine::Value path_;
    int emitted_ = 0;
    float timer_ = 0;
    State state_ = State::Waiting;
};
