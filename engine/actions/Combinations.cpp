// The actions that are made of other actions.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

using Curve = std::function<double(double)>;

// Reverses each action but not the order of the list, which `sequence` turns round itself and
// `spawn` can leave alone.
std::vector<Action> eachReversed(std::vector<Action> actions) {
    for (Action& action : actions)
        action = action.reversed();
    return actions;
}

/// Runs `count` actions back to back, each started when the one before it ends.
template <class ActionAt>
Action::Step chain(Node& node, ActionAt actionAt, double count, double duration) {
    // The first part starts here, so `count` must be at least 1. Each later part starts only when
    // it is reached, and so finds the node as the part before left it. `index` is a double because
    // `count` may be infinite.
    return [&node, actionAt, count, duration, index = 0.0, begin = 0.0,
            step = actionAt(0).start(node)](double seconds) mutable {
        while (index < count) {
            const double length = actionAt(index).getDuration();
            // With parts of 1 s and 2 s, a step at 1.5 finishes the first with step(1), starts the
            // second and gives it step(0.5). The test of `duration` lets the last step finish
            // everything, even if the added lengths round to slightly more than the total.
            if (seconds < duration && seconds < begin + length) return step(seconds - begin);
            step(length);
            begin += length;
            if (++index < count) step = actionAt(index).start(node);
            // An endless repetition of something instant runs it once a frame.
            if (std::isinf(count) && length == 0) return;
        }
    };
}

Action repetition(const Action& action, double times) {
    // Infinity times the 0 of an instant action would be NaN, so an endless repetition takes its
    // duration straight from `times`.
    const double duration = std::isinf(times) ? times : action.getDuration() * times;
    return {duration,
            [=](Node& node) {
                return chain(
                    node, [action](double) -> const Action& { return action; }, times, duration);
            },
            [=] { return repetition(action.reversed(), times); }};
}

// The reverse follows 1 - curve(1 - t), which retraces the same path. With t squared, the forward
// run stands at 0.5625 when t is 0.75, and the reverse has undone 1 - 0.5625 = 0.4375 when t is
// 0.25.
Action eased(const Action& action, Curve curve) {
    const double duration = action.getDuration();
    return {duration,
            [=](Node& node) {
                return [=, step = action.start(node)](double seconds) {
                    // The end bypasses the curve, so the action lands exactly on its last state
                    // and a duration of 0 is not divided by.
                    step(seconds >= duration ? duration : curve(seconds / duration) * duration);
                };
            },
            [=] { return eased(action.reversed(), [curve](double t) { return 1 - curve(1 - t); }); }};
}

}  // namespace

Action sequence(std::vector<Action> actions) {
    if (actions.empty()) return {};
    double duration = 0;
    for (const Action& action : actions)
        duration += action.getDuration();
    const auto parts = std::make_shared<const std::vector<Action>>(std::move(actions));
    const auto partAt = [parts](double index) -> const Action& { return (*parts)[static_cast<std::size_t>(index)]; };
    return {duration, [=](Node& node) { return chain(node, partAt, static_cast<double>(parts->size()), duration); },
            [parts] {
                return sequence(eachReversed({parts->rbegin(), parts->rend()}));
            }};
}

Action spawn(std::vector<Action> actions) {
    struct Part {
        Action action;
        Action::Step step;
        bool done = false;
    };
    double duration = 0;
    for (const Action& action : actions)
        duration = std::max(duration, action.getDuration());
    const auto start = [actions](Node& node) {
        std::vector<Part> parts;
        for (const Action& action : actions)
            parts.push_back({action, action.start(node)});
        return [parts = std::move(parts)](double seconds) mutable {
            for (Part& part : parts) {
                const double length = part.action.getDuration();
                // A part gets one step at its full length and none after it: with lengths 1 and 2,
                // steps at 0.5, 1.5 and 2 give the first part 0.5 and 1. `std::exchange` returns
                // the old flag, so the finishing step still runs.
                if (!std::exchange(part.done, part.done || seconds >= length)) part.step(std::min(seconds, length));
            }
        };
    };
    return {duration, start, [actions] { return spawn(eachReversed(actions)); }};
}

Action repeat(const Action& action, int times) {
    return times > 0 ? repetition(action, times) : Action();
}

Action repeatForever(const Action& action) {
    return repetition(action, std::numeric_limits<double>::infinity());
}

Action delay(float duration) {
    return {duration, [](Node&) { return [](double) {}; }, [duration] { return delay(duration); }};
}

Action easeIn(const Action& action, float rate) {
    return eased(action, [rate](double t) { return std::pow(t, rate); });
}

Action easeOut(const Action& action, float rate) {
    // The inverse power rises fast and then slows: with a rate of 2, t = 0.25 gives 0.5.
    return easeIn(action, 1 / rate);
}

Action easeInOut(const Action& action, float rate) {
    return eased(action,
                 [rate](double t) { return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

Action easeExponentialIn(const Action& action) {
    // The formula alone would give 2^-10, about 0.001, at t = 0, a small jump at the start.
    return eased(action, [](double t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); });
}

Action easeExponentialOut(const Action& action) {
    // This reaches only about 0.999 at t = 1; `eased` supplies the exact end.
    return eased(action, [](double t) { return 1 - std::exp2(-10 * t); });
}

}  // namespace engine::act
