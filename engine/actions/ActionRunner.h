#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// The actions that one node is running. The node owns them; all runners advance together once a frame.
class ActionRunner {
public:
    explicit ActionRunner(Node& node);
    ~ActionRunner();
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;

    void run(const Action& action, int tag);
    /// Stops the first action with the tag.
    void stop(int tag);
    void stopAll();
    bool has(int tag) const;
    int count() const { return static_cast<int>(runs_.size()); }

    /// Advances the actions of every node that is not paused. One started during a frame begins in the next.
    static void tickAll(float dt);

private:
    struct Run {
        Action action;
        Action::Step step;
        int tag;
        std::uint64_t startFrame;
        double elapsed = 0;
        bool stopped = false;
    };

    void tick(float dt);

    Node& node_;
    std::vector<std::shared_ptr<Run>> runs_;
    /// The place in the list of all runners.
    std::size_t slot_;
};

}  // namespace engine
