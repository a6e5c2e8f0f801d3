/*
 * Sends SQL as text over the Java bridge and turns the rows that come back into records. The first
 * call of sharedManager() constructs the manager, and its init() notes whether this is the first
 * run and makes the tables in a new database. initDataBase() comes later, as a separate step: it
 * uses that note to decide on a player row and goes through PlayerEntityManager, which calls
 * sharedManager() again and so needs a finished manager. The four row queries share one template
 * and differ only in the Java method they name and the reader they pass.
 */
#include "SharedClasses/Data/MarevoDBManager.h"

#include "SharedClasses/Data/PlayerEntityManager.h"
#include "bridge/Device.h"
#include "bridge/Java.h"
#include "bridge/Store.h"
#include "engine/core/Text.h"
#include "extern/CCDate.h"

namespace {

// Each index follows its table, because CREATE INDEX fails while the table does not exist. The
// readers below and the INSERT statements refer to these columns by name, so a renamed column must
// change there too. Inserts may leave out Z_PK: SQLite numbers an INTEGER PRIMARY KEY itself.
constexpr const char* kSchema[] = {
    "CREATE TABLE ZBOAT ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZBOATID INTEGER, "
    "ZEMBLEMID INTEGER, ZPAINTID INTEGER, ZSAILID INTEGER, ZBOATNAME VARCHAR, ZIMAGENAME VARCHAR );",
    "CREATE TABLE ZDRFREEWEAPON ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZCANNONNUM INTEGER, "
    "ZGAINDATE INTEGER, ZWEAPONID INTEGER, ZSIGN VARCHAR ); ",
    "CREATE TABLE ZDRRECORD ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZCHESTCOUNT INTEGER, "
    "ZCHESTOPENEDCOUNT INTEGER, ZCONTINUES INTEGER, ZDATE INTEGER, ZID INTEGER, ZSIGN VARCHAR );",
    "CREATE TABLE ZDRRECORDDETAIL ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZCOUNT INTEGER, "
    "ZDRRECORDID INTEGER, ZID INTEGER, ZITEM INTEGER, ZRELATIONSHIP INTEGER );",
    "CREATE INDEX ZDRRECORDDETAIL_ZRELATIONSHIP_INDEX ON ZDRRECORDDETAIL (ZRELATIONSHIP); ",
    "CREATE TABLE ZFISHCATALOG ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZUID INTEGER, "
    "ZFISHNAME VARCHAR ); ",
    "CREATE TABLE ZPLAYERBOAT ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZBOATID INTEGER, "
    "ZID INTEGER, ZSTATE INTEGER, ZPLAYERID VARCHAR ); ",
    "CREATE INDEX ZPLAYERBOAT_ZID_INDEX ON ZPLAYERBOAT (ZID); ",
    "CREATE TABLE ZPLAYERENTITY ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZGAINMONEYEX INTEGER, "
    "ZGAMECOUNT INTEGER, ZNORMALGAIN INTEGER, ZPLAYERMONEY INTEGER, ZSIGNNUM INTEGER, ZTOTALCONSUME INTEGER, "
    "ZTOTALGAIN INTEGER, ZLASTLOGIN TIMESTAMP, ZLASTLOGOUT TIMESTAMP, ZTOTALGAMETIME FLOAT, ZUSERID VARCHAR, "
    "ZNAME VARCHAR, ZCATCHINFO BLOB, ZACHIEVEMENTDATA BLOB, ZBOATITEMDATA BLOB, ZSHOPITEMDATA BLOB ); ",
    "CREATE INDEX ZPLAYERENTITY_ZUSERID_INDEX ON ZPLAYERENTITY (ZUSERID); ",
    "CREATE TABLE ZPLAYRECORD ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZCONSUME INTEGER, "
    "ZENDTIME TIMESTAMP, ZPLAYTIME FLOAT, ZSTARTTIME TIMESTAMP, ZUSERID VARCHAR, ZCATCHINFO BLOB ); ",
    "CREATE TABLE ZSHOPITEM ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZITEMID INTEGER, "
    "ZITEMINDEX INTEGER, ZITEMSTATE INTEGER, ZITEMTYPE INTEGER ); ",
    "CREATE INDEX ZSHOPITEM_ZITEMID_INDEX ON ZSHOPITEM (ZITEMID); ",
    "CREATE TABLE ZSPECIALBULLETS ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, "
    "ZATTRIBUTE INTEGER ); ",
    "CREATE TABLE Z_METADATA (Z_VERSION INTEGER PRIMARY KEY, Z_UUID VARCHAR(255), Z_PLIST BLOB); ",
    "CREATE TABLE Z_PRIMARYKEY (Z_ENT INTEGER PRIMARY KEY, Z_NAME VARCHAR, Z_SUPER INTEGER, Z_MAX INTEGER); ",
};

// This flag lives in the key-value store, not in the database, so it says nothing about which
// tables exist; init() tests the two separately.
constexpr char kSetUpKey[] = "first";

// The record type is deduced from the reader, so the reader passed decides what the caller gets.
// The method name must match one on the Java side. Rows keep the order in which they arrive, and a
// statement without matches gives an empty vector.
template <typename Record>
std::vector<Record> query(const char* method, const std::string& statement, Record (*read)(const java::Row&)) {
    std::vector<Record> records;
    java::forEachRow(method, statement, [&](const java::Row& row) { records.push_back(read(row)); });
    return records;
}

// Times arrive as text. PlayerEntityManager writes them with CCDate's standard string, and this
// parses the same format, so the two sides must change together.
std::int64_t readTime(const java::Row& row, const char* column) {
    CCDate date;
    date.setTimeWithStandardString(row.getString(column));
    return date.getTime();
}

// Columns are fetched by name, so a statement for this reader has to select all of those named
// here, as "select *" does.
PlayerEntity_Wrapper readPlayer(const java::Row& row) {
    PlayerEntity_Wrapper player;
    player.gainMoneyEx = row.getInt("ZGAINMONEYEX");
    player.gameCount = row.getInt("ZGAMECOUNT");
    player.normalGain = row.getInt("ZNORMALGAIN");
    player.playerMoney = row.getInt("ZPLAYERMONEY");
    // Read as a long and then cut to int, which keeps the low 32 bits: a stored 4294967295 comes
    // back as -1.
    player.signnum = static_cast<int>(row.getLong("ZSIGNNUM"));
    player.totalConsume = row.getInt("ZTOTALCONSUME");
    player.totalGain = row.getInt("ZTOTALGAIN");
    player.lastLogin = readTime(row, "ZLASTLOGIN");
    player.lastLogout = readTime(row, "ZLASTLOGOUT");
    player.totalGameTime = row.getFloat("ZTOTALGAMETIME");
    player.userID = row.getString("ZUSERID");
    player.name = row.getString("ZNAME");
    // These four columns hold text that the record packs and unpacks itself. Each parser must
    // accept what the matching ...ToString() call in PlayerEntityManager's insert produced.
    player.parseTpCathInfoFromString(row.getString("ZCATCHINFO"));
    player.parseToAchievementDataFromString(row.getString("ZACHIEVEMENTDATA"));
    player.parseToBoatItemDataFromString(row.getString("ZBOATITEMDATA"));
    player.parseToShopItemDataFromString(row.getString("ZSHOPITEMDATA"));
    return player;
}

// The id is the game's own ZID; the row number Z_PK is not carried over, so a record cannot be
// traced back to its row by that.
DRRecord readRewardDay(const java::Row& row) {
    DRRecord day;
    day.setId(row.getInt("ZID"));
    day.setDate(row.getLong("ZDATE"));
    day.setContinues(row.getInt("ZCONTINUES"));
    day.setChestCount(row.getInt("ZCHESTCOUNT"));
    day.setChestOpenedCount(row.getInt("ZCHESTOPENEDCOUNT"));
    day.setSign(row.getString("ZSIGN"));
    return day;
}

DRRecordDetail readRewardChest(const java::Row& row) {
    DRRecordDetail chest;
    chest.setId(row.getInt("ZID"));
    chest.setDRRecordId(row.getInt("ZDRRECORDID"));
    chest.setCount(row.getInt("ZCOUNT"));
    chest.setItem(row.getInt("ZITEM"));
    return chest;
}

// The rows that generateDefaultTables() puts in arrive here with no cannons, a gain date of 0 and
// a sign of one space. Designated initializers must stay in the order in which the struct declares
// its members.
freeWeaponModel readFreeWeapon(const java::Row& row) {
    return {.weaponId = row.getInt("ZWEAPONID"),
            .cannonNum = row.getInt("ZCANNONNUM"),
            .gainDate = row.getInt("ZGAINDATE"),
            .sign = row.getString("ZSIGN")};
}

}  // namespace

