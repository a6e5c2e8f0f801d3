/*
 * Finds and creates player rows through MarevoDBManager, using the device id from
 * wrapper::getUID() as the user id. insertNewRecord() collects the live state of the player actor
 * and the game settings in a record, which insertStatement() turns into one SQL statement.
 */
#include "SharedClasses/Data/PlayerEntityManager.h"

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Data/MarevoDBManager.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "bridge/Device.h"
#include "bridge/Store.h"
#include "extern/CCDate.h"

namespace {

// The result is an SQL expression, a call of SQLite's DateTime, and not a literal. It must go into
// a statement without further quotes.
std::string sqlTime(std::int64_t time) {
    CCDate date;
    date.setTime(time);
    return "DateTime(" + MarevoDBManager::quote(date.toStandardString()) + ")";
}

// The values follow the order of the column list: the first ten come from the format call, the
// last six from the loop. A new column needs its value at the same position.
std::string insertStatement(const PlayerEntity_Wrapper& record) {
    std::string statement =
        "INSERT INTO ZPLAYERENTITY (ZGAINMONEYEX, ZGAMECOUNT, ZNORMALGAIN, ZPLAYERMONEY, ZSIGNNUM, ZTOTALCONSUME, "
        "ZTOTALGAIN, ZLASTLOGIN, ZLASTLOGOUT, ZTOTALGAMETIME, ZUSERID, ZNAME, ZCATCHINFO, ZACHIEVEMENTDATA, "
        "ZBOATITEMDATA, ZSHOPITEMDATA) VALUES (";
    statement +=
        engine::format("%d, %d, %d, %d, %d, %d, %d, %s, %s, %f", record.gainMoneyEx, record.gameCount,
                       record.normalGain, record.playerMoney, record.signnum, record.totalConsume, record.totalGain,
                       sqlTime(record.lastLogin).c_str(), sqlTime(record.lastLogout).c_str(), record.totalGameTime);
    // Texts are appended rather than formatted, so a percent sign in a name has no effect, and
    // quote() takes care of apostrophes.
    for (const std::string& text :
         {record.userID, record.name, record.getCatchInfoToString(), record.getAchievementToString(),
          record.getBoatItemDataToString(), record.getShopItemDataToString()}) {
        statement += ", " + MarevoDBManager::quote(text);
    }
    return statement + ");";
}

}  // namespace

// A count that fails reads as 0, so the user then seems not to exist.
bool PlayerEntityManager::isUserExist(const std::string& userId) {
    return MarevoDBManager::sharedManager()->execSQLToGetCount("select count(*) from ZPLAYERENTITY where ZUSERID = " +
                                                               MarevoDBManager::quote(userId)) > 0;
}

std::vector<PlayerEntity_Wrapper> PlayerEntityManager::getPlayerEntities() {
    return MarevoDBManager::sharedManager()->querySQLToGetPlayerEntities(
        "select * from ZPLAYERENTITY where ZUSERID = " + MarevoDBManager::quote(wrapper::getUID()));
}

// Loads the whole table to look at one row. The statement has no ORDER BY, so "last" rests on
// SQLite's usual scan in primary-key order, which puts the newest insert at the end.
std::string PlayerEntityManager::getPlayerId() {
    const auto rows = MarevoDBManager::sharedManager()->querySQLToGetPlayerEntities("select * from ZPLAYERENTITY");
    return rows.empty() ? std::string() : rows.back().userID;
}

// Does not look for an existing row; initDataBase() makes that decision before calling. Fields
// that are not set here go in with the record's defaults.
void PlayerEntityManager::insertNewRecord() {
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    PlayerEntity_Wrapper record;
    record.userID = wrapper::getUID();
    record.name = PlayerEntity_Wrapper::kDefaultName;
    record.catchInfo = player->getCatchedFishes();
    record.shopItems = player->getPurchasedItemDict();
    record.achievementData = player->getAchievementArray();
    record.setSignedMoney(GameSetting::sharedGameSetting()->getPlayerMoney());

    wrapper::setStringForKey("playerID", record.userID);
    MarevoDBManager::sharedManager()->execSQL(insertStatement(record));
}
