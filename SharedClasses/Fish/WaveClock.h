#pragma once

#include <span>

#include "SharedClasses/Fish/TrackData.h"

/// Says which fish of a wave are due as time passes. The season's factories and those of the main menu both run on one.
class WaveClock {
public:
    /// Starts `wave` after `startDelay` seconds. Without a wave the clock is finished at once.
    void start(ShipPerWaveData* wave, float startDelay);
    void reset() { *this = WaveClock{}; }

    /// The fish to emit in this frame: none, the next one of a single-mode wave, or all of a whole-mode wave.
    std::span<const engine::Ref<ActorTrackData>> advance(float dt);

    bool isFinished() const { return finished_; }
    const ShipPerWaveData* getWave() const { return wave_.get(); }

private:
    engine::Ref<ShipPerWaveData> wave_;
    float startDelay_ = 0;
    float startTimer_ = 0;
    float intervalTimer_ = 0;
    int completedLoops_ = 0;
    std::size_t nextFish_ = 0;
    bool finished_ = true;
};