// The first call runs init() inside the construction of the static, so it already talks to the
// database. Nothing that init() calls may come back here, since entering the initialization of a
// static again while it is running is undefined.
MarevoDBManager* MarevoDBManager::sharedManager() {
    static MarevoDBManager manager;
    return &manager;
}

// Doubles each apostrophe, which is how SQL writes one inside a literal: O'Neil becomes 'O''Neil'.
// The outer quotes are part of the result, so callers must not add their own.
std::string MarevoDBManager::quote(std::string_view text) {
    std::string literal = "'";
    for (const char character : text) {
        literal.append(character == '\'' ? 2 : 1, character);
    }
    return literal + "'";
}

// Runs once, from the constructor. A count that gets no answer comes back as 0, which is not 1, so
// no tables are attempted then.
bool MarevoDBManager::init() {
    // The flag has to be read before the next line sets it, or no run would ever count as the
    // first.
    isFirstRun_ = !wrapper::getBooleanForKey(kSetUpKey);
    if (isFirstRun_) wrapper::setBooleanForKey(kSetUpKey, true);
    // A new database holds the platform's own metadata table and nothing else.
    if (execSQLToGetCount("select count(type) from sqlite_master where type='table';") == 1) generateDefaultTables();
    return true;
}

// Meant for a database without these tables: the CREATE statements have no IF NOT EXISTS, so they
// fail on tables that are already there.
void MarevoDBManager::generateDefaultTables() {
    // All or nothing: a database that has some of its tables no longer counts as new, and would never get the rest.
    execSQL("BEGIN;");
    for (const char* statement : kSchema) {
        execSQL(statement);
    }
    // Gives every free-weapon level a row of its own, with the level as the weapon id.
    for (const int level : DRFreeWeaponModel::kLevels) {
        execSQL(engine::format(
            "INSERT INTO ZDRFREEWEAPON (ZCANNONNUM, ZGAINDATE, ZWEAPONID, ZSIGN) VALUES (0, 0, %d, ' ');", level));
    }
    // Until this runs, SQLite can roll everything back. If the process dies earlier, the next
    // launch still counts one table and starts over.
    execSQL("COMMIT;");
}

