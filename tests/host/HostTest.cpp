/*
 * Checks the desktop host that answers the game's bridge calls: its profile, database, dialogs,
 * photos, downloads, locale and aim. The fixture tests call the bridge as the game does, then look
 * at the host's state or read its files through a second connection. The other tests use the
 * host's classes and functions directly and need no game. Where a test closes and reopens
 * something, an inner block sets the moment at which the first object is destroyed.
 */
#include <fstream>
#include <thread>

#include "bridge/Device.h"
#include "bridge/Dialogs.h"
#include "bridge/Java.h"
#include "bridge/Store.h"
#include "host/Aim.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace host;

namespace {

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(Profile, KeepsItsIdAndTypedValuesAndAdmitsOneUser) {
    const drive::TempFolder folder;
    // The values are ones that a careless store would change: "007 鱼" must not come back as the
    // number 7, nor 0.1f as a double that compares unequal.
    const Table values{{"b", true}, {"i", -7}, {"f", 0.1f}, {"s", std::string("007 鱼")}};
    Value id;
    {
        Profile profile;
        ASSERT_TRUE(profile.open(folder.getPath()));
        id = profile.getStore().get(Profile::kDeviceIdKey);
        for (const auto& [key, value] : values) {
            profile.getStore().set(key, value);
        }
        ASSERT_TRUE(profile.getStore().commit());

        // The first profile is still open here, and that is what makes the folder refuse a second
        // user. The block then ends, so the same folder can be opened again below.
        Profile second;
        EXPECT_FALSE(second.open(folder.getPath()));
        EXPECT_NE(second.getError().find("another Tidalune"), std::string::npos);
    }
    Profile profile;
    ASSERT_TRUE(profile.open(folder.getPath()));
    EXPECT_EQ(id.toText().size(), 32u);
    EXPECT_TRUE(profile.getStore().get(Profile::kDeviceIdKey) == id);
    for (const auto& [key, value] : values) {
        EXPECT_TRUE(profile.getStore().get(key) == value) << key;
    }
}

TEST(Profile, RefusesDamagedFilesAndLeavesThemAlone) {
    for (const char* name : {"store.db", "game.db"}) {
        // Over the header, and over the first table.
        for (const int offset : {0, 4096}) {
            const drive::TempFolder folder;
            const std::filesystem::path file = folder.getPath() / name;
            ASSERT_TRUE(Profile().open(folder.getPath()));
            // Opening for both input and output does not truncate, so just 64 bytes change and the
            // rest of the file stays as the profile wrote it.
            std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << std::string(64, 'x');
            const std::string damaged = contentOf(file);
            {
                Profile profile;
                EXPECT_FALSE(profile.open(folder.getPath()));
                EXPECT_NE(profile.getError().find(name), std::string::npos);
            }
            // The profile is destroyed by now, so a write made while closing would be noticed as
            // well.
            EXPECT_TRUE(contentOf(file) == damaged) << name << ' ' << offset;
        }
    }
}

using Host = HostFixture;

TEST_F(Host, CommitsWithinASecondAndKeepsChangesThatCannotBeWritten) {
    const std::filesystem::path file = filesFolder().parent_path() / "store.db";
    // A fresh connection sees what has reached the file, not what the running host still holds in
    // memory.
    const auto readBack = [&] {
        KeyValueStore reader;
        EXPECT_TRUE(reader.open(file));
        return reader.get("coins").toInt();
    };
    wrapper::setIntegerForKey("coins", 1);
    wait(1);
    EXPECT_EQ(readBack(), 1);

    // BEGIN IMMEDIATE takes SQLite's write lock, so the host cannot commit until the rollback.
    // Three seconds of waiting must leave one dialog, not a pile of them, and the 2 must reach the
    // file afterwards without being set again.
    Database rival;
    ASSERT_TRUE(rival.open(file) && rival.run("BEGIN IMMEDIATE"));
    wrapper::setIntegerForKey("coins", 2);
    wait(3);
    EXPECT_EQ(java().getDialogs().count(), 1);
    rival.run("ROLLBACK");
    wait(1);
    EXPECT_EQ(readBack(), 2);
}

TEST_F(Host, ANewDatabaseHasOneTableAndRowsAreTypedByColumn) {
    EXPECT_EQ(java::ask<int>("execSQLToGetCount", "select count(type) from sqlite_master where type='table';"), 1);
    int rows = 0;
    // The SQL types differ from the types asked for on purpose: the number 42 is read as text, the
    // text '9' as an integer, and null as an empty string.
    java::forEachRow("querySQLToGetPlayerEntities",
                     "select 5 ZSIGNNUM, 2 ZTOTALGAMETIME, 42 ZNAME, '9' ZGAMECOUNT, null ZUSERID",
                     [&](const java::Row& row) {
                         ++rows;
                         EXPECT_EQ(row.getLong("ZSIGNNUM"), 5);
                         EXPECT_EQ(row.getFloat("ZTOTALGAMETIME"), 2);
                         EXPECT_EQ(row.getString("ZNAME"), "42");
                         EXPECT_EQ(row.getInt("ZGAMECOUNT"), 9);
                         EXPECT_EQ(row.getString("ZUSERID"), "");
                     });
    // A statement that SQLite rejects yields no rows, so the count stays at 1.
    java::forEachRow("querySQLToGetDRRecords", "not a statement", [&](const java::Row&) { ++rows; });
    EXPECT_EQ(rows, 1);
}

TEST_F(Host, NoticesALeakedReference) {
    EXPECT_EQ(vm().countLeakedReferences(), 0);
    // The call object lives to the end of the test, so what it holds is still counted on the next
    // line.
    java::Call call("dataFlush", "()V");
    EXPECT_GT(vm().countLeakedReferences(), 0);
}

TEST_F(Host, AsksOnceBeforeItExits) {
    // Button 0 comes first because it leaves the game running; after button 1 the host wants to
    // exit. The count of 1 in the second round also shows that answering removed the first dialog.
    for (const int button : {0, 1}) {
        wrapper::queryExitGame();
        wrapper::queryExitGame();
        EXPECT_EQ(java().getDialogs().count(), 1);
        java().getDialogs().answer(button);
        EXPECT_EQ(java().wantsExit(), button == 1);
    }
}

TEST_F(Host, NeverOverwritesAPhoto) {
    const std::filesystem::path picture = filesFolder() / "shot.jpg";
    // Both rounds save from the same source path, so a second photo must get the next free number
    // instead of replacing the first.
    for (const char* content : {"first", "second"}) {
        std::ofstream(picture) << content;
        wrapper::saveToPhoto(picture.string());
    }
    EXPECT_EQ(contentOf(java().getProfile().getPhotoFolder() / "Tidalune-1.jpg"), "first");
    EXPECT_EQ(contentOf(java().getProfile().getPhotoFolder() / "Tidalune-2.jpg"), "second");
}

TEST(Fetcher, AnswersFailuresWithEmptyTextAndLeavesASilentServerAtOnce) {
    LoopbackServer server;
    server.serve("/good", {"text"});
    server.serve("/bad", {"error page", 500});
    server.serve("/silent", {.hangs = true});

    const auto start = std::chrono::steady_clock::now();
    std::map<std::string, std::string> answers;
    {
        Fetcher fetcher;
        // This request is still waiting when the block destroys the fetcher. Its callback must not
        // run, and the destructor must not wait for the server, which the time limit at the end
        // checks.
        fetcher.fetch(server.getAddress() + "/silent", [](const std::string&) { ADD_FAILURE(); });
        for (const std::string& url :
             {server.getAddress() + "/good", server.getAddress() + "/bad", std::string("file:///etc/passwd")}) {
            // The address is captured by copy because the callback runs after the loop variable is
            // gone. The key is the part from the last slash, so the file address is stored as
            // "/passwd".
            fetcher.fetch(url, [&, url](const std::string& text) { answers[url.substr(url.rfind('/'))] = text; });
        }
        // The map is read here without a lock, which relies on the callbacks running inside
        // deliver(), on this thread.
        for (; answers.size() < 3; fetcher.deliver()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    EXPECT_EQ(answers, (decltype(answers){{"/good", "text"}, {"/bad", ""}, {"/passwd", ""}}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(Language, FollowsTheLocale) {
    EXPECT_EQ(languageOfLocale("de_DE.UTF-8"), Language::English);
    EXPECT_EQ(languageOfLocale("zh_CN.UTF-8"), Language::SimplifiedChinese);
    EXPECT_EQ(languageOfLocale("zh_HK"), Language::TraditionalChinese);
}

// The game measures its angle about a point kHeight below the cannon and puts the target kRadius
// away from that point. For (500, 80) the line from the cannon rises at 9.1 degrees, but the angle
// about the lower point must be about 14.4 degrees for the target to lie on that line. For (0,
// 300) both are 90.
TEST(Aim, PutsTheGamesTargetOnTheLineFromTheCannon) {
    constexpr float kHeight = 60;
    constexpr float kRadius = 640;
    for (const auto& [dx, dy] : {std::pair{0.0f, 300.0f}, {500.0f, 80.0f}, {-200.0f, 400.0f}}) {
        const float radians = (aimThrough(dx, dy, kHeight, kRadius) * kDegreesPerAimUnit + 90) * M_PI / 180;
        EXPECT_NEAR(std::atan2(kRadius * std::sin(radians) - kHeight, kRadius * std::cos(radians)), std::atan2(dy, dx),
                    1e-4);
    }
}

}  // namespace
