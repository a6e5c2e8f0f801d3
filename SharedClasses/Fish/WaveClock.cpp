/*
 * Runs a wave through its start delay and then a repeated interval, handing out a view into the
 * wave's own list each time.
 */
#include "SharedClasses/Fish/WaveClock.h"

void WaveClock::start(ShipPerWaveData* wave, float startDelay) {
    reset();
    wave_ = wave;
    startDelay_ = startDelay;
    finished_ = wave == nullptr;
}

std::span<const engine::Ref<ActorTrackData>> WaveClock::advance(float dt) {
    if (finished_) return {};
    startTimer_ += dt;
    if (startTimer_ < startDelay_) return {};
    intervalTimer_ += dt;
    if (intervalTimer_ < wave_->delay) return {};
    intervalTimer_ = 0;

    std::span<const engine::Ref<ActorTrackData>> due = wave_->shipArray;
    if (wave_->isSingle && !due.empty()) {
        due = due.subspan(nextFish_, 1);
        if (++nextFish_ < wave_->shipArray.size()) return due;
        nextFish_ = 0;
    }
    // Three fish in single mode with a loopCount of 2 finish on the sixth emission; a loopCount of
    // 0 still gives one round.
    finished_ = ++completedLoops_ >= wave_->loopCount;
    return due;
}
