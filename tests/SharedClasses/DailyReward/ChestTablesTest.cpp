/*
 * Tests where the chest reward tables come from and how their rewards are paid. The tests feed
 * documents to the shared `DRDataRequest` through its cache file or a loopback server, then
 * compare the loaded tables with the built-in ones or draw rewards from them. The handler is
 * shared, so a test loads the state it needs before it checks anything.
 */
#include "SharedClasses/DailyReward/DRDataRequest.h"
#include "SharedClasses/DailyReward/DRRewardModel.h"
#include "SharedClasses/Data/TLGameDataManager.h"
#include "engine/files/Files.h"
#include "sdk/CGameDataManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

constexpr char kCache[] = "chestLocal_1_8_0.num";

class ChestTables : public HostFixture {
protected:
    static DRDataRequest& request() { return *DRDataRequest::shareDRDataRequestHandler(); }
    static const std::vector<DRChestRewardData>& tables() { return request().getDRChestData()->getDRChestDataArray(); }

    // An empty document supplies no values, so the tables left are the built-in ones.
    static std::vector<DRChestRewardData> builtIn() {
        DRChest chest;
        chest.wirteToLocal("");
        return chest.getDRChestDataArray();
    }

    /// Launches with a cache whose first copper list is this one.
    static void loadCopperList(const std::string& list) {
        // Version 3 is what the download test measures against: a reply with "3" is ignored and
        // one with "4" is fetched.
        TLGameDataManager::writeCacheFile(kCache, R"({"version": 3, "copperChest": {"randList1": )" + list + "}}");
        request().checkLocallyData();
    }
};

TEST_F(ChestTables, ThePackagedTablesAreCachedOnceAndReplaceADamagedCache) {
    const std::filesystem::path cache = engine::files::writablePath() + "cache/" + kCache;
    request().checkLocallyData();
    EXPECT_EQ(tables(), builtIn());

    // Setting the time back an hour makes a rewrite visible even where file times are coarse.
    const auto longAgo = std::filesystem::last_write_time(cache) - std::chrono::hours(1);
    std::filesystem::last_write_time(cache, longAgo);
    request().checkLocallyData();
    EXPECT_EQ(std::filesystem::last_write_time(cache), longAgo);

    engine::files::write(cache, "not enciphered");
    request().checkLocallyData();
    EXPECT_EQ(tables(), builtIn());
    // Equal tables alone could come from memory; this shows that the file on disk can be
    // deciphered again.
    EXPECT_TRUE(request().readLocallyData());
}

TEST_F(ChestTables, WhatADocumentLacksComesFromTheBuiltInTablesOrIsZero) {
    // The document counts four entries but describes one, whose reward has a number and no type.
    // The type is expected to be `kRewardCannon3` with the document's 5, and the list to grow by
    // one default entry past the built-in ones.
    loadCopperList(R"({"arraycount": 4, "randdata": [{"arraycount": 1, "reward": [{"rewardNum": 5}]}]})");
    std::vector<DRChestRewardData> expected = builtIn();
    expected[0].lists[0][0].rewards = {{kRewardCannon3, 5}};
    expected[0].lists[0].push_back({});
    EXPECT_EQ(tables(), expected);
}

TEST_F(ChestTables, OnlyACompleteReplyWithANewerVersionIsDownloaded) {
    LoopbackServer server;
    server.serve("/tables", {*FennickSDK::CGameDataManager::Encrypt(R"({"goldChest": {}})")});
    const std::string url = R"("url": ")" + server.getAddress() + R"(/tables")";
    loadCopperList("{}");

    // In turn: nothing at all, no version, no address, a status other than "ok", and a version
    // equal to the cached 3.
    for (const std::string& reply : {std::string("{}"), R"({"status": "ok", "info": {)" + url + "}}",
                                     std::string(R"({"status": "ok", "info": {"version": "4"}})"),
                                     R"({"status": "no", "info": {"version": "4", )" + url + "}}",
                                     R"({"status": "ok", "info": {"version": "3", )" + url + "}}"}) {
        request().JSONLoaderDidLoad(reply);
        EXPECT_TRUE(server.getRequests().empty()) << reply;
    }
    request().JSONLoaderDidLoad(R"({"status": "ok", "info": {"version": "4", )" + url + "}}");
    EXPECT_NE(request().readLocallyData().value_or("").find("goldChest"), std::string::npos);
    // The served document has no version of its own, so the 4 comes from the reply.
    EXPECT_EQ(request().getNumVersion(), 4);
}

TEST_F(ChestTables, AnEntrysLastRewardIsPaidOnlyOnce) {
    const struct {
        // Continues the JSON right after `"arraycount": `, so each text starts with the count and
        // may add the reward list.
        const char* rewards;
        rewardNum first;
        rewardNum later;
    } cases[] = {
        {R"(2, "reward": [{"rewardType": 140, "rewardNum": 30}, {"rewardType": 150, "rewardNum": 1}])",
         {kRewardStrengthenShells, 1},
         {kRewardCoins, 30}},
        {R"(1, "reward": [{"rewardType": 900, "rewardNum": 0}])", {kRewardAlreadyGiven, 0}, {kRewardAlreadyGiven, 0}},
        {"0", {kRewardCoins, 0}, {kRewardCoins, 0}},
    };
    for (const auto& [rewards, first, later] : cases) {
        loadCopperList(std::string(R"({"arraycount": 1, "randdata": [{"arraycount": )") + rewards + "}]}");
        DRRewardModel model;
        // Both draws below use this one model, since what has been paid must be remembered between
        // them.
        model.generateRewardModel(1, 0, 0, -1);
        EXPECT_EQ(model.generateReward(1), first) << rewards;
        EXPECT_EQ(model.generateReward(1), later) << rewards;
    }
}

}  // namespace
