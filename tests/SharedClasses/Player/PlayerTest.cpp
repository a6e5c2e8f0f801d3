/*
 * Checks the player from the stored record up to the rules of the game: signatures, repair of
 * damaged saves, levels, coins for time away, shots, achievements, score reports, fights and the
 * patch for old saves. Tests change the shared player, or the stored text behind it, and then
 * reload or call the rule in question. What would go to the platform is read from the recorded
 * bridge calls. The shared actors carry their state from step to step, so the order within a test
 * is part of what is checked.
 */
#include <gmock/gmock.h>

#include "Classes/Data/GamePreference.h"
#include "Classes/Player/PlayerActor.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Player/GamePatchController.h"
#include "SharedClasses/Player/PlayerEntity_Wrapper.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/Store.h"
#include "engine/core/Clock.h"
#include "libs/Orchelle/GXScene.h"
#include "tests/support/HostFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Player : public HostFixture {
protected:
    void SetUp() override {
        setUpScreen();
        player().loadStates();
    }

    static PlayerActor& player() { return *PlayerActor::sharedActor(); }

    /// Reads the player anew from the store, as a launch does.
    static void reload() {
        // The cached entity has to go first, or init would find it again and not read the store.
        PlayerEntity_Wrapper::purgeEntity();
        player().init();
        player().loadStates();
    }

    // Changes the first match of a text, which must occur in the record, or replace would throw.
    // With resign the outer signature fits the changed text again, so only a check inside the
    // record can still notice the change.
    static void editRecord(const std::string& from, const std::string& to, bool resign) {
        std::string text = wrapper::getStringForKey("PlayerEntity");
        text.replace(text.find(from), from.size(), to);
        wrapper::setStringForKey("PlayerEntity", text);
        if (resign) wrapper::setStringForKey("signedB", wrapper::signUserData(text));
    }

    static std::vector<int> earned() {
        std::vector<int> indexes;
        for (int index = 0; index < PlayerActor::kAchievementCount; ++index) {
            if (player().getLocalAchievementArray()[index] == "1") indexes.push_back(index);
        }
        return indexes;
    }
};

}  // namespace

TEST_F(Player, TheRecordKeepsItsStoredForm) {
    // The text has to come back byte for byte, so the order of the elements, the empty ones, the
    // six decimals of the game time and the escaped ampersand all belong to the stored form.
    const std::string document =
        "<?xml version=\"1.0\"?>\n<PlayerEntity><GameCount>3</GameCount><LastLogin>2013_1_4_18_30_5_5_3_0</LastLogin>"
        "<TotalConsume>70</TotalConsume><CachInfo><RayActor>2</RayActor><Shark>0</Shark></CachInfo>"
        "<TotalGain>400</TotalGain><GainMoneyEx>9</GainMoneyEx><LastLogout>2013_1_5_0_0_0_6_4_0</LastLogout>"
        "<TotalGameTime>1234.000000</TotalGameTime><AchievementData/>"
        "<localAchievementData><element0>1</element0></localAchievementData>"
        "<StageArray><element0>1</element0><element1>0</element1></StageArray><NormalGain>8</NormalGain>"
        "<Signnum>-5</Signnum><PlayerMoney>250</PlayerMoney><UserID></UserID><Name>a&amp;b</Name>"
        "<JackPotExperienceCount>0</JackPotExperienceCount></PlayerEntity>\n";
    const auto record = PlayerEntity_Wrapper::loadFromString(document);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "a&b");
    EXPECT_EQ(record->toDocument(), document);
    // Every saved purse depends on this value.
    EXPECT_EQ(PlayerActor::sign("200"), -1497143578);
}

