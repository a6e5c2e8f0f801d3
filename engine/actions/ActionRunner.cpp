#include "engine/actions/ActionRunner.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Sixty frames of a rounded 1/60 s must count as a second.
constexpr double kTolerance = 1e-5;

std::uint64_t frame = 0;

/// A dead runner leaves a null, which is swept after the frame's actions.
std::vector<ActionRunner*>& runners() {
    static auto* all = new std::vector<ActionRunner*>;
    return *all;
}

}  // namespace

ActionRunner::ActionRunner(Node& node) : node_(node), slot_(runners().size()) {
    runners().push_back(this);
}

ActionRunner::~ActionRunner() {
    runners()[slot_] = nullptr;
}

void ActionRunner::run(const Action& action, int tag) {
    runs_.push_back(std::make_shared<Run>(Run{action, action.start(node_), tag, frame}));
}

void ActionRunner::stop(int tag) {
    const auto found = std::ranges::find(runs_, tag, &Run::tag);
    if (found == runs_.end()) return;
    // An action may hold the last reference to the node, so it goes only when the list is whole again.
    const std::shared_ptr<Run> run = *found;
    run->stopped = true;
    runs_.erase(found);
}

void ActionRunner::stopAll() {
    for (const auto& run : std::exchange(runs_, {}))
        run->stopped = true;
}

bool ActionRunner::has(int tag) const {
    return std::ranges::find(runs_, tag, &Run::tag) != runs_.end();
}

void ActionRunner::tick(float dt) {
    const Ref<Node> alive = &node_;
    // The steps may start and stop actions, so they run from a copy. One buffer serves every runner.
    static std::vector<std::shared_ptr<Run>> current;
    current = runs_;
    for (const auto& run : current) {
        if (run->stopped || run->startFrame == frame || node_.areTimersPaused()) continue;
        run->elapsed += dt;
        const double duration = run->action.getDuration();
        const bool ends = run->elapsed + kTolerance >= duration;
        run->step(ends ? duration : run->elapsed);
        if (ends) std::erase(runs_, run);
    }
    current.clear();
}

void ActionRunner::tickAll(float dt) {
    ++frame;
    std::vector<ActionRunner*>& all = runners();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] && !all[i]->runs_.empty() && !all[i]->node_.areTimersPaused()) all[i]->tick(dt);
    }
    if (std::erase(all, nullptr) == 0) return;
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i]->slot_ = i;
}

}  // namespace engine
