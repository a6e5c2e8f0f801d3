#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Runs the updates and timers that objects ask for (see `Object::schedule`), once a frame on the GL thread.
/// What is scheduled during a frame first runs in the next; a target stays alive until its call returns.
class Scheduler {
public:
    static Scheduler& shared();

    /// Runs `work` on the GL thread at the start of the next frame. The only call here that any thread may make.
    void post(std::function<void()> work);

    void tick(float dt);

    /// Ends every timer and forgets posted work.
    void clear();

private:
    friend class Object;

    void runPostedWork();
    void runTimers(TimerList& list, float dt);

    std::vector<TimerList*> lists_;
    std::uint64_t frame_ = 0;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