TEST_F(Player, ProgressSurvivesAReloadAndForgeriesDoNot) {
    player().setCoins(4321);
    player().setTotalGain(400);
    player().catchFish("RayActor");
    player().openStage(2);
    player().savePlayerEntiy();
    reload();
    EXPECT_EQ(player().getCoins(), 4321);
    EXPECT_EQ(player().getCatchCountByFish("RayActor"), 1);
    EXPECT_TRUE(player().isSceneOpened(2));

    // The outer signature is valid here, but the purse has one of its own that no longer fits.
    // Only the coins fall back to the starting 200, while the gain of 400 still gives level 2.
    editRecord(">4321<", ">9321<", true);
    reload();
    EXPECT_EQ(player().getCoins(), 200);
    EXPECT_EQ(player().getPlayerLevel(), 2);

    // Without a new outer signature the whole record is refused, so the level is lost as well and
    // the change is logged.
    editRecord(">400<", ">900<", false);
    reload();
    EXPECT_EQ(player().getPlayerLevel(), 1);
    EXPECT_EQ(callsOf("logEvent").at(0)[0], "PlayerEntityInfo be Modified");
}

TEST_F(Player, ADamagedOrPartialRecordStillGivesAWholePlayer) {
    // One text is no XML, one has none of the fields, and one breaks off and holds a date with
    // only two parts.
    for (const char* document : {"not xml", "<a/>", "<a><Name>x</Name><LastLogout>1_2</LastLogout><CachInfo>"}) {
        wrapper::setStringForKey("PlayerEntity", document);
        wrapper::setStringForKey("signedB", "");
        reload();
        EXPECT_EQ(player().getCoins(), 200) << document;
        // An unusable date reads as the present moment, so no time away can be claimed from it.
        EXPECT_EQ(player().getLastLogout(), engine::wallTime());
        EXPECT_THAT(player().getStageArray(), ElementsAre("1", "0", "0", "0"));
        // Catching a fish and logging out must work even though the record brought no usable
        // tables.
        player().catchFish("RayActor");
        player().playerLogout();
    }
    PlayerEntity_Wrapper row;
    row.parseTpCathInfoFromString("A=1;broken;B=2");
    // The part without an equals sign is dropped, and so is B=2, because no semicolon closes it.
    // Shark is added with 0 when the text does not mention it.
    EXPECT_EQ(row.getCatchInfoToString(), "A=1;Shark=0;");
}

TEST_F(Player, TheOldFileCanBeBackedUpAndRestored) {
    const std::string path = PlayerEntity_Wrapper::initXMLFilePath();
    EXPECT_FALSE(PlayerEntity_Wrapper::backupFile());
    ASSERT_TRUE(PlayerEntity_Wrapper::createXMLFile());
    // A freshly created file holds only an empty element and does not count as useable, so the
    // check below moves it away and the restore has something to bring back.
    EXPECT_FALSE(PlayerEntity_Wrapper::isXMLFileUseable(path));
    PlayerEntity_Wrapper::checkXMLFileAndRename();
    EXPECT_FALSE(PlayerEntity_Wrapper::isFileExisted(path));
    EXPECT_TRUE(PlayerEntity_Wrapper::restoreBackupFile());
    EXPECT_THAT(PlayerEntity_Wrapper::_stringFromFile(path), HasSubstr("<PlayerEntity/>"));
}

TEST_F(Player, LevelsSetTheTopUpPeriodAndAlwaysHaveARange) {
    // A gain of 399 is one short of level 2, and 400 reaches it. The period shrinks with the level
    // from 60 to 24, and gains beyond the start of level 50 change nothing more.
    const struct {
        int gain, level;
        float period;
    } cases[] = {{399, 1, 60}, {400, 2, 60}, {1400, 3, 57}, {43'526'000, 50, 24}, {99'000'000, 50, 24}};
    for (const auto& [gain, level, period] : cases) {
        player().setTotalGain(gain);
        player().loadPlayLevel();
        EXPECT_EQ(player().getPlayerLevel(), level);
        EXPECT_EQ(player().getAddCoinNeedTime(), period);
        EXPECT_FALSE(player().canLevelUp());
        // Holds at the top level too, so the span between the two values is never empty.
        EXPECT_GT(player().getNextExp(), player().getPreviousExp());
    }
}

