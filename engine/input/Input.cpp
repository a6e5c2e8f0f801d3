/*
 * Hands touches and keys to the receivers that registered for them. `handleTouch` converts the
 * position, tracks each finger by its id and passes a copy of the touch to `dispatch`, which
 * offers it to targeted receivers before standard ones, lower priority numbers first. A targeted
 * receiver gets the rest of a touch only after claiming its start. Keys go to the key receiver
 * added last. Receivers may be removed or added during a call, so `dispatch` walks a copy of the
 * list.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/View.h"

namespace engine {

// Leaving the list here keeps `dispatch` from calling a destroyed receiver.
TouchReceiver::~TouchReceiver() {
    Input::shared().remove(this);
}

KeyReceiver::~KeyReceiver() {
    Input::shared().removeKeyReceiver(this);
}

Input& Input::shared() {
    static auto* input = new Input;
    return *input;
}

void Input::addTargeted(TouchReceiver* receiver, int priority, bool swallows) {
    add({receiver, priority, true, swallows});
}

void Input::addStandard(TouchReceiver* receiver, int priority) {
    add({receiver, priority, false, false});
}

void Input::add(Registration registration) {
    if (!registration.receiver) return;
    // A receiver has one registration at most; adding it again replaces the old one and drops its
    // claims.
    remove(registration.receiver);
    // False sorts before true, so a targeted receiver with priority 5 still comes before a
    // standard one with priority -1.
    const auto order = [](const Registration& r) { return std::pair(!r.targeted, r.priority); };
    // Stopping at an equal order puts the newcomer in front, so among equal priorities the latest
    // added is asked first.
    const auto place =
        std::ranges::find_if(registrations_, [&](const auto& other) { return order(*other) >= order(registration); });
    registrations_.insert(place, std::make_shared<Registration>(std::move(registration)));
}

// A running `dispatch` may still hold the registration in its copy; the null receiver makes it
// pass over the entry.
void Input::remove(TouchReceiver* receiver) {
    const auto found = std::ranges::find(registrations_, receiver, &Registration::receiver);
    if (found == registrations_.end()) return;
    (*found)->receiver = nullptr;
    registrations_.erase(found);
}

void Input::addKeyReceiver(KeyReceiver* receiver) {
    // Adding a receiver again moves it to the end, where it gets the keys, without a duplicate.
    removeKeyReceiver(receiver);
    keyReceivers_.push_back(receiver);
}

void Input::removeKeyReceiver(KeyReceiver* receiver) {
    std::erase(keyReceivers_, receiver);
}

void Input::handleKey(Key key) {
    if (keyReceivers_.empty()) return;
    KeyReceiver* receiver = keyReceivers_.back();
    // Keeps a receiver that is an `Object` alive until the call returns, even if the key makes it
    // close itself.
    const Ref<Object> alive = dynamic_cast<Object*>(receiver);
    if (key == Key::Back) {
        receiver->keyBackClicked();
    } else {
        receiver->keyMenuClicked();
    }
}

bool Input::handleTouch(TouchPhase phase, int id, Point pixel) {
    const Point location = View::shared().frameToDesign(pixel);
    if (phase == TouchPhase::Began) {
        // The end of an earlier touch with this id was lost.
        if (touches_.contains(id)) handleTouch(TouchPhase::Cancelled, id, pixel);
        touches_[id] = {id, location, location, location};
    }
    // A move or end whose start was not seen, or whose touch was already cancelled, is dropped
    // here.
    const auto found = touches_.find(id);
    if (found == touches_.end()) return false;

    // The old position becomes the previous one: after a move from x 10 to 14, they are 10 and 14.
    // At the start both are the same.
    found->second.previousLocation = std::exchange(found->second.location, location);
    // The copy allows a finished touch to be forgotten before receivers are called, so a callback
    // cannot find it still tracked.
    const Touch touch = found->second;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touches_.erase(found);
    return dispatch(phase, touch);
}

bool Input::dispatch(TouchPhase phase, const Touch& touch) {
    // The copied shared pointers keep removed registrations valid during the walk, and receivers
    // added meanwhile wait for the next event.
    for (const auto& registration : std::vector(registrations_)) {
        TouchReceiver* receiver = registration->receiver;
        const bool claimed = registration->claimed.contains(touch.id);
        if (!receiver) continue;
        const Ref<Object> alive = dynamic_cast<Object*>(receiver);
        if (registration->targeted) {
            if (phase != TouchPhase::Began && !claimed) continue;
            // Swallowing ends the walk, so later targeted receivers and all standard ones miss
            // this event. Without it, several receivers can claim the same touch.
            if (offerTargeted(*registration, phase, touch) && registration->swallows) return true;
            continue;
        }
        switch (phase) {
            case TouchPhase::Began: receiver->ccTouchesBegan({touch}); break;
            case TouchPhase::Moved: receiver->ccTouchesMoved({touch}); break;
            case TouchPhase::Ended: receiver->ccTouchesEnded({touch}); break;
            case TouchPhase::Cancelled: receiver->ccTouchesCancelled({touch}); break;
        }
    }
    return false;
}

bool Input::offerTargeted(Registration& registration, TouchPhase phase, const Touch& touch) {
    TouchReceiver& receiver = *registration.receiver;
    // A start clears any stale claim on the id, and an end or cancel gives the claim up before the
    // receiver is called. Only a move keeps it.
    if (phase != TouchPhase::Moved) registration.claimed.erase(touch.id);
    switch (phase) {
        case TouchPhase::Began:
            // A refusal leaves no claim, so `dispatch` skips this receiver for the rest of the
            // touch.
            if (!receiver.ccTouchBegan(touch)) return false;
            registration.claimed.insert(touch.id);
            break;
        case TouchPhase::Moved: receiver.ccTouchMoved(touch); break;
        case TouchPhase::Ended: receiver.ccTouchEnded(touch); break;
        case TouchPhase::Cancelled: receiver.ccTouchCancelled(touch); break;
    }
    return true;
}

}  // namespace engine
