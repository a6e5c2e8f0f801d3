#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

/// The time of day in seconds since 1970, with microseconds. Any thread may read it.
double wallClock();
/// The same in whole seconds.
std::time_t wallTime();
/// `time` in the local time zone.
std::tm localTime(std::time_t time);
inline std::tm localTime() {
    return localTime(wallTime());
}

/// Replaces the source of the time of day, so that a run can be repeated; null restores the system's clock.
using ClockSource = double (*)();
void setClockSource(ClockSource source);

}  // namespace engine