// Adds a row on the first run, or when the last row belongs to another device and this one has
// none. With rows for A and then B, device A differs from the last row but is found by
// isUserExist(), so nothing is added. An empty table gives an empty player id, which leads to an
// insert. The first-run flag stays set until the process ends and skips both lookups, so call this
// once per process.
void MarevoDBManager::initDataBase() {
    const std::string device = wrapper::getUID();
    if (isFirstRun_ || (PlayerEntityManager::getPlayerId() != device && !PlayerEntityManager::isUserExist(device))) {
        PlayerEntityManager::insertNewRecord();
    }
}

bool MarevoDBManager::execSQL(const std::string& statement, RowCallback callback, void* context, bool flag) {
    return java::call("execSQL", statement, flag);
}

// No answer from the Java side reads as 0, so callers cannot tell it from a true count of zero.
int MarevoDBManager::execSQLToGetCount(const std::string& statement) {
    return java::ask<int>("execSQLToGetCount", statement).value_or(0);
}

std::vector<PlayerEntity_Wrapper> MarevoDBManager::querySQLToGetPlayerEntities(const std::string& statement) {
    return query("querySQLToGetPlayerEntities", statement, readPlayer);
}

std::vector<DRRecord> MarevoDBManager::querySQLToGetDRRecords(const std::string& statement) {
    return query("querySQLToGetDRRecords", statement, readRewardDay);
}

std::vector<DRRecordDetail> MarevoDBManager::querySQLToGetDRRecordDetails(const std::string& statement) {
    return query("querySQLToGetDRRecordDetails", statement, readRewardChest);
}

std::vector<freeWeaponModel> MarevoDBManager::querySQLToGetDRFreeWeapons(const std::string& statement) {
    return query("querySQLToGetDRFreeWeapons", statement, readFreeWeapon);
}