TEST_F(Player, TimeAwayPaysUpToTheStartCoins) {
    // The cases fit five coins for each full 900 seconds: 3600 seconds pay 20, and 899 pay
    // nothing. Payment stops at 200 coins, so ten hours bring only 50 to a purse of 150. A logout
    // in the future, as after setting the clock back, pays nothing.
    const struct {
        int coins, secondsAway;
        bool silent;
        int paid;
    } cases[] = {{150, 3600, false, 20}, {150, 36000, false, 50}, {200, 36000, false, 0},
                 {0, 1800, true, 10},    {0, 899, false, 0},      {0, -3600, false, 0}};
    for (const auto& [coins, secondsAway, silent, paid] : cases) {
        GamePreference::sharedPreference()->setcloseLocalPush(silent);
        player().setCoins(coins);
        player().setLastLogout(engine::wallTime() - secondsAway);
        player().playerLogin();
        EXPECT_EQ(player().getCoins(), coins + paid);
        // Reading the calls empties the record, so each case sees only its own notice. A silent
        // player is still paid the 10 coins but not told.
        const bool announced = drive::toLine(calls()).find(" " + std::to_string(paid) + " coins") != std::string::npos;
        EXPECT_EQ(announced, paid > 0 && !silent) << secondsAway;
    }
}

TEST_F(Player, ShotsAreChargedDownToZeroAndAreFreeOnlyInTheSingleSeat) {
    // Five coins do not pay for this shot, and canSendWeapon says so. If the shot is booked all
    // the same, the purse stops at 0 instead of going negative, while the consumption grows by the
    // full 14.
    player().setCoins(5);
    player().setCurWeaponLevel(7);
    EXPECT_FALSE(player().canSendWeapon());
    player().shootFinished(7);
    EXPECT_EQ(player().getCoins(), 0);
    EXPECT_EQ(player().getTotalConsume(), 14);
    // The ray and the storm are no cannons that a shot is booked for.
    player().setCoins(50);
    for (const int level : {8, 9}) {
        player().shootFinished(level);
    }
    EXPECT_EQ(player().getCoins(), 50);
    EXPECT_EQ(player().getTotalConsume(), 14);
    EXPECT_EQ(player().getShotBullets(),
              (CountTable{{"1", 0}, {"10", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}, {"6", 0}, {"7", 1}}));

    PlayerActor& rival = *PlayerActor::sharedActorTL();
    rival.reset();
    // Both seats fire with the free weapon switched on. The rival pays 3 all the same, and only
    // the single player's purse stays at 10.
    for (PlayerActor* seat : {&rival, &player()}) {
        DRFreeWeaponController::shareDRFreeWeaponController()->setbeOnFreeWeapon(true);
        seat->setCoins(10);
        seat->shootFinished(3);
    }
    EXPECT_EQ(rival.getCoins(), 7);
    EXPECT_EQ(player().getCoins(), 10);

    player().setExperienceCount(30);
    // A consumption of 190 is still within the limit. The next coin passes it and sets the
    // experience count back to 1.
    player().addCurExperienceConsume(190);
    EXPECT_EQ(player().getExperienceCount(), 30);
    player().addCurExperienceConsume(1);
    EXPECT_EQ(player().getExperienceCount(), 1);
}

