#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

/// The shots that one seat has asked for and not yet fired. After taking a request it is shut for one shot interval,
/// and drops whatever comes in that time.
class ShotQueue {
public:
    /// Queues a shot at the point unless the queue is shut.
    void request(engine::Point target) {
        if (!canSend_) return;
        pending_.push_back(engine::toString(target));
        canSend_ = false;
    }

    /// The oldest waiting shot, which leaves the queue.
    std::optional<engine::Point> take() {
        if (pending_.empty()) return std::nullopt;
        const engine::Point target = engine::pointFromString(pending_.front());
        pending_.pop_front();
        return target;
    }

    /// Lets time pass on a shut queue, and opens it once the interval is over.
    void advance(float dt, float interval) {
        if (canSend_) return;
        pastTime_ += dt;
        if (pastTime_ < interval) return;
        pastTime_ = 0;
        canSend_ = true;
    }

    void clear() { pending_.clear(); }

    bool getCanSend() const { return canSend_; }
    void setCanSend(bool open) { canSend_ = open; }
    float getPastTime() const { return pastTime_; }
    void setPastTime(float seconds) { pastTime_ = seconds; }

private:
    /// Each target is written as "{%f,%f}".
    std::deque<std::string> pending_;
    float pastTime_ = 0;
    bool canSend_ = false;
};
