#include <gmock/gmock.h>

#include "Classes/Data/GameSetting.h"
#include "Classes/Player/PlayerActor.h"
#include "SharedClasses/Data/MarevoDBManager.h"
#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/GamePatchController.h"
#include "SharedClasses/Player/PlayerEntity_Wrapper.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "libs/Orchelle/GXGameController.h"
#include "sdk/CEncryptionManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LoopbackServer.h"

using FennickSDK::CEncryptionManager;
using testing::HasSubstr;

namespace {

class Records : public GameFixture {
protected:
    static PlayerActor& player() { return *PlayerActor::sharedActor(); }
    static int cardsShown() { return engine::Audio::shared().getPlayCount("sound_Achievement.ogg"); }

    drive::TempFolder profile;
};

}  // namespace

TEST_F(Records, AKilledGameComesBackAtItsLastAutosave) {
    const DriverRun killed(profile.getPath(), "stage 1; bot 20; wait 12; state; kill");
    ASSERT_EQ(killed.prints.size(), 1u);
    ASSERT_NE(killed.prints[0]["coins"], 200);

    options.dataFolder = profile.getPath();
    run("stage 1; wait 2");
    EXPECT_EQ(state()["coins"], killed.prints[0]["coins"]);
    EXPECT_GT(player().getCatchCount(), 0);
    EXPECT_EQ(cardsShown(), 0);
    EXPECT_EQ(MarevoDBManager::sharedManager()->execSQLToGetCount("select count(*) from ZPLAYERENTITY"), 1);
    EXPECT_EQ(run("get kPreviousGameVersion"), "0");
}

TEST_F(Records, LevelFiveShowsItsCardsAndOpensTheSecondStageForGood) {
    run("stage 1; wait 2");
    EXPECT_EQ(cardsShown(), 1);
    player().setTotalGain(6000);
    player().loadPlayLevel();
    wait(6);
    EXPECT_EQ(cardsShown(), 3);
    EXPECT_EQ(PlayerEntity_Wrapper::loadFromFile().stageArray.at(1), "1");
}

TEST_F(Records, APoorPlayerIsToppedUpOnlyWhileTheGameRuns) {
    run("stage 1");
    player().setCoins(150);
    run("wait 50; key 4; wait 30");
    ASSERT_TRUE(state("paused"));
    EXPECT_EQ(state("coins"), 150);
    GameSceneBase::current()->resumeGame();
    wait(12);
    EXPECT_EQ(state("coins"), 155);

    player().setCoins(20);
    run("background; skip 7200; calls; foreground");
    EXPECT_THAT(drive::toLine(run("calls")), HasSubstr(" 40 coins"));
    EXPECT_EQ(state("coins"), 60);
}

TEST_F(Records, ShotsCostTheirLevelTimesTheOddsOfTheStage) {
    run("stage 2; wait 1; pad 336; wait 1; pad 336; wait 1; pad 334 0; pad 335; wait 0.05");
    EXPECT_EQ(state("cannon"), 3);
    EXPECT_EQ(state("coins"), 194);
}

TEST_F(Records, TheBankTurnsSavedEnergyIntoSuperWeapons) {
    run("set k_isBuyedSupperWeaponSave true; set k_supperWeaponSaveNormal 3000; menu");
    player().setNormalGain(1600);
    player().savePlayerEntiy();
    run("stage 1");
    EXPECT_EQ(run("get k_supperWeaponNum"), 3);
    EXPECT_EQ(player().getNormalGain(), 100);
}

TEST_F(Records, ADropTableInTheDocumentsFolderRulesTheFourthStage) {
    std::string table;
    for (const char* kind : {"smallfish", "croaker", "anglefish", "puffer", "amphiprion", "bream", "porgy"}) {
        table += engine::format(R"(%s"%s": {"drop_rate": "1", "num": "1"})", table.empty() ? "" : ",", kind);
    }
    engine::files::write(filesFolder() / "Firecracker.num",
                         *CEncryptionManager::encipherText("{\"root\": {" + table + "}}"));
    run("stage 4; coins 2000; bot 40; wait 4");
    EXPECT_GT(player().getFirecrackerNumber(), 0);
}

TEST_F(Records, AServerConfigurationIsDownloadedOnceAndAppliedFromThenOn) {
    LoopbackServer server;
    server.serve("getConfig",
                 {R"({"status": "ok", "info": {"version": 3, "url": ")" + server.getAddress() + "/file\"}}"});
    server.serve("/file", {*CEncryptionManager::encipherText(R"({"freeCoinsAdType": 5})")});
    const DriverRun first(profile.getPath(), "menu; sync; wait 1; sync; wait 1; get gameconfig_version",
                          "--server " + server.getAddress());
    EXPECT_EQ(first.prints.at(0), 3);

    options.dataFolder = profile.getPath();
    settings::gameServerAddress = server.getAddress();
    run("network on; menu; sync; wait 1");
    EXPECT_EQ(GameSetting::sharedGameSetting()->getFreeCoinsAdType(), 5);
    EXPECT_EQ(std::ranges::count(server.getRequests(), "/file", &LoopbackServer::Request::target), 1);
}

TEST_F(Records, TheBigGiftIsSavedAtOnce) {
    run("stage 1");
    const int fog = player().getToxicFogNumber();
    player().addPromotionsSpree();
    const PlayerEntity_Wrapper saved = PlayerEntity_Wrapper::loadFromFile();
    EXPECT_EQ(saved.playerMoney, 700);
    EXPECT_EQ(saved.stageArray.at(1), "1");
    EXPECT_EQ(run("get LaserNum"), 1);
    EXPECT_EQ(run("get ToxicFogNum"), fog + 3);
    EXPECT_EQ(run("get StrengThenNum"), 5);
}

TEST_F(Records, TheUpdateNoticeShowsOnce) {
    run("set kShouldShowRestoreUserData true; menu");
    auto* menu = GXGameController::currentScene<MainMenuSceneBase>();
    const int children = menu->getScene()->getChildrenCount();
    GamePatchController::showPatchInfo1_8_1(menu);
    GamePatchController::showPatchInfo1_8_1(menu);
    wait(1);
    EXPECT_EQ(menu->getScene()->getChildrenCount(), children + 1);
}

TEST_F(Records, TheMenusKnowTheGemsBeforeTheFirstGame) {
    run("set GemNum 15; menu");
    EXPECT_EQ(state("gems"), 15);
}