TEST_F(Player, AchievementsAreEarnedOnlyDuringAGame) {
    player().setPlayerLevel(5);
    player().setTotalConsume(99'999'998);
    // The check runs on a timer of about a second. The values already suffice for several
    // achievements, but without a scene nothing is earned.
    wait(1.1);
    EXPECT_THAT(earned(), ElementsAre());

    const auto scene = engine::makeRef<GXScene>();
    player().setScene(scene);
    player().setTotalPlayTime(19'500);
    EXPECT_EQ(player().title(), "ui_text_32.png");
    wait(1.1);
    EXPECT_THAT(earned(), ElementsAre(0, 1, 4, 12, 16, 17, 18, 33, 34, 35, 36));
    EXPECT_TRUE(player().isSceneOpened(1));

    FlagList nearlyAll(PlayerActor::kAchievementCount, "1");
    // With these two open the timer finds nothing new, so 46 of 48 remain. Once the coins are
    // there, a single submit earns both.
    nearlyAll[8] = nearlyAll[23] = "0";
    player().setLocalAchievementArray(nearlyAll);
    wait(1.1);
    EXPECT_EQ(earned().size(), 46u);
    player().setCoins(100'000);
    player().submitLocalAchievement();
    EXPECT_EQ(earned().size(), 48u);
    // The shared player outlives this scene and must let go of it before the test ends.
    player().setScene(nullptr);
}

TEST_F(Player, ScoresAndAchievementsGoToThePlatformOnlyWhereItHasAService) {
    player().getLocalAchievementArray()[4] = "1";
    player().catchFish("RayActor");
    // The first report runs with the service disabled and must leave no call behind. The switch is
    // global, so it is set back at once.
    ModuleCustomConfig::disableGameCenter = true;
    player().reportGameCenterScore();
    ModuleCustomConfig::disableGameCenter = false;
    player().reportGameCenterScore();

    std::vector<std::string> reports;
    for (const Json::Value& call : calls()) {
        const Json::Value& args = call["args"];
        if (call["name"] == "reportScore") reports.push_back(args[1].asString() + "=" + args[0].asString());
        if (call["name"] == "submitAchievement") reports.push_back(args[0].asString());
    }
    // Only the second report shows up. Achievement names count from one, so index 4 is sent as
    // number 05.
    EXPECT_THAT(reports, ElementsAre("com.tidalune.Highscore_01=200", "com.tidalune.Highscore_02=1",
                                     "com.tidalune.Highscore_03=0", "com.tidalune.Achievement_05"));
}

TEST_F(Player, ShopItemsKeepTheirTextsInTheDatabaseForm) {
    PlayerEntity_Wrapper record;
    record.parseToShopItemDataFromString("boat=red=2;broken;sail=007;cut=1");
    // The values stay texts, so 007 keeps its zeros and the second equals sign survives. The last
    // part is dropped because no semicolon ends it.
    EXPECT_EQ(record.getShopItemDataToString(), "boat=red=2;sail=007;");
}

TEST_F(Player, ATiedFightGoesToTheBetterFish) {
    PlayerActor& left = *PlayerActor::sharedActorTL();
    PlayerActor& right = *PlayerActor::sharedActorTR();
    // Each step adds something that outweighs what came before: the better fish breaks the tie, a
    // coin beats the fish, and a higher total gain beats the coin.
    EXPECT_EQ(left.compare(&right), 0);
    left.catchFish("RayActor");
    right.catchFish("PufferActor");
    EXPECT_EQ(left.compare(&right), -1);
    left.setCoins(1);
    EXPECT_EQ(left.compare(&right), 1);
    right.setTotalGain(1);
    EXPECT_EQ(left.compare(&right), -1);
}

TEST_F(Player, AnOldSaveIsPatchedOnce) {
    // Puts the store into the state of an old version: the gems under a key of their own, music
    // switched off by a flag, and more coins than the patch allows.
    wrapper::setStringForKey("kCurrentGameVersion", "1.7.5");
    wrapper::setBooleanForKey("1.7.6CacheRemoved", true);
    wrapper::setIntegerForKey("GemNum", 37);
    GamePreference::sharedPreference()->setPlayMusic(false);
    player().setTotalGain(70'400);
    player().loadPlayLevel();
    player().setCoins(1'500'000);
    GamePatchController::executePatch();
    // The reload proves that the patched values reached the store and not just the player in
    // memory.
    reload();
    player().loadPlayerData();
    EXPECT_EQ(player().getGemNumber(), 37);
    EXPECT_EQ(player().getTotalPlayTime(), 6000);
    EXPECT_TRUE(player().isSceneOpened(3));
    EXPECT_EQ(player().getCoins(), 999'999);
    // The old flag for silent music is carried over as a volume of 0.
    EXPECT_EQ(wrapper::getFloatForKey("MusicVolume", 1), 0);
    EXPECT_EQ(wrapper::getStringForKey("kPreviousGameVersion"), "1.7.5");

    // Sets values that the patch would change again. A second run must leave the coins uncapped,
    // the gems at 37 - 7 = 30 and the volume at 0.3.
    player().setCoins(1'500'000);
    player().minusGemNumber(7);
    GamePreference::sharedPreference()->setmusicVolume(0.3f);
    GamePatchController::executePatch();
    EXPECT_EQ(player().getCoins(), 1'500'000);
    EXPECT_EQ(wrapper::getIntegerForKey("GemAllNum"), 30);
    EXPECT_EQ(wrapper::getFloatForKey("MusicVolume"), 0.3f);
}
