/*
 * Checks how settings, product lists, chest and drop tables, the remote configuration, notices and
 * player options cope with complete, damaged or replaced input. Many tests plant a file in the
 * writable directory, call a loader again and read the result through the shared singletons.
 * Encrypted tables go in through plantData, while plant writes the bytes as they are and so can
 * also stand for a damaged file. The singletons keep their state between the steps of a test, so
 * several expectations hold only because of what an earlier step left behind.
 */
#include <gmock/gmock.h>

#include "Classes/Data/GamePreference.h"
#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Data/CSVFile.h"
#include "SharedClasses/Data/GameConfigRequest.h"
#include "SharedClasses/Data/GameNoticeRequest.h"
#include "SharedClasses/Data/SceneSettingDataModel.h"
#include "SharedClasses/Data/TLDropDataManager.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "bridge/Store.h"
#include "engine/files/Files.h"
#include "sdk/CEncryptionManager.h"
#include "tests/support/HostFixture.h"

using FennickSDK::CEncryptionManager;
using testing::ElementsAre;

namespace {

class Settings : public HostFixture {
protected:
    void SetUp() override { setUpScreen(); }

    static GameSetting& setting() { return *GameSetting::sharedGameSetting(); }
    static GameConfigRequest& config() { return *GameConfigRequest::shareGameConfigRequest(); }

    /// Puts a file into the documents directory, where it hides the packaged one.
    static std::string plant(const std::string& name, const std::string& bytes) {
        engine::files::write(engine::files::writablePath() + name, bytes);
        return engine::files::writablePath() + name;
    }
    // Enciphers the JSON first, since the loaders of these tables decipher what they read.
    static void plantData(const std::string& name, const std::string& json) {
        plant(name, *CEncryptionManager::encipherText(json));
    }
    // Hands the version reply straight to the loader's callback, so no server is needed. The url
    // can be a dummy because the download is only recorded as a bridge call.
    static void offerVersion(int version) {
        config().JSONLoaderDidLoad(engine::format(R"({"status": "ok", "info": {"version": %d, "url": "u"}})", version));
    }
};

}  // namespace

TEST_F(Settings, ThePackagedDataIsComplete) {
    EXPECT_EQ(setting().goodIdArray->size(), 15u);
    EXPECT_EQ(callsOf("sendProductInfoToJava").size(), 1u);
    ASSERT_EQ(std::ssize(setting().achievementDefinitions), PlayerActorBase::kAchievementCount);
    for (const TextRecord& definition : setting().achievementDefinitions) {
        // The suffix goes into the middle of the key: "_cn" gives ItemTitle_cn, ItemDescription_cn
        // and ItemDescription_cn_none.
        for (const std::string suffix : {"", "_cn", "_tr"}) {
            EXPECT_NE(definition.text("ItemTitle" + suffix), "");
            EXPECT_NE(definition.text("ItemDescription" + suffix), "");
            EXPECT_NE(definition.text("ItemDescription" + suffix + "_none"), "");
        }
    }
    SceneSettingDataModel& stage = *SceneSettingDataModel::sharedModel();
    for (int number = 1; number <= 4; ++number) {
        ASSERT_TRUE(stage.loadFile(engine::format("sceneSetting%d.plist", number)));
        EXPECT_EQ(stage.getStageNumber(), number);
        EXPECT_TRUE(stage.getCanUseNewPath());
        // The stage file and the chest table must be changed together, because the stage's index
        // has to point into chestFishArray.
        EXPECT_LT(stage.getChestFishIndex(), std::ssize(setting().chestFishArray));
    }
}

TEST_F(Settings, ProductsAreReadAsTextsWhateverIsMissing) {
    // The bare 5 is no object but still counts as a product, hence two entries. In the first, the
    // number 6 becomes text with six decimals, true becomes 1 and the string "7" comes out as 0.
    // DXSMSKey exists although the input lacks it, and AmazonKey is not taken over.
    plantData("products_android.num",
              R"({"root": [{"Item": [{"coins": 6, "supportSMS": true, "qqBillingId": "7", "AmazonKey": 1}, 5]}]})");
    setting().readProductsData();
    ASSERT_EQ(setting().goodIdArray->size(), 2u);
    const TextRecord& product = setting().goodIdArray->front();
    EXPECT_EQ(product.text("coins"), "6.000000");
    EXPECT_EQ(product.text("supportSMS"), "1");
    EXPECT_EQ(product.text("qqBillingId"), "0");
    EXPECT_TRUE(product.has("DXSMSKey"));
    EXPECT_FALSE(product.has("AmazonKey"));

    // A root of the wrong kind empties the list instead of keeping the two products read before.
    plantData("products_android.num", R"({"root": 3})");
    setting().readProductsData();
    EXPECT_TRUE(setting().goodIdArray->empty());

    // Planted without enciphering, so no text can be won from it and productsText holds nothing.
    plant("products_android.num", "abc");
    setting().readProductsData();
    EXPECT_FALSE(setting().productsText);
}

