#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Named broadcasts between objects that do not know each other. Observers are not retained: each one removes
/// itself before it dies.
class Notifications {
public:
    using Handler = std::function<void(Object* subject)>;

    static Notifications& shared();

    /// An observer has one handler for a name; a second replaces the first.
    void addObserver(Object* observer, const std::string& name, Handler handler);
    void removeObserver(Object* observer, const std::string& name);
    void post(const std::string& name, Object* subject = nullptr);

private:
    struct Subscription {
        Object* observer;
        std::string name;
        Handler handler;
    };

    std::vector<Subscription> subscriptions_;
};

}  // namespace engine
