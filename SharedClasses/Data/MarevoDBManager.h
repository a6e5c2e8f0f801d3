#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SharedClasses/DailyReward/DRFreeWeaponModel.h"
#include "SharedClasses/DailyReward/DRRecord.h"
#include "SharedClasses/Player/PlayerEntity_Wrapper.h"

/// A row of ZBOAT.
struct Boat {
    std::string boatName;
    int boatId = 0;
    std::string imageName;
    int emblemId = 0;
    int paintId = 0;
    int sailId = 0;
};

/// A row of ZPLAYERBOAT.
struct PlayerBoat {
    int id = 0;
    std::string playerId;
    int boatId = 0;
    int state = 0;
};

/// A row of ZFISHCATALOG.
struct FishCatalog {
    int uid = 0;
    std::string fishName;
};

/// One kind's entry in a play record.
struct CatchInfo {
    int count = 0;
};

/// A row of ZPLAYRECORD.
struct PlayRecord {
    std::vector<CatchInfo> catchInfo;
    std::string userId;
    int consume = 0;
    int startTime = 0;
    int endTime = 0;
    int playTime = 0;
};

/// The game's SQL database, which lives on the Java side: statements go over as text and rows come back. The one
/// manager makes the tables when it first finds the database empty.
class MarevoDBManager {
public:
    using RowCallback = int (*)(void* context, int columnCount, char** values, char** names);

    static MarevoDBManager* sharedManager();

    /// A text as an SQL literal, with its quotes.
    static std::string quote(std::string_view text);

    bool init();
    void generateDefaultTables();
    /// Makes sure that this device has a player row.
    void initDataBase();

    /// False when the Java side has no database. A statement that fails there is not reported.
    bool execSQL(const std::string& statement, RowCallback callback = nullptr, void* context = nullptr,
                 bool flag = false);
    int execSQLToGetCount(const std::string& statement);
    std::vector<PlayerEntity_Wrapper> querySQLToGetPlayerEntities(const std::string& statement);
    std::vector<DRRecord> querySQLToGetDRRecords(const std::string& statement);
    std::vector<DRRecordDetail> querySQLToGetDRRecordDetails(const std::string& statement);
    std::vector<freeWeaponModel> querySQLToGetDRFreeWeapons(const std::string& statement);

    // For platforms that embed the database in the library.
    void saveAllData() {}
    void initDBFilePath() {}
    static int getRecordCount(void*, int, char**, char**) { return 0; }
    static int getPlayerEntity(void*, int, char**, char**) { return 0; }
    static int getDRRecord(void*, int, char**, char**) { return 0; }
    static int getDRRecordDetail(void*, int, char**, char**) { return 0; }
    static int getDRFreeWeapon(void*, int, char**, char**) { return 0; }

private:
    MarevoDBManager() { init(); }

    bool isFirstRun_ = false;
};

class MarevoDBManager_Wrapper {
public:
    static void initDataBase() { MarevoDBManager::sharedManager()->initDataBase(); }
    static void saveAllData() { MarevoDBManager::sharedManager()->saveAllData(); }
};