TEST_F(Settings, ChestAndDropTablesFallBackToTheBuiltInOnes) {
    // An object without a root supplies no table, so the built-in chest and drop tables answer.
    // The built-in limit is inclusive: draw 1000 still drops 3 and draw 1001 drops nothing.
    plantData("ChestFish.num", "{}");
    setting().init();
    EXPECT_EQ(setting().getChestFish(1).fishName, "MarlinsFishActor");
    const TLDropDataManager& drops = *TLDropDataManager::sharedManager();
    EXPECT_EQ(drops.dropForDraw(2, 1000), 3);
    EXPECT_EQ(drops.dropForDraw(2, 1001), 0);

    plantData("ChestFish.num", R"({"root": [{"FishName": "RayActor", "Reward": [{"Type": "Exp", "Num": 9}]}]})");
    plantData("Firecracker.num", R"({"root": {"bream": {"drop_rate": "0.5", "num": "4"}}})");
    // init also reloads the drop table, so the same drops reference now answers from the planted
    // file. A drop_rate of 0.5 wins up to draw 4999 and loses at 5000. Fish 2 has no row any more,
    // so even draw 0 gives nothing: the planted table replaces the built-in one and is not merged
    // with it.
    setting().init();
    EXPECT_EQ(setting().getChestFish(2).rewards.at(0).num, 9);
    EXPECT_EQ(drops.dropForDraw(5, 4999), 4);
    EXPECT_EQ(drops.dropForDraw(5, 5000), 0);
    EXPECT_EQ(drops.dropForDraw(2, 0), 0);
}

TEST_F(Settings, TheFourthStageKeepsTheTablesOfTheStageBefore) {
    // The order matters: loading stage 4 leaves the tables of the stage loaded before it in place,
    // so the values checked next are those of stage 2.
    setting().loadData(2);
    setting().loadData(4);
    EXPECT_THAT(setting().fishRatioArray, testing::Each(190));
    EXPECT_EQ(setting().getConsumeMoney(), 50);

    setting().loadData(1);
    EXPECT_EQ(setting().fishRatioArray[0], 20);
    EXPECT_THAT(setting().collideRateTable[2], ElementsAre(100, 50, 30, 20, 20));
    EXPECT_THAT(setting().collideRateTable[3], ElementsAre(100, 50, 20, 10, 10));
}

TEST_F(Settings, TheRunningRatiosFollowTheirCurves) {
    // With 1000 consumed, winnings of 800 are a return of 0.8. The curve has a step there: 799
    // gives 1.056 and 800 gives 1. The odds pick the curve, so winnings of 1000 give 0.834 at odds
    // 1 but 0.95 at odds 2.
    const struct {
        int winnings, odds;
        float ratio;
    } cases[] = {{799, 1, 1.056f}, {800, 1, 1}, {1000, 1, 0.834f}, {2000, 1, 0.5f}, {1000, 2, 0.95f}, {0, 2, 1.45f}};
    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    for (const auto& [winnings, odds, ratio] : cases) {
        player.setCurConsume(1000);
        player.setCurReturn(winnings);
        setting().computeReturnRatio(odds);
        EXPECT_NEAR(setting().getPreReturnRatio(), ratio, 0.001) << winnings;
        // Computing the ratio also clears both counters, which is why each case sets them anew.
        EXPECT_EQ(player.getCurConsume() + player.getCurReturn(), 0);
    }
    EXPECT_NEAR(setting().computeExperienceRatio(10, 1), 1.34645, 1e-4);
    EXPECT_NEAR(setting().computeExperienceRatio(30, 3), 0.42523, 1e-4);
}

