/*
 * Checks what the game keeps from one run to the next: coins, cards, unlocks, the bank, settings
 * and purchases. A test that needs an earlier game plays it as a DriverRun on the profile folder,
 * often ended by a kill. It then points options.dataFolder at that folder before its own first
 * run(), so that the second game loads what the first one left. The other tests stay within one
 * game and compare the live player with stored keys or the saved file.
 */
#include <gmock/gmock.h>

#include "Classes/Data/GameSetting.h"
#include "Classes/Player/PlayerActor.h"
#include "SharedClasses/Data/MarevoDBManager.h"
#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "SharedClasses/Menus/StageSelectLayerBase.h"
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
    // Counts the cards by their sound, over the whole run so far.
    static int cardsShown() { return engine::Audio::shared().getPlayCount("sound_Achievement.ogg"); }

    // GoogleTest makes a new fixture for each test, so no profile passes from one test to another.
    drive::TempFolder profile;
};

}  // namespace

TEST_F(Records, AKilledGameComesBackAtItsLastAutosave) {
    const DriverRun killed(profile.getPath(), "stage 1; bot 20; wait 12; state; kill");
    ASSERT_EQ(killed.prints.size(), 1u);
    // 200 is the amount a new player has. If the killed game had stayed there, the comparison
    // below would hold even with nothing saved.
    ASSERT_NE(killed.prints[0]["coins"], 200);

    options.dataFolder = profile.getPath();
    run("stage 1; wait 2");
    EXPECT_EQ(state()["coins"], killed.prints[0]["coins"]);
    EXPECT_GT(player().getCatchCount(), 0);
    // A new profile shows one card at its first start; here it must be remembered as already
    // shown.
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
    // Read from the file and not from the live player, so the opening is known to be saved. Index
    // 1 is the second stage.
    EXPECT_EQ(PlayerEntity_Wrapper::loadFromFile().stageArray.at(1), "1");
}

TEST_F(Records, APoorPlayerIsToppedUpOnlyWhileTheGameRuns) {
    run("stage 1");
    player().setCoins(150);
    // A top-up of 5 comes after a minute of play. The 50 s here and the 12 s after the pause make
    // 62 s; if the paused 30 s counted, the coins would already have changed at the check for 150.
    run("wait 50; key 4; wait 30");
    ASSERT_TRUE(state("paused"));
    EXPECT_EQ(state("coins"), 150);
    GameSceneBase::current()->resumeGame();
    wait(12);
    EXPECT_EQ(state("coins"), 155);

    player().setCoins(20);
    // The first calls command clears the log, so the text found below belongs to the return. Two
    // hours away bring 40 coins: 20 + 40 = 60.
    run("background; skip 7200; calls; foreground");
    EXPECT_THAT(drive::toLine(run("calls")), HasSubstr(" 40 coins"));
    EXPECT_EQ(state("coins"), 60);
}

TEST_F(Records, ShotsCostTheirLevelTimesTheOddsOfTheStage) {
    // Two steps up make a level 3 cannon, and stage 2 has odds of 2. The shot costs 3 * 2 = 6,
    // which leaves 194 of the 200 coins.
    run("stage 2; wait 1; pad 336; wait 1; pad 336; wait 1; pad 334 0; pad 335; wait 0.05");
    EXPECT_EQ(state("cannon"), 3);
    EXPECT_EQ(state("coins"), 194);
}

TEST_F(Records, TheBankTurnsSavedEnergyIntoSuperWeapons) {
    run("set k_isBuyedSupperWeaponSave true; set k_supperWeaponSaveNormal 3000; menu");
    player().setNormalGain(1600);
    player().savePlayerEntiy();
    run("stage 1");
    // A super weapon takes 1500. The saved 3000 and the 1600 in the gauge make 4600, which is
    // three weapons and a rest of 100.
    EXPECT_EQ(run("get k_supperWeaponNum"), 3);
    EXPECT_EQ(player().getNormalGain(), 100);
}

