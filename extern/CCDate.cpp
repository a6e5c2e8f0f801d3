#include "extern/CCDate.h"

#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/Engine.h"

namespace {

constexpr int kYearBase = 1900;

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
    // No field of a date is this large; the limit keeps a damaged text from overflowing the calendar.
    constexpr long kFieldLimit = 99999;
    std::vector<int> fields;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of("- :", start), text.size());
        const long field = std::strtol(text.substr(start, end - start).c_str(), nullptr, 10);
        fields.push_back(static_cast<int>(std::min(field, kFieldLimit)));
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