TEST_F(Settings, CsvTablesHoldTheFirstWordOfEachCell) {
    // Within quotes a comma is plain text and a doubled quote stands for one. The d behind the
    // closing quote joins the same field, and the comma at the end opens a last, empty field.
    Csv line;
    line.getline(R"(a,,"b,""c"""d,)");
    EXPECT_THAT(line.getFields(), ElementsAre("a", "", R"(b,"c"d)", ""));

    const auto load = [](const std::string& content) {
        SceneSettingDataModel::sharedModel()->setIncentiveTableFileName(plant("table.csv", content));
        setting().loadStimulateIdArray();
        std::vector<std::string> rows;
        for (const TextRecord& row : setting().getStimulateIdArray()) {
            rows.push_back(row.text("StimulateID") + "|" + row.text("NoFeedbackPro"));
        }
        return rows;
    };
    // Rows end at a carriage return and the first one is the heading. A cell keeps its first word,
    // at most 39 characters of it, and a missing cell reads as empty. The empty row ends the
    // table, so row 4 is not reached.
    EXPECT_THAT(load("id,pro\r1, two words\r2\r3," + std::string(50, 'x') + "\r\r4,unread"),
                ElementsAre("1|two", "2|", "3|" + std::string(39, 'x')));
    EXPECT_THAT(load("id,pro\r\n1,2\r\n"), ElementsAre());
}

TEST_F(Settings, OnlyASoundNewerConfigurationReplacesTheCache) {
    config().startRequest();
    EXPECT_THAT(callsOf("getGameConfig").at(0)[0].asString(), testing::EndsWith("&apptype=android&canal=000902"));
    // A newer version only asks for the download. Nothing is applied or stored until
    // decryptGameConfig receives the content.
    offerVersion(5);
    EXPECT_EQ(callsOf("downloadGameConfig").size(), 1u);
    EXPECT_FALSE(setting().getEnableUserCenter());
    config().decryptGameConfig(*CEncryptionManager::encipherText(R"({"freeCoinsAdType": 5})"));
    EXPECT_EQ(wrapper::getIntegerForKey("gameconfig_version"), 5);
    EXPECT_TRUE(setting().getEnableUserCenter());

    // Clearing the value makes the check below meaningful: it returns to 5 only if the unreadable
    // version 6 makes the settings go back to the cached configuration.
    setting().setFreeCoinsAdType(0);
    offerVersion(6);
    config().decryptGameConfig(CEncryptionManager::Base64Encode("sixteen bad byte"));
    EXPECT_EQ(wrapper::getIntegerForKey("gameconfig_version"), 5);
    EXPECT_EQ(setting().getFreeCoinsAdType(), 5);

    // Reading the calls also empties the record, so the downloads requested above no longer count.
    // After the failed attempt neither the stored version 5 nor the newer 7 starts another one.
    calls();
    offerVersion(5);
    offerVersion(7);
    EXPECT_TRUE(callsOf("downloadGameConfig").empty());
}

TEST_F(Settings, AConfigurationThatCannotBeCachedIsFetchedAgain) {
    // A file in the folder's place makes the write fail. The version must then stay 0, or the next
    // offer of version 5 would pass for already fetched.
    plant("cache", "a file where the folder should be");
    offerVersion(5);
    config().decryptGameConfig(*CEncryptionManager::encipherText("{}"));
    EXPECT_EQ(wrapper::getIntegerForKey("gameconfig_version"), 0);
    EXPECT_EQ(GameConfigRequest::URLencode("1.0+(b)&c"), "1.0%2B%28b%29&c");
}

TEST_F(Settings, ANoticeIsStoredOnlyWithAVersionAndAText) {
    // The good reply comes first, and each later one must leave its 12 and "Hi" untouched: no
    // version, a text of just "x", an empty list, and a notice wrapped in a list.
    for (const char* info : {R"({"messageVersion": "12", "message": "Hi"})", R"({"message": "no version"})",
                             R"({"messageVersion": "13", "message": "x"})", "[]",
                             R"([{"messageVersion": "14", "message": "in a list"}])"}) {
        GameNoticeRequest::shareGameNoticeRequest()->JSONLoaderDidLoad(
            engine::format(R"({"status": "ok", "info": %s})", info));
        EXPECT_EQ(wrapper::getIntegerForKey("NOTICE_VERSION"), 12);
        EXPECT_EQ(wrapper::getStringForKey("NOTICE_TEXT"), "Hi");
    }
}

TEST_F(Settings, TheFirstLaunchOptionsAreWrittenOnlyOnce) {
    GamePreference::sharedPreference()->setDefaultSetting();
    GamePreference::sharedPreference()->setmusicVolume(0.3f);
    GamePreference::sharedPreference()->setPlayMusic(false);
    // Drops the shared object, so the next access builds it again from the store.
    GamePreference::end();

    GamePreference& reloaded = *GamePreference::sharedPreference();
    // The second call finds options already written and must not reset the volume to its default.
    // The PlayMusic flag, unlike the volume, reads true again after the reload.
    reloaded.setDefaultSetting();
    EXPECT_EQ(reloaded.getmusicVolume(), 0.3f);
    EXPECT_TRUE(reloaded.getPlayMusic());
    EXPECT_FALSE(reloaded.getcloseLocalPush());
}
