#include <gtest/gtest.h>

#include "SharedClasses/Data/MarevoDBManager.h"
#include "SharedClasses/Data/PlayerEntityManager.h"
#include "bridge/Store.h"
#include "engine/core/Clock.h"
#include "tests/support/HostFixture.h"

using SqlStore = HostFixture;

TEST_F(SqlStore, ANewDatabaseGetsItsTablesAndOnePlayerRow) {
    setUpScreen();
    // The apostrophe in the new id would end a quoted SQL text early, so the player row and its
    // lookup succeed only if it is escaped.
    vm().undefine("getUID");
    vm().define(host::kBridgeClass, "getUID", "()Ljava/lang/String;",
                [](const host::List&) { return host::Value(std::string("o'clock")); });
    // As after a wipe of the database alone.
    wrapper::setBooleanForKey("first", true);
    MarevoDBManager_Wrapper::initDataBase();
    // The second call must change nothing: the checks below still expect 12 tables and one player.
    MarevoDBManager_Wrapper::initDataBase();

    MarevoDBManager& database = *MarevoDBManager::sharedManager();
    EXPECT_EQ(database.execSQLToGetCount("select count(*) from sqlite_master where type='table' and name like 'Z%'"),
              12);
    const auto cannons = database.querySQLToGetDRFreeWeapons("select * from ZDRFREEWEAPON");
    // Stops the test here on a wrong count, because `back()` on an empty vector is undefined.
    ASSERT_EQ(cannons.size(), 8u);
    // Eight rows ending at id 10 mean that the ids are not a plain run from 1.
    EXPECT_EQ(cannons.back().weaponId, 10);

    const auto players = PlayerEntityManager::getPlayerEntities();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].userID, "o'clock");
    EXPECT_EQ(players[0].playerMoney, 200);
    EXPECT_TRUE(players[0].isMoneyGenuine());
    EXPECT_EQ(players[0].lastLogin, engine::wallTime());
    EXPECT_EQ(players[0].achievementData.size(), 48u);
    EXPECT_TRUE(PlayerEntityManager::isUserExist("o'clock"));
}

TEST_F(SqlStore, WithoutTheJavaSideStatementsAreRefused) {
    vm().undefineAll();
    // The statement itself is valid, so the refusal comes from the absent Java methods.
    EXPECT_FALSE(MarevoDBManager::sharedManager()->execSQL("select 1"));
    EXPECT_EQ(PlayerEntityManager::getPlayerId(), "");
}
