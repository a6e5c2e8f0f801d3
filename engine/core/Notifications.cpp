/*
 * Keeps one list of subscriptions and calls the matching handlers in the order they were added.
 */
#include "engine/core/Notifications.h"

#include <algorithm>

namespace engine {

Notifications& Notifications::shared() {
    static auto* notifications = new Notifications;
    return *notifications;
}

void Notifications::addObserver(Object* observer, const std::string& name, Handler handler) {
    // A replaced handler moves to the end of the order.
    removeObserver(observer, name);
    subscriptions_.push_back({observer, name, std::move(handler)});
}

void Notifications::removeObserver(Object* observer, const std::string& name) {
    std::erase_if(subscriptions_, [&](const Subscription& s) { return s.observer == observer && s.name == name; });
}

void Notifications::post(const std::string& name, Object* subject) {
    // The loop runs over a copy, because handlers may add or remove observers; one added now waits
    // for the next post.
    for (const Subscription& subscription : std::vector(subscriptions_)) {
        // An earlier handler may have removed this one.
        const auto isThis = [&](const Subscription& s) {
            return s.observer == subscription.observer && s.name == name;
        };
        if (subscription.name != name || std::ranges::none_of(subscriptions_, isThis)) continue;
        // Keeps the observer alive until its handler returns, even if the handler drops the last
        // other reference.
        const Ref<Object> alive = subscription.observer;
        subscription.handler(subject);
    }
}

}  // namespace engine
