/*
 * Checks how missions are parsed, drawn and completed, which day counts as the mission day, and
 * when a downloaded list may replace the cached one. Lists are built as JSON text, parsed by
 * TLMissionDataManager and handed to the pools, from which play draws and completes. Time and list
 * replies go straight to the callbacks, and only the list itself comes from a local server.
 */
#include "SharedClasses/Data/TLGameDataManager.h"
#include "SharedClasses/MisssionSystem/CCNetTime.h"
#include "SharedClasses/MisssionSystem/MSDataManager.h"
#include "SharedClasses/MisssionSystem/MSMissionExtractingManager.h"
#include "SharedClasses/MisssionSystem/TLMissionDataManager.h"
#include "SharedClasses/MisssionSystem/TLMissionDataRequest.h"
#include "engine/Engine.h"
#include "sdk/CEncryptionManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackServer.h"

using FennickSDK::CEncryptionManager;

namespace {

/// The clock stands on a Monday.
class MissionList : public HostFixture {
protected:
    static MSMissionExtractingManager& pools() { return *MSMissionExtractingManager::getInstance(); }

    // The defaults make a sound entry that can be drawn on the fixture's Monday, so a test names
    // only what it wants to differ. The odds hold one number for each weekday, Monday first.
    static std::string entry(int id, const char* condition = "n", const char* odds = "[5,0,0,0,0,0,0]",
                             const char* goal = "fish") {
        return engine::format(R"({"id":"%d","condition":"%s","condition_detial":"5","extract_odds":%s,
            "com_condition":["%s"],"com_condition_target":["0"],"com_condition_count":[1]})",
                              id, condition, odds, goal);
    }

    static std::size_t load(const std::vector<std::string>& entries) {
        std::string list;
        for (const std::string& each : entries) {
            list += (list.empty() ? "" : ",") + each;
        }
        const auto missions = TLMissionDataManager::parseMissions("{\"root\":[" + list + "]}");
        pools().init(missions);
        return missions.size();
    }

    /// The id of a normal mission that is drawn and completed; 0 for none.
    static int play(int level) {
        // Completing the mission matters, since it keeps it out of the draw until the round is
        // over.
        MissionModel* mission = pools().getExtractedMission(level, MISSION_TYPE::Normal);
        if (mission) pools().completMission(mission);
        return mission ? mission->getID() : 0;
    }
};

TEST_F(MissionList, DamagedEntriesAreSkippedAndNothingToDrawIsNoMission) {
    EXPECT_EQ(play(1), 0);
    EXPECT_TRUE(TLMissionDataManager::parseMissions("garbage").empty());
    // Only 71003 and 71004 are accepted. The others fail by an id outside the range, by three odds
    // instead of seven, by an unknown goal or by being no object. Of the two, 71003 has no chance
    // on a Monday and 71004 needs level 5, so level 4 gets nothing.
    EXPECT_EQ(
        load({entry(70999), entry(73000), entry(71001, "n", "[1,1,1]"), entry(71002, "n", "[1,1,1,1,1,1,1]", "gem"),
              "7", entry(71003, "n", "[0,9,9,9,9,9,9]"), entry(71004, "level")}),
        2u);
    EXPECT_EQ(play(4), 0);
    EXPECT_EQ(play(5), 71004);
}

TEST_F(MissionList, EachMissionComesOnceBeforeAnyComesAgain) {
    load({entry(71001), entry(71002, "n,level"), entry(71003, "level"), entry(72001)});
    // The draw is random, so one lucky round would prove little. The braces evaluate the three
    // calls from left to right, which puts the change from level 5 to 6 after the first mission.
    for (int round = 0; round < 20; ++round) {
        // A change of level in the middle of a round brings no completed mission back.
        EXPECT_EQ((std::set{play(5), play(6), play(6)}), (std::set{71001, 71002, 71003}));
    }
    // At level 1 only 71001 is open, so it forms a round by itself and returns at once.
    EXPECT_EQ(play(1), 71001);
    EXPECT_EQ(play(1), 71001);

    MissionModel* special = pools().getExtractedMission(1, MISSION_TYPE::Special);
    ASSERT_TRUE(special && special->getIsOnGoing());
    // A special mission under way is handed out again instead of a new one being drawn.
    EXPECT_EQ(pools().getExtractedMission(1, MISSION_TYPE::Special), special);
}

TEST_F(MissionList, TheMissionDayFollowsOnlyAGoodTimeReply) {
    // Wraps the seconds as the callback expects them: Base64 first, then confused in place.
    const auto reply = [](const char* status, const std::string& seconds) {
        std::string time = CEncryptionManager::Base64Encode(seconds);
        CEncryptionManager::ConfuseString(time);
        return engine::format(R"({"status":"%s","time":"%s"})", status, time.c_str());
    };
    const std::string halfPastOne = std::to_string(*drive::parseLocalTime("2026-05-10T01:30:00"));
    CCNetTime& netTime = *CCNetTime::sharedNetTime();
    // Wrong status, a text that is no number, an empty text, no time at all, and broken JSON.
    // After each of them the date must still come from the device's own clock.
    for (const std::string& bad : {reply("no", halfPastOne), reply("ok", "12x"), reply("ok", ""),
                                   std::string(R"({"status":"ok"})"), std::string("[")}) {
        netTime.httpSuccessCallback("NetTime", "", bad, false);
        EXPECT_EQ(MSDataManager::getMissionDate(), 20260302) << bad;
    }
    netTime.httpSuccessCallback("NetTime", "", reply("ok", halfPastOne), false);
    // Half past one at night still belongs to the day before, so 10 May counts as 9 May.
    EXPECT_EQ(MSDataManager::getMissionDate(), 20260509);
    // Dropping the network time brings the device's date back.
    CCNetTime::purgeNetTime();
    EXPECT_EQ(MSDataManager::getMissionDate(), 20260302);
}

TEST_F(MissionList, ANewListIsCachedOnlyAfterAGoodReplyAndDownload) {
    LoopbackServer server;
    server.serve("/empty", {""});
    server.serve("/list", {*CEncryptionManager::encipherText("{\"root\":[]}")});
    const auto reply = [&](const char* path) {
        return R"({"status":"ok","info":{"url":")" + server.getAddress() + path + "\"}}";
    };
    TLMissionDataRequest& request = *TLMissionDataRequest::shareTLMissionDataRequest();
    // The reply can be good and the download still useless: /empty delivers nothing and /gone is
    // not served. The sound list must come last, because the cache has to be still empty for these
    // cases.
    for (const std::string& bad : {reply("/empty"), reply("/gone"), std::string(R"({"status":"ok"})"), std::string()}) {
        request.JSONLoaderDidLoad(bad);
        EXPECT_FALSE(TLGameDataManager::readCacheFile("mission.num")) << bad;
    }
    request.JSONLoaderDidLoad(reply("/list"));
    // The list was served enciphered, and readCacheFile returns its plain text.
    EXPECT_EQ(TLGameDataManager::readCacheFile("mission.num"), "{\"root\":[]}");
}

}  // namespace
