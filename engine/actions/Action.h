#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

/// A change of a node over time. It is only the recipe: copies are cheap, and one action may run any number of
/// times, on any number of nodes at once. "engine/actions/Actions.h" makes them; `Node::runAction` runs them.
class Action {
public:
    /// Brings the node to the state it has `seconds` into the action. The last call gives exactly the duration.
    using Step = std::function<void(double seconds)>;
    /// Notes where the node stands and gives the step of this one run.
    using Start = std::function<Step(Node& node)>;
    using Reverse = std::function<Action()>;

    /// Does nothing and takes no time.
    Action();
    Action(double duration, Start start, Reverse reverse = nullptr);

    /// Infinite for an action that repeats for ever.
    double getDuration() const { return recipe_->duration; }
    Step start(Node& node) const { return recipe_->start(node); }
    /// The action that undoes this one. "By" actions, fades, delays and combinations of those have one.
    Action reversed() const;

private:
    struct Recipe {
        double duration;
        Start start;
        Reverse reverse;
    };

    std::shared_ptr<const Recipe> recipe_;
};

}  // namespace engine
