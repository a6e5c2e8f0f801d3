#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

/// A point in time in whole seconds, with the local-time texts that the player record and the database store.
class CCDate : public engine::Object {
public:
    /// A new date holds the current time.
    CCDate() { init(); }
    /// A new autoreleased date.
    static CCDate* date();
    bool init();

    /// Seconds since 1970.
    std::int64_t getTime() const { return time_; }
    void setTime(std::int64_t seconds) { time_ = seconds; }
    /// Seconds from `other` to this date; 0 for null.
    std::int64_t timeIntervalSinceDate(const CCDate* other) const { return other ? time_ - other->time_ : 0; }

    /// The local day as eight digits, such as 20131231.
    int getCurrentDate() const;
    /// The local time as "2013-12-31 23:59:59".
    std::string toStandardString() const;
    /// Reads the form of toStandardString. A field counts its leading decimal digits only, and is 0 without any. A
    /// text with fewer than six fields changes nothing.
    void setTimeWithStandardString(const std::string& text);
    /// The local time as "Tue Dec 31 23:59:59 2013" and a newline.
    std::string toString() const;

private:
    std::int64_t time_ = 0;
};
