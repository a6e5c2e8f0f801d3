/*
 * Releases fish of one kind at fixed intervals along a single path, as set by a plist dictionary.
 * loadPathDictionary resets the state, and update then moves it from waiting through emitting and
 * finished to ended, where the delegate is told. Each update takes at most one of these steps.
 */
#include "SharedClasses/Fish/FishSeasonPathBase.h"

#include "engine/Engine.h"
#include "extern/CCResource.h"

using namespace engine;

namespace {

constexpr float kNegligibleDelay = 0.01f;

}  // namespace

bool FishSeasonPathBase::initWith(FishSeasonPathDelegate* delegate) {
    delegate_ = delegate;
    return FishGroupBase::init();
}

void FishSeasonPathBase::initAllTrack(int index) {
    setTrackDict(readPlist(format("FishSeasonTrack%d.plist", index)));
}

void FishSeasonPathBase::initializeAllTrack(const std::string& file) {
    setTrackDict(readPlist(CCResource::getName(file)));
}

void FishSeasonPathBase::loadPathDictionary(const Value& dictionary) {
    actorName_ = dictionary["ActorName"].asString();
    interval_ = dictionary["IntervalTime"].asFloat();
    totalNumber_ = dictionary["TotalNumber"].asInt();
    delay_ = dictionary["DelayTime"].asFloat();
    initPosition_ = pointFromString(dictionary["InitPosition"].asString());
    offset_ = offsetOf(dictionary);
    path_ = Value::Dictionary{};
    // Only keys that are present are copied, so the path gains no empty entries.
    for (const char* key : {"Radius", "speed", "MoveDict", "onTheRrc", "Angle"}) {
        if (dictionary.contains(key)) path_.set(key, dictionary[key]);
    }
    timer_ = delay_ > kNegligibleDelay ? 0 : interval_;
    emitted_ = 0;
    state_ = State::Waiting;
}

void FishSeasonPathBase::update(float dt) {
    switch (state_) {
        case State::Waiting:
            timer_ += dt;
            if (timer_ < delay_) return;
            // A full interval on the timer lets the first fish come on the next update.
            timer_ = interval_;
            state_ = State::Emitting;
            return;
        case State::Emitting:
            timer_ += dt;
            if (timer_ < interval_) return;
            // Time beyond the interval is dropped: with an interval of 0.5 and updates of 0.2,
            // fish come every 0.6.
            timer_ = 0;
            createFishActor();
            if (++emitted_ >= totalNumber_) state_ = State::Finished;
            return;
        case State::Finished: endPath(); return;
        case State::Ended: return;
    }
}

void FishSeasonPathBase::createFishActor() {
    addToScene(createFishActorWithName(actorName_, initPosition_, path_, offset_, 0));
}

void FishSeasonPathBase::endPath() {
    // The state changes before the call, so an update made from within the delegate cannot report
    // the end twice.
    state_ = State::Ended;
    if (delegate_) delegate_->pathShouldEnd(this);
}
