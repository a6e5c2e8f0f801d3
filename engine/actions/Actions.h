#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Frames that a sprite shows one after the other.
struct Animation {
    std::vector<Ref<SpriteFrame>> frames;
    /// Seconds a frame.
    float delay = 0;

    /// A null frame is left out.
    void add(SpriteFrame* frame);
};

/// The makers of actions. Times are in seconds and angles in clockwise degrees.
namespace act {

// Combinations.
Action sequence(std::vector<Action> actions);
template <std::same_as<Action>... More>
Action sequence(const Action& first, const More&... more) {
    return sequence(std::vector<Action>{first, more...});
}
/// All at once.
Action spawn(std::vector<Action> actions);
template <std::same_as<Action>... More>
Action spawn(const Action& first, const More&... more) {
    return spawn(std::vector<Action>{first, more...});
}
Action repeat(const Action& action, int times);
Action repeatForever(const Action& action);
Action delay(float duration);

// Easing: with t from 0 to 1, ease-in follows t ^ rate and ease-out t ^ (1 / rate).
Action easeIn(const Action& action, float rate);
Action easeOut(const Action& action, float rate);
Action easeInOut(const Action& action, float rate);
Action easeExponentialIn(const Action& action);
Action easeExponentialOut(const Action& action);

// Changes over time.
Action moveTo(float duration, Point position);
Action moveBy(float duration, Point offset);
Action jumpTo(float duration, Point position, float height, int jumps);
Action jumpBy(float duration, Point offset, float height, int jumps);
Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
/// Multiplies the scale.
Action scaleBy(float duration, float factor);
Action rotateBy(float duration, float degrees);
/// From 0 to 255 and from 255 to 0, whatever the opacity was.
Action fadeIn(float duration);
Action fadeOut(float duration);
Action fadeTo(float duration, std::uint8_t opacity);
Action tintTo(float duration, Color color);
/// Hidden for the first half of each blink; ends as visible as it began.
Action blink(float duration, int blinks);
/// For a `Sprite`.
Action animate(const Animation& animation);
/// For a `ProgressTimer`, in percent.
Action progressFromTo(float duration, float from, float to);
/// Moves the node's camera over a sphere around it.
Action orbitCamera(float duration, float radius, float radiusChange, float zAngle, float zChange, float xAngle,
                   float xChange);

// Changes at once.
Action place(Point position);
Action show();
Action hide();
/// Removes the node from its parent, with clean-up.
Action removeSelf();
/// Runs `work`. `target`, which may be null, is retained as long as the action exists.
Action call(Object* target, std::function<void()> work);
/// The same, passing the node that runs the action.
Action callWithNode(Object* target, std::function<void(Node*)> work);
template <class T, class Owner, class Result>
Action call(T* target, Result (Owner::*method)()) {
    return call(target, [target, method] { (target->*method)(); });
}
/// For a method that takes the running node, as a `Node*` or an `Object*`.
template <class T, class Owner, class Result, class Sender>
Action call(T* target, Result (Owner::*method)(Sender*)) {
    return callWithNode(target, [target, method](Sender* node) { (target->*method)(node); });
}

}  // namespace act
}  // namespace engine
