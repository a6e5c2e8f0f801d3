/*
 * Builds the shared recipe behind an action; a duration that is negative or not a number becomes
 * 0.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// The reverse makes its `Action` only when called; making it here would recurse without end.
Action::Action()
    : Action(
          0, [](Node&) { return [](double) {}; }, [] { return Action(); }) {}

Action::Action(double duration, Start start, Reverse reverse)
    : recipe_(std::make_shared<Recipe>(Recipe{duration > 0 ? duration : 0, std::move(start), std::move(reverse)})) {}

Action Action::reversed() const {
    ENGINE_ASSERT(recipe_->reverse);
    return recipe_->reverse ? recipe_->reverse() : *this;
}

}  // namespace engine
