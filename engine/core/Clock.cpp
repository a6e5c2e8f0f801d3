/*
 * Reads the time of day from the system or from a replaceable source.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::atomic<ClockSource> clockSource = nullptr;

}  // namespace

double wallClock() {
    // One read into a local keeps the tested pointer and the called one the same if another thread
    // changes it.
    if (const ClockSource source = clockSource) return source();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::time_t wallTime() {
    return static_cast<std::time_t>(wallClock());
}

std::tm localTime(std::time_t time) {
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

void setClockSource(ClockSource source) {
    clockSource = source;
}

}  // namespace engine
