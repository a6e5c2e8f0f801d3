#pragma once

#include <ctime>
#include <optional>
#include <string>

/// The mission day, the daily mission counts and the stored state of the day's special mission.
class MSDataManager {
public:
    static inline bool isDebug = false;
    /// Takes the mission day from the device clock even when the network time is known.
    static inline bool isTimerDebug = false;

    /// The mission day as YYYYMMDD. It runs from 02:00 to 02:00.
    static int getMissionDate();
    /// The time that the time service gave, if any. It does not advance. Any thread may call these two.
    static std::optional<std::time_t> getCurrentTime();
    static void setCurrentTime(std::optional<std::time_t> time);

    /// How many missions of a `MissionKind` have been done this mission day.
    static int getMissionCount(int kind);
    static void setMissionCount(int value, int kind);

    static int getLocalSuperMissionId();
    static void setLocalSuperMissionId(int id);
    static int getLocalSuperMissionDay();
    static void setLocalSuperMissionDay(int day);
    static int getLocalSuperMissionComStatus();
    static void setLocalSuperMissionComStatus(int status);
    static std::string getLocalSuperMissionIdSign();
    static std::string getLocalSuperMissionDaySign();
    static std::string getLocalSuperMissionComStatusSign();

    /// Stores `id` as today's special mission, signed.
    static void storeSpecialMission(int id);
    /// Whether the stored id carries its signature.
    static bool isStoredMissionIdSigned();
    /// Also stores the id, which a session mission has not done yet: its rewards may be collected after a restart.
    static void markSpecialMissionReached(int id);
    static bool isSpecialMissionReached();
    static void resetSpecialMissionData();
};