TEST_F(Records, ADropTableInTheDocumentsFolderRulesTheFourthStage) {
    std::string table;
    for (const char* kind : {"smallfish", "croaker", "anglefish", "puffer", "amphiprion", "bream", "porgy"}) {
        table += engine::format(R"(%s"%s": {"drop_rate": "1", "num": "1"})", table.empty() ? "" : ",", kind);
    }
    // The table has to be enciphered, as the game expects it, and in place before stage 4 starts.
    // It lets each kind listed drop one at a rate of 1, so a few catches by the bot are enough.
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
    // Three syncs in two games lead to one download. The stored version 3 matches the one on
    // offer, so the second game applies its own copy of the file.
    EXPECT_EQ(std::ranges::count(server.getRequests(), "/file", &LoopbackServer::Request::target), 1);

    run("stage 1; wait 1; calls; press 2; wait 0.5");
    EXPECT_EQ(callsOf("MoreGame_show").size(), 1u);
}

TEST_F(Records, TheBigGiftOutlivesAKillRightAfterItsPurchase) {
    // The kill follows the accepted purchase by 0.1 s, which leaves hardly any time for an
    // autosave, so the purchase itself has to save the gift. The fog count is printed before
    // buying because the gift adds 3 to it.
    const DriverRun bought(profile.getPath(),
                           "stage 1; wait 8; get ToxicFogNum; key 99; wait 2; press 3; wait 1; tap 430 310; wait 1; "
                           "answer 1; wait 0.1; kill");
    options.dataFolder = profile.getPath();
    run("menu");
    EXPECT_EQ(player().getCoins(), 700);
    EXPECT_TRUE(player().isSceneOpened(1));
    EXPECT_EQ(player().getLaserNum(), 1);
    EXPECT_EQ(player().getToxicFogNumber(), bought.prints.at(0).asInt() + 3);
    EXPECT_EQ(player().getStrengThenNumber(), 5);
}

TEST_F(Records, CoinsWonSinceTheLastAutosaveFollowIntoTheNextGame) {
    run("stage 1; wait 1");
    GameSceneBase::current()->addPlayerMoney(40);
    // The 40 coins are not on file yet. This makes sure that leaving the game carries them over,
    // and not an autosave that came early.
    ASSERT_EQ(PlayerEntity_Wrapper::loadFromFile().playerMoney, 200);
    run("key 4; wait 1; press 2; wait 1; menu; stage 1; wait 1");
    EXPECT_EQ(state("coins"), 240);
}

TEST_F(Records, TheMusicVolumeOutlastsTheStartUpPatches) {
    const DriverRun first(profile.getPath(),
                          "stage 1; wait 1; key 4; wait 1; press 4; wait 2; tap 704 246; wait 0.2; get MusicVolume");
    const float volume = first.prints.at(0).asFloat();
    ASSERT_NEAR(volume, 0.3, 0.05);
    // An extra start that does not touch the volume. Patches run at start-up, so the value is read
    // after they have had two more chances to change it.
    const DriverRun second(profile.getPath(), "menu");

    options.dataFolder = profile.getPath();
    EXPECT_FLOAT_EQ(run("stage 1; get MusicVolume").asFloat(), volume);
    EXPECT_FLOAT_EQ(engine::Audio::shared().getBackgroundMusicVolume(), volume);
}

TEST_F(Records, TheUpdateNoticeShowsOnce) {
    run("set kShouldShowRestoreUserData true; menu");
    auto* menu = GXGameController::currentScene<MainMenuSceneBase>();
    const int children = menu->getScene()->getChildrenCount();
    GamePatchController::showPatchInfo1_8_1(menu);
    // The repeated call must add no second notice, so the menu's scene gains one child in all.
    GamePatchController::showPatchInfo1_8_1(menu);
    wait(1);
    EXPECT_EQ(menu->getScene()->getChildrenCount(), children + 1);
    // It covers any screen that was opened over the menu.
    EXPECT_GT(menu->getScene()->getChildren().back()->getZOrder(), MainMenuSceneBase::kSubLayerZ);
}

TEST_F(Records, StoredGemsUnlockAStageBeforeTheFirstGame) {
    run("set GemNum 15; menu; wait 1; press 2; wait 2");
    StageSelectLayerBase* stages = StageSelectLayerBase::GetSingle();
    // Page 3 shows the stage with index 2. Its price takes all 15 stored gems, although no game
    // has been played yet.
    stages->SetDefaultPage(3);
    stages->buyLayer();
    stages->useGem();
    EXPECT_EQ(run("wait 0.1; answer 1; wait 0.1; get GemAllNum"), 0);
    EXPECT_TRUE(player().isSceneOpened(2));
}
