#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

struct TimerList;

/// The base of everything that is shared by reference count and that may run timers.
///
/// A new object starts with one reference, which `make` hands to the autorelease pool: it lives to the end of the
/// frame unless a `Ref` or a parent node takes it. Timers do not keep their object alive; they end with it.
class Object {
public:
    /// A member function that a timer calls with the seconds since its last call.
    using Selector = void (Object::*)(float);
    static constexpr int kForever = -1;

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain() { ++references_; }
    void release();
    void autorelease();
    int getReferenceCount() const { return references_; }

    /// Called every frame between `scheduleUpdate` and `unscheduleUpdate`, before any timer.
    virtual void update(float dt) {}
    void scheduleUpdate();
    void unscheduleUpdate();

    /// Calls `method` every `interval` seconds (0: every frame), `times` times in all, the first time after `delay`
    /// if one is given. Scheduling a running selector again changes its interval and count but not its clock.
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0, int times = kForever, float delay = 0) {
        addTimer(static_cast<Selector>(method), interval, times, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        addTimer(static_cast<Selector>(method), delay, 1, 0);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        removeTimer(static_cast<Selector>(method));
    }
    /// Ends every timer and the per-frame update.
    void unscheduleAll();

    void pauseTimers() { timersPaused_ = true; }
    void resumeTimers() { timersPaused_ = false; }
    bool areTimersPaused() const { return timersPaused_; }

private:
    friend class Scheduler;

    void addTimer(Selector selector, float interval, int times, float delay);
    void removeTimer(Selector selector);
    TimerList& timers();

    int references_ = 1;
    bool timersPaused_ = false;
    TimerList* timers_ = nullptr;
};

/// A pointer that retains its object. It converts to and from a raw pointer, which does not.
/// `T` may be only declared where the `Ref` is a member, as long as it is complete where the `Ref` is used.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) {
        if (counted_) counted_->retain();
    }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) {
        if (counted_) counted_->retain();
    }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}
    ~Ref() { reset(); }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    /// Takes over the reference that `new` gave.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        ref.counted_ = object;
        return ref;
    }

    /// The pointer is null before the object is released, so its destructor does not find itself here.
    void reset() {
        object_ = nullptr;
        if (Object* counted = std::exchange(counted_, nullptr)) counted->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
    Object* counted_ = nullptr;
};

/// Hands a `new` object to the autorelease pool.
template <class T>
T* autoreleased(T* object) {
    if (object) object->autorelease();
    return object;
}

/// A new `T` after `init(args...)`, autoreleased; null when `init` fails.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) return autoreleased(object);
    object->release();
    return nullptr;
}

/// A new `T` built by its constructor and owned by the returned `Ref` alone.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Releases what was autoreleased. The director does this once a frame.
void drainAutoreleasePool();

}  // namespace engine
