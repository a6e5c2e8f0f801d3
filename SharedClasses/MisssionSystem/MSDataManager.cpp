/*
 * Keeps the mission day, the daily counts and the special mission's state in the store. The
 * special mission's id, day and status are each a number with a signature under a second key.
 * Storing, marking and resetting go through `storeSigned`, which writes both, while the plain
 * setters write the number alone. The network time is the one value held in memory, behind a
 * mutex.
 */
#include "SharedClasses/MisssionSystem/MSDataManager.h"

#include <mutex>

#include "SharedClasses/Data/Limits.h"
#include "bridge/Store.h"
#include "engine/core/Clock.h"

namespace {

constexpr int kDayStartHour = 2;
constexpr std::time_t kSecondsPerDay = 86400;

/// A number in the store, beside its signature.
struct SignedKey {
    const char* value;
    const char* signature;
};

constexpr SignedKey kId{"sID", "sIDSign"};
constexpr SignedKey kDay{"sDay", "sDaySign"};
constexpr SignedKey kStatus{"sComStatus", "sComStatusSign"};

std::mutex networkTimeMutex;
std::optional<std::time_t> networkTime;

std::string signatureOf(int value) {
    return wrapper::signUserData(std::to_string(value));
}

void storeSigned(SignedKey key, int value) {
    wrapper::setStringForKey(key.signature, signatureOf(value));
    wrapper::setIntegerForKey(key.value, value);
}

}  // namespace

// Before 02:00 the day is taken from 24 hours earlier. At 01:30 on 1 March the hour 1 is below 2,
// so the result names the last day of February.
int MSDataManager::getMissionDate() {
    // Without a network time the device clock decides, so a day can always be given.
    const std::time_t now = isTimerDebug ? engine::wallTime() : getCurrentTime().value_or(engine::wallTime());
    std::tm day = engine::localTime(now);
    if (day.tm_hour < kDayStartHour) day = engine::localTime(now - kSecondsPerDay);
    return (day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday;
}

std::optional<std::time_t> MSDataManager::getCurrentTime() {
    const std::scoped_lock lock(networkTimeMutex);
    return networkTime;
}

void MSDataManager::setCurrentTime(std::optional<std::time_t> time) {
    const std::scoped_lock lock(networkTimeMutex);
    networkTime = time;
}

int MSDataManager::getMissionCount(int kind) {
    return boundedTotal(wrapper::getMissionCount(kind, getMissionDate()));
}

void MSDataManager::setMissionCount(int value, int kind) {
    wrapper::setMissionCount(value, getMissionDate(), kind);
}

int MSDataManager::getLocalSuperMissionId() {
    return wrapper::getIntegerForKey(kId.value);
}

// Leaves the signature as it was, so `isStoredMissionIdSigned` holds afterwards only if that
// signature was made for the same number.
void MSDataManager::setLocalSuperMissionId(int id) {
    wrapper::setIntegerForKey(kId.value, id);
}

int MSDataManager::getLocalSuperMissionDay() {
    return wrapper::getIntegerForKey(kDay.value);
}

void MSDataManager::setLocalSuperMissionDay(int day) {
    wrapper::setIntegerForKey(kDay.value, day);
}

int MSDataManager::getLocalSuperMissionComStatus() {
    return wrapper::getIntegerForKey(kStatus.value);
}

void MSDataManager::setLocalSuperMissionComStatus(int status) {
    wrapper::setIntegerForKey(kStatus.value, status);
}

std::string MSDataManager::getLocalSuperMissionIdSign() {
    return wrapper::getStringForKey(kId.signature, "");
}

std::string MSDataManager::getLocalSuperMissionDaySign() {
    return wrapper::getStringForKey(kDay.signature, "");
}

std::string MSDataManager::getLocalSuperMissionComStatusSign() {
    return wrapper::getStringForKey(kStatus.signature, "");
}

void MSDataManager::storeSpecialMission(int id) {
    storeSigned(kId, id);
    storeSigned(kDay, getMissionDate());
}

bool MSDataManager::isStoredMissionIdSigned() {
    return getLocalSuperMissionIdSign() == signatureOf(getLocalSuperMissionId());
}

void MSDataManager::markSpecialMissionReached(int id) {
    storeSigned(kId, id);
    storeSigned(kStatus, 1);
}

// Compares the stored signature with that of 1. The plain status number plays no part.
bool MSDataManager::isSpecialMissionReached() {
    return getLocalSuperMissionComStatusSign() == signatureOf(1);
}

// Zeros are stored signed too. The closing of the reward dialog takes a day of 0 as no day
// recorded.
void MSDataManager::resetSpecialMissionData() {
    for (const SignedKey key : {kId, kDay, kStatus}) {
        storeSigned(key, 0);
    }
}
