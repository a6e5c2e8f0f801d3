#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// One finger, in world points.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;
};

using Touches = std::vector<Touch>;

/// Takes touches, one at a time when targeted and in sets otherwise. Its registration ends with it.
class TouchReceiver {
public:
    virtual ~TouchReceiver();

    /// True claims the touch: only then the rest of it follows.
    virtual bool ccTouchBegan(const Touch& touch) { return false; }
    virtual void ccTouchMoved(const Touch& touch) {}
    virtual void ccTouchEnded(const Touch& touch) {}
    virtual void ccTouchCancelled(const Touch& touch) {}

    virtual void ccTouchesBegan(const Touches& touches) {}
    virtual void ccTouchesMoved(const Touches& touches) {}
    virtual void ccTouchesEnded(const Touches& touches) {}
    virtual void ccTouchesCancelled(const Touches& touches) {}
};

/// Takes the device's back and menu keys. Its registration ends with it.
class KeyReceiver {
public:
    virtual ~KeyReceiver();

    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class Key { Back, Menu };

/// Hands touches and keys to their receivers. Receivers are not retained, but one that is an `Object` stays alive
/// until its call returns; they may come and go during a dispatch.
class Input {
public:
    static Input& shared();

    /// Lower priorities are asked first, and among equals the later registration. A touch that a swallowing
    /// receiver claims goes no further. Registering again replaces the earlier registration.
    void addTargeted(TouchReceiver* receiver, int priority, bool swallows);
    /// For the touches that nobody swallows.
    void addStandard(TouchReceiver* receiver, int priority = 0);
    void remove(TouchReceiver* receiver);

    /// Only the receiver that was added last gets the keys.
    void addKeyReceiver(KeyReceiver* receiver);
    void removeKeyReceiver(KeyReceiver* receiver);

    /// A touch in frame pixels with y down, from the host or injected by the game. True when it was swallowed.
    bool handleTouch(TouchPhase phase, int id, Point pixel);
    void handleKey(Key key);

private:
    struct Registration {
        /// Null once removed.
        TouchReceiver* receiver;
        int priority;
        bool targeted;
        bool swallows;
        std::set<int> claimed;
    };

    void add(Registration registration);
    bool dispatch(TouchPhase phase, const Touch& touch);
    static bool offerTargeted(Registration& registration, TouchPhase phase, const Touch& touch);

    std::vector<std::shared_ptr<Registration>> registrations_;
    std::vector<KeyReceiver*> keyReceivers_;
    std::map<int, Touch> touches_;
};

}  // namespace engine
