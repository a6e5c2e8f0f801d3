/*
 * Keeps the daily reward's records and derives from the latest one whether a reward is due and
 * where the login streak stands. canRewardToday has to run first, because it sets the shared date
 * that the streak lookup compares with and that saveDRRecord stores. The rows behind those two
 * answers have their signature recomputed, while the lookups by id and by date take rows as they
 * are.
 */
#include "SharedClasses/DailyReward/DRDBManager.h"

#include <cinttypes>
#include <ctime>

#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Data/MarevoDBManager.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"

using engine::format;

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

MarevoDBManager& database() {
    return *MarevoDBManager::sharedManager();
}

std::string signatureOf(const DRRecord& record) {
    return std::to_string(
        PlayerActorBase::sign(format("%d, %d, %d, %d", static_cast<int>(record.getDate()), record.getContinues(),
                                     record.getChestCount(), record.getChestOpenedCount())));
}

// Takes the last row, so a query that can return several must sort ascending for this to be the
// latest date or the highest id.
std::optional<DRRecord> lastRecord(const std::string& query) {
    std::vector<DRRecord> rows = database().querySQLToGetDRRecords(query);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.back());
}

/// A forged record keeps its place in the streak but has no chests.
std::optional<DRRecord> checked(std::optional<DRRecord> record) {
    // The zeros go into the copy in memory, and the row in the table stays as it is. For today's
    // record they make canRewardToday answer false, since 0 > 0 fails.
    if (record && record->getSign() != signatureOf(*record)) {
        record->setChestCount(0);
        record->setChestOpenedCount(0);
    }
    return record;
}

std::int64_t lastMidnight() {
    std::tm day = engine::localTime();
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    // The clocks may have changed since midnight; the day must still have one date.
    day.tm_isdst = -1;
    return std::mktime(&day);
}

}  // namespace

bool DRDBManager::canRewardToday() {
    currentRewardDate = lastMidnight();
    const auto record = checked(lastRecord(
        format("select * from ZDRRECORD where ZDATE >= %" PRId64 " order by ZDATE asc;", currentRewardDate)));
    // With 3 chests and 2 opened the reward is still due; with all 3 opened it is not. A record
    // dated after today, as when the clock was set back, also gives false.
    return !record ||
           (record->getDate() == currentRewardDate && record->getChestCount() > record->getChestOpenedCount());
}

DRRewardDay DRDBManager::getRewardDaysAndChestOpened() {
    const auto record = checked(lastRecord("select * from ZDRRECORD order by ZDATE asc;"));
    if (!record) return {};
    // Yesterday's record continues the streak by one day. The chest count stays at kNotStarted,
    // which tells the caller that today has no record yet.
    if (record->getDate() == currentRewardDate - kSecondsPerDay)
        return {.loginDay = boundedTotal(record->getContinues()) + 1};
    if (record->getDate() == currentRewardDate)
        return {record->getContinues(), record->getChestOpenedCount(), record->getChestCount()};
    // A gap in the dates, or a latest record from the future, starts the streak again at day 1.
    return {};
}

int DRDBManager::nextRewardID() {
    const auto record = lastRecord("select * from ZDRRECORD order by ZID asc;");
    return record ? boundedTotal(record->getId()) + 1 : 1;
}

int DRDBManager::nextRewardDetailID() {
    const auto rows = database().querySQLToGetDRRecordDetails("select * from ZDRRECORDDETAIL order by ZID asc;");
    return rows.empty() ? 1 : boundedTotal(rows.back().getId()) + 1;
}

std::optional<DRRecord> DRDBManager::getRewardByDate(std::int64_t date) {
    return lastRecord(format("select * from ZDRRECORD where ZDATE == %" PRId64 ";", date));
}

int DRDBManager::getRewardIdByDate(std::int64_t date) {
    const auto record = getRewardByDate(date);
    return record ? record->getId() : -1;
}

void DRDBManager::saveDRRecord(int continues, std::int64_t date, int chestCount, int openedCount) {
    const auto stored = getRewardByDate(date);
    DRRecord record;
    record.setId(stored ? stored->getId() : nextRewardID());
    record.setDate(currentRewardDate);
    record.setContinues(continues);
    record.setChestCount(chestCount);
    record.setChestOpenedCount(openedCount);
    // These four signed values must equal the ones written below, or the next checked read sets
    // the chest counts to zero. The id is not signed.
    const std::string sign = signatureOf(record);
    if (stored) {
        database().execSQL(format("update ZDRRECORD set \t\tZCONTINUES = %d, \t\tZDATE = %" PRId64
                                  ", \t\tZCHESTCOUNT = %d, \t\tZCHESTOPENEDCOUNT =  %d,\t\tZSIGN = '%s' "
                                  "\t\twhere ZID = %d;",
                                  continues, record.getDate(), chestCount, openedCount, sign.c_str(), record.getId()));
    } else {
        database().execSQL(
            format("insert into ZDRRECORD( \t\tZID, ZCONTINUES, ZDATE, ZCHESTCOUNT, ZCHESTOPENEDCOUNT, "
                   "ZSIGN) \t\tvalues (%d, %d, %" PRId64 ", %d, %d, '%s');",
                   record.getId(), continues, record.getDate(), chestCount, openedCount, sign.c_str()));
    }
}

void DRDBManager::saveDRRecordDetail(int item, int count, std::int64_t date) {
    // The date's record must already be saved: without it getRewardIdByDate gives -1 and the
    // detail belongs to no record.
    database().execSQL(
        format("insert into ZDRRECORDDETAIL( ZDRRECORDID, ZID, ZITEM, ZCOUNT, ZRELATIONSHIP) "
               "\t\tvalues (%d, %d, %d, %d, %d);",
               getRewardIdByDate(date), nextRewardDetailID(), item, count, 0));
}
