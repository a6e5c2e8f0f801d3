#include "extern/CCDate.h"

#include <algorithm>
#include <ctime>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace {

constexpr int kYearBase = 1900;

/// The value of a field's leading decimal digits; 0 when it starts with anything else, a blank or a sign too.
int fieldValue(std::string_view field) {
    // No field of a date is this large; the limit keeps a damaged text from overflowing the calendar.
    constexpr int kFieldLimit = 99999;
    int value = 0;
    for (const char digit : field) {
        if (digit < '0' || digit > '9') break;
        value = std::min(value * 10 + (digit - '0'), kFieldLimit);
    }
    return value;
}

}  // namespace

CCDate* CCDate::date() {
    return engine::make<CCDate>();
}

bool CCDate::init() {
    time_ = engine::wallTime();
    return true;
}

int CCDate::getCurrentDate() const {
    const std::tm calendar = engine::localTime(time_);
    return (calendar.tm_year + kYearBase) * 10000 + (calendar.tm_mon + 1) * 100 + calendar.tm_mday;
}

std::string CCDate::toStandardString() const {
    const std::tm calendar = engine::localTime(time_);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &calendar)};
}

void CCDate::setTimeWithStandardString(const std::string& text) {
    std::vector<int> fields;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of("- :", start), text.size());
        fields.push_back(fieldValue(std::string_view(text).substr(start, end - start)));
        start = end + 1;
    }
    if (fields.size() < 6) return;

    std::tm calendar{};
    calendar.tm_year = fields[0] - kYearBase;
    calendar.tm_mon = fields[1] - 1;
    calendar.tm_mday = fields[2];
    calendar.tm_hour = fields[3];
    calendar.tm_min = fields[4];
    calendar.tm_sec = fields[5];
    calendar.tm_isdst = -1;  // The text does not say whether it is summer time.
    time_ = std::mktime(&calendar);
}

std::string CCDate::toString() const {
    const std::tm calendar = engine::localTime(time_);
    char text[64];
    return asctime_r(&calendar, text) ? text : "";
}
