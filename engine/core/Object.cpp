/*
 * Counts references, delays releases through a shared pool and records timers. An object gets its
 * timer list on first need, and the list is registered with the scheduler. Scheduling only edits
 * that list and calls nothing.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/core/TimerList.h"

namespace engine {
namespace {

/// Far from 0, so that a destructor may hand `this` to code that retains and releases it.
constexpr int kDying = 1 << 29;

std::vector<Object*>& pool() {
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

}  // namespace

Object::Object() = default;

Object::~Object() {
    // The list outlives the object; the null target marks it as ended.
    if (timers_) timers_->target = nullptr;
}

void Object::release() {
    if (--references_ != 0) return;
    // A retain and release during destruction now returns to `kDying`, not 0, so the object is not
    // deleted twice.
    references_ = kDying;
    delete this;
}

void Object::autorelease() {
    pool().push_back(this);
}

void drainAutoreleasePool() {
    // Destructors may autorelease further objects.
    while (!pool().empty()) {
        // The pool is emptied before the loop, so a destructor that autoreleases adds to a new
        // list, not to the one being walked.
        for (Object* object : std::exchange(pool(), {}))
            object->release();
    }
}

TimerList& Object::timers() {
    if (!timers_) {
        timers_ = new TimerList{this};
        Scheduler::shared().lists_.push_back(timers_);
    }
    return *timers_;
}

void Object::scheduleUpdate() {
    // Scheduling again keeps the first frame number.
    if (!timers().updateSince) timers_->updateSince = Scheduler::shared().frame_;
}

void Object::unscheduleUpdate() {
    if (timers_) timers_->updateSince.reset();
}

void Object::addTimer(Selector selector, float interval, int times, float delay) {
    if (times == 0) return;
    // For a running selector the new `delay` is ignored.
    if (Timer* running = timers().find(selector)) {
        running->interval = interval;
        running->timesLeft = times;
        return;
    }
    timers_->timers.push_back({selector, interval, times, delay, Scheduler::shared().frame_});
}

void Object::removeTimer(Selector selector) {
    // The timer is marked as ended, not erased, so the vector does not shift.
    if (Timer* timer = timers_ ? timers_->find(selector) : nullptr) timer->timesLeft = 0;
}

void Object::unscheduleAll() {
    if (!timers_) return;
    timers_->updateSince.reset();
    for (Timer& timer : timers_->timers)
        timer.timesLeft = 0;
}

}  // namespace engine
