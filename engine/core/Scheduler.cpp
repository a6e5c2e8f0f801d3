/*
 * Drives one frame: work posted by other threads runs first, then the updates of awake targets,
 * then their timers, and last a sweep that deletes ended timers and the lists no longer needed.
 * The loops can hold a reference to a list while callbacks schedule or end timers, because the
 * tick deletes lists only in that sweep. An update or timer stamped with the current frame number
 * waits for a later frame.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/TimerList.h"

namespace engine {
namespace {

/// Sixty frames of a rounded 1/60 s must count as a second.
constexpr double kTolerance = 1e-5;

bool isAwake(const TimerList& list) {
    return list.target && !list.target->areTimersPaused();
}

}  // namespace

Scheduler& Scheduler::shared() {
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Scheduler::runPostedWork() {
    std::vector<std::function<void()>> posted;
    {
        // Swapping under the lock lets the work run unlocked, so it may call `post` itself; what
        // it posts waits for the next frame.
        const std::lock_guard lock(postedMutex_);
        posted.swap(posted_);
    }
    for (const auto& work : posted)
        work();
}

void Scheduler::tick(float dt) {
    runPostedWork();
    ++frame_;

    // By index, because the calls add lists.
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const TimerList& list = *lists_[i];
        if (list.updateSince && *list.updateSince < frame_ && isAwake(list)) Ref<Object>(list.target)->update(dt);
    }
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        if (!lists_[i]->timers.empty() && isAwake(*lists_[i])) runTimers(*lists_[i], dt);
    }

    // A list that goes while its target lives is unhooked from it first, or the object would keep
    // a dangling pointer.
    std::erase_if(lists_, [](TimerList* list) {
        std::erase_if(list->timers, [](const Timer& timer) { return timer.timesLeft == 0; });
        if (list->target && (list->updateSince || !list->timers.empty())) return false;
        if (list->target) list->target->timers_ = nullptr;
        delete list;
        return true;
    });
}

void Scheduler::runTimers(TimerList& list, float dt) {
    for (std::size_t i = 0; i < list.timers.size() && isAwake(list); ++i) {
        Timer& timer = list.timers[i];
        if (timer.timesLeft == 0 || timer.sinceFrame == frame_) continue;
        timer.elapsed += dt;
        // At most one call a frame: with an interval of 0.5 and steps of 0.3, the call comes at
        // 0.6, is passed 0.6, and counting restarts from 0.
        if (timer.elapsed + kTolerance < (timer.delay > 0 ? timer.delay : timer.interval)) continue;

        // The timer is settled first: the call may end it, schedule it anew or move it in memory.
        const auto elapsed = static_cast<float>(std::exchange(timer.elapsed, 0));
        const Object::Selector selector = timer.selector;
        timer.delay = 0;
        // A negative count is left alone, so such a timer repeats until it is ended.
        if (timer.timesLeft > 0) --timer.timesLeft;
        const Ref<Object> target = list.target;
        (target.get()->*selector)(elapsed);
    }
}

void Scheduler::clear() {
    for (TimerList* list : lists_) {
        if (list->target) list->target->unscheduleAll();
    }
    const std::lock_guard lock(postedMutex_);
    posted_.clear();
}

}  // namespace engine
