/*
 * Makes the actions that change a node's position, scale, rotation, colour, visibility, picture or
 * camera. Each maker returns a recipe; its start function runs once for each run, notes what it
 * needs from the node and returns the step. Changes over time go through `tween`, which turns
 * seconds into progress, and immediate ones through `instant`. Steps set a state worked out from
 * the starting values and the progress, not from the previous frame, so uneven frames add up no
 * error.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace engine {

void Animation::add(SpriteFrame* frame) {
    if (frame) frames.emplace_back(frame);
}

namespace act {
namespace {

/// An action whose `start` gives a function of the progress t, from 0 to exactly 1.
template <class Start>
Action tween(float duration, Start start, Action::Reverse reverse = nullptr) {
    // `start(node)` is called when a run begins, not when the action is made, so one action can
    // run on several nodes, each from its own state.
    const auto begin = [duration, start](Node& node) {
        return [duration, apply = start(node)](double seconds) {
            // The comparison also guards the division: with a duration of 0 the progress is 1 at
            // once and nothing is divided by zero.
            apply(seconds >= duration ? 1.0f : static_cast<float>(seconds / duration));
        };
    };
    return {duration, begin, std::move(reverse)};
}

// Does its work on each call of the step. With a duration of 0, `ActionRunner` calls the step once
// and then drops the run.
template <class Work>
Action instant(Work work, Action::Reverse reverse = nullptr) {
    return {0, [work](Node& node) { return [work, &node](double) { work(node); }; }, std::move(reverse)};
}

/// Exactly `to` at the end, which `from + (to - from)` need not be.
template <class T>
T mix(T from, T to, float t) {
    // For whole-number types the cast cuts off the fraction: from 255 to 0 at t = 0.5 gives 127.5,
    // stored as 127.
    return t >= 1 ? to : static_cast<T>(from + (to - from) * t);
}

auto mover(Node& node, Point to, float height = 0, int jumps = 0) {
    return [&node, from = node.getPosition(), to, height, jumps](float t) {
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
        node.setPosition(mix(from, to, t) + Point(0, height * 4 * hop * (1 - hop)));
    };
}

auto scaler(Node& node, Point to) {
    return [&node, from = Point(node.getScaleX(), node.getScaleY()), to](float t) {
        node.setScaleX(mix(from.x, to.x, t));
        node.setScaleY(mix(from.y, to.y, t));
    };
}

auto turner(Node& node, float degrees) {
    return [&node, from = node.getRotation(), degrees](float t) { node.setRotation(from + degrees * t); };
}

auto fader(Node& node, std::uint8_t from, std::uint8_t to) {
    return [&node, from, to](float t) { node.setOpacity(mix(from, to, t)); };
}

}  // namespace

Action moveTo(float duration, Point position) {
    return jumpTo(duration, position, 0, 0);
}

Action moveBy(float duration, Point offset) {
    return jumpBy(duration, offset, 0, 0);
}

// There is no reverse, because the position to return to is known only once a run has begun.
Action jumpTo(float duration, Point position, float height, int jumps) {
    return tween(duration, [=](Node& node) { return mover(node, position, height, jumps); });
}

Action jumpBy(float duration, Point offset, float height, int jumps) {
    // The target is worked out when a run begins, so running the action again moves the node on by
    // another offset. The reverse negates the offset but keeps the height, so the node still jumps
    // upwards on its way back.
    return tween(
        duration, [=](Node& node) { return mover(node, node.getPosition() + offset, height, jumps); },
        [=] { return jumpBy(duration, -offset, height, jumps); });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, [=](Node& node) { return scaler(node, {scaleX, scaleY}); });
}

Action scaleBy(float duration, float factor) {
    // The reverse uses 1 / factor: a factor of 2 is undone by 0.5. A factor of 0 has no such
    // inverse.
    return tween(
        duration, [=](Node& node) { return scaler(node, Point(node.getScaleX(), node.getScaleY()) * factor); },
        [=] { return scaleBy(duration, 1 / factor); });
}

Action rotateBy(float duration, float degrees) {
    return tween(
        duration, [=](Node& node) { return turner(node, degrees); }, [=] { return rotateBy(duration, -degrees); });
}

Action fadeIn(float duration) {
    return tween(
        duration, [](Node& node) { return fader(node, 0, 255); }, [=] { return fadeOut(duration); });
}

Action fadeOut(float duration) {
    return tween(
        duration, [](Node& node) { return fader(node, 255, 0); }, [=] { return fadeIn(duration); });
}

Action fadeTo(float duration, std::uint8_t opacity) {
    return tween(duration, [=](Node& node) { return fader(node, node.getOpacity(), opacity); });
}

Action tintTo(float duration, Color color) {
    return tween(duration, [=](Node& node) {
        return [&node, from = node.getColor(), color](float t) {
            node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
        };
    });
}

Action blink(float duration, int blinks) {
    const auto start = [=](Node& node) {
        return [&node, blinks, before = node.isVisible()](float t) {
            // With two blinks, t = 0.125 is a quarter into the first and hides the node, while t =
            // 0.375 is three quarters in and shows it. The end needs its own case, since `fmod`
            // gives 0 there and would leave the node hidden.
            node.setVisible(t >= 1 ? before : std::fmod(t * static_cast<float>(blinks), 1.0f) > 0.5f);
        };
    };
    return tween(duration, start, [=] { return blink(duration, blinks); });
}

Action animate(const Animation& animation) {
    // One copy of the frames is shared by all runs and by the reverse. It keeps the frames
    // referenced and is unaffected by later changes to the caller's animation.
    const auto shared = std::make_shared<const Animation>(animation);
    const auto count = static_cast<float>(animation.frames.size());
    const auto start = [shared, count](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        return [=](float t) {
            if (!sprite || count == 0) return;
            // With four frames, t = 0.5 picks index 2. At t = 1 the product is 4, one past the
            // end, so it is held at 3.
            const auto index = static_cast<std::size_t>(std::min(t * count, count - 1));
            sprite->setDisplayFrame(shared->frames[index]);
        };
    };
    return tween(animation.delay * count, start, [shared] {
        Animation backwards = *shared;
        std::ranges::reverse(backwards.frames);
        return animate(backwards);
    });
}

Action progressFromTo(float duration, float from, float to) {
    return tween(duration, [=](Node& node) {
        // On a node of another type the cast gives null, and the action takes its time without
        // changing anything.
        return [=, timer = dynamic_cast<ProgressTimer*>(&node)](float t) {
            if (timer) timer->setPercentage(mix(from, to, t));
        };
    });
}

Action orbitCamera(float duration, float radius, float radiusChange, float zAngle, float zChange, float xAngle,
                   float xChange) {
    return tween(duration, [=](Node& node) {
        return [=, &node](float t) {
            // Spherical coordinates around the node: `z` is the tilt away from the z axis and `x`
            // the turn around it. At a tilt of 0 the camera is at (0, 0, r), looking straight at
            // the node. The last step leaves the camera where the orbit ends.
            const float r = radius + radiusChange * t;
            const float z = toRadians(zAngle + zChange * t), x = toRadians(xAngle + xChange * t);
            node.setCamera({r * std::sin(z) * std::cos(x), r * std::sin(z) * std::sin(x), r * std::cos(z)}, {0, 0, 0});
        };
    });
}

Action place(Point position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action show() {
    // `hide` is passed as a function and called only by `reversed`, so the two makers can name
    // each other without recursing.
    return instant([](Node& node) { node.setVisible(true); }, hide);
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); }, show);
}

Action removeSelf() {
    // `ActionRunner::tick` holds a reference to the node while it steps, so the node outlives its
    // own removal until the tick is over.
    return instant([](Node& node) { node.removeFromParent(); });
}

Action call(Object* target, std::function<void()> work) {
    // `alive` is never read. It holds the target for the life of the recipe, because the overloads
    // that take a method capture only a raw pointer to it.
    return instant([alive = Ref<Object>(target), work = std::move(work)](Node&) { work(); });
}

Action callWithNode(Object* target, std::function<void(Node*)> work) {
    return instant([alive = Ref<Object>(target), work = std::move(work)](Node& node) { work(&node); });
}

}  // namespace act
}  // namespace engine
