#pragma once

#include <map>
#include <string>

#include "bridge/Text.h"

namespace wrapper {

/// Reports named events to the analytics service that the host runs.
class FlurryAPI {
public:
    using Parameters = std::map<std::string, std::string>;

    static void logEvent(Text name);
    static void logEvent(Text name, const Parameters& parameters);
    /// Adds the player's level and gems, and the buckets of the current and the highest coins.
    static void logEventAdditional(Text name);

    static int getCurrentCoinsBucket(int coins);
    static int getHighestCoinsBucket(int coins);

    // The host runs the sessions itself, and this edition has none of the service's walls.
    static void startSession() {}
    static void showFlurryClips() {}
    static void showFlurryReEngage() {}
    static bool showFlurryAppCircle() { return false; }
};

}  // namespace wrapper

/// The tutorial's front to the same service.
class CFlurryManage {
public:
    static void logEvent(wrapper::Text name) { wrapper::FlurryAPI::logEvent(name); }
    static void logEvent(wrapper::Text name, const wrapper::FlurryAPI::Parameters& parameters) {
        wrapper::FlurryAPI::logEvent(name, parameters);
    }
    static void logEventAdditional(wrapper::Text name) { wrapper::FlurryAPI::logEventAdditional(name); }
};

/// Hooks for the data SDK's own analytics, which this edition does not carry.
class FennickDataManagerWrapper {
public:
    static void initFennick() {}
    static void sendData() {}
    static void restartFennickSessionIfNeeded() {}
    static void applicationDidEnterBackground() {}
    static void addCoinsConsumed(int coins) {}
    static void addCoinsEarned(int coins) {}
    static void saveAllData() {}
    template <class... Values>
    static void logEvent(wrapper::Text name, const Values&... values) {}
    template <class... Values>
    static void logEventOnMainThread(wrapper::Text name, const Values&... values) {}
    static bool isUseIapFree() { return false; }
};
