/*
 * Follows the game through launch, backgrounding, a lost GL context and shutdown, and checks what
 * is saved on the way. Tests on the Lifecycle fixture send script commands to a game they can also
 * reach directly, and read its state, stored keys and recorded Java calls. Launches and Exits
 * instead start whole runs one after another on a shared profile folder, so that each finds what
 * the last one saved. A bare calls() empties the record, so that the next reading holds only what
 * came after it.
 */
#include <fstream>

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Player/PlayerEntity_Wrapper.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

class Lifecycle : public GameFixture {
protected:
    static int sceneIndex() { return GameCtrlBase::sharedGame()->getCurrSceneIndex(); }

    /// The names of the recorded Java calls that are among `wanted`, in order.
    std::vector<std::string> callsAmong(const std::set<std::string>& wanted) {
        std::vector<std::string> names = callNames();
        // Order and repeats are kept, so the size of the result is a number of calls.
        std::erase_if(names, [&](const std::string& name) { return !wanted.contains(name); });
        return names;
    }
};

TEST_F(Lifecycle, TheLogosLeadToTheMenuWhateverInterruptsThem) {
    // The waits add up to 5.1 before the first check and 5.4 before the second, so the menu must
    // arrive between them, with the trip to the background neither skipping nor restarting the
    // logos. bInShop is set to true so that the launch has something to clear.
    run("set bInShop true; wait 1; background; foreground; wait 4.1");
    EXPECT_EQ(sceneIndex(), kSceneIndexNone);
    run("wait 0.3");
    EXPECT_EQ(sceneIndex(), kSceneIndexMainMenu);
    EXPECT_EQ(run("get IsFirst"), false);
    EXPECT_EQ(run("get bInShop"), false);
    EXPECT_EQ(Audio::shared().getEffectsVolume(), 1);
    EXPECT_EQ(GameSetting::sharedGameSetting()->getBulletShootCount(), 0);

    GameCtrlBase::sharedGame()->newGame(2);
    // 0.05 is short enough to catch the loading screen; the interruption must not lose the stage
    // number passed to newGame().
    run("wait 0.05; background; foreground");
    EXPECT_EQ(sceneIndex(), kSceneIndexLoading);
    run("wait 1");
    EXPECT_EQ(state("stage"), 2);
    EXPECT_EQ(run("get UserPreviousPlayedStage"), 2);
}

TEST(Launches, AreCountedAndKeepTheTimeOfTheFirst) {
    const drive::TempFolder profile;
    const std::string script = "menu; get SessionTime; get firstOpenTime";
    // Declarators are initialised from left to right, so the first launch is over before the
    // second begins. The second is given a clock time of its own, so a firstOpenTime written again
    // would show up as a different value.
    const DriverRun first(profile.getPath(), script), second(profile.getPath(), script, "--time 2026-04-01T09:00:00");
    EXPECT_EQ(first.prints.at(0), 1);
    EXPECT_EQ(second.prints.at(0), 2);
    EXPECT_GT(first.prints.at(1).asDouble(), 0);
    EXPECT_EQ(second.prints.at(1), first.prints.at(1));
}

TEST_F(Lifecycle, GoingBackAndForthLeavesNothingBehind) {
    const auto roundTrip = [this] {
        for (const char* stage : {"stage 1", "stage 2"}) {
            run(std::string(stage) + "; bot 8");
            // Guards against a trip that passes only because nothing was ever created.
            EXPECT_GT(state("fish"), 0);
            GameSceneBase::current()->backToMenu();
            run("wait 1");
        }
        // The loading screen has no life of its own, so what is alive during it can be compared.
        GameCtrlBase::sharedGame()->loadMainScene();
        run("wait 0.1");
        const Json::Value now = state();
        run("wait 1");
        return now;
    };
    // The first trip fills the caches, so it serves as the baseline for the second. Nodes may not
    // grow at all, while textures may grow by a twentieth: 100 bytes may become 105.
    const Json::Value first = roundTrip(), second = roundTrip();
    EXPECT_LE(second["nodes"].asInt(), first["nodes"].asInt());
    EXPECT_LE(second["textureBytes"].asDouble(), first["textureBytes"].asDouble() * 1.05);
}

TEST_F(Lifecycle, TheBackgroundSavesAndSilencesAndTheForegroundPauses) {
    run("stage 1; wait 2");
    PlayerActorBase::sharedActor()->setCoins(100);
    calls();
    run("background");
    EXPECT_FALSE(Audio::shared().isBackgroundMusicPlaying());
    EXPECT_EQ(PlayerEntity_Wrapper::loadFromFile().playerMoney, 100);

    std::vector<std::string> seen;
    for (const Json::Value& call : calls()) {
        const std::string name = call["name"].asString();
        if (name == "pushNotification") seen.push_back(drive::toLine(call["args"]));
        if (name == "dataFlush" || name == "cancelNotification") seen.push_back(name);
        // Matches on the first argument whatever the name of the call, as this event is told apart
        // only by what it carries.
        if (call["args"][0] == "CurSessionOver") seen.push_back("CurSessionOver");
    }
    // Only neighbours that are equal are merged: two flushes in a row count as one, but a flush
    // after the notification would stay and fail the comparison.
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"dataFlush", "cancelNotification", "[false,18900]", "CurSessionOver"}));

    run("foreground; wait 1");
    EXPECT_TRUE(state("paused"));
}

TEST_F(Lifecycle, ThePictureComesBackAfterEveryLostContext) {
    // The menu's water is drawn from GL buffers of its own. It is still calm, so drawing does not move it.
    for (const char* screen : {"menu; wait 0.5", "stage 1; wait 3"}) {
        run(screen);
        // With the animation stopped, both captures show the same moment, so they can be compared
        // pixel by pixel.
        Director::shared().stopAnimation();
        const Image before = Director::shared().captureFrame();
        // A second loss shows that what was rebuilt after the first can be rebuilt again.
        for (int loss = 0; loss < 2; ++loss) {
            calls();
            run("lose-context; wait 0.5");
            EXPECT_EQ(callsAmong({"setIsLoading", "showLoadingAnimation", "hideLoadingAnimation"}),
                      (std::vector<std::string>{"setIsLoading", "showLoadingAnimation", "hideLoadingAnimation"}));
            EXPECT_TRUE(Director::shared().captureFrame().pixels == before.pixels) << screen;
        }
        Director::shared().startAnimation();
    }
}

TEST_F(Lifecycle, NothingHappensAfterTheShutdown) {
    run("menu; wait 1");
    applicationWillTerminate(true);
    // Drops what the first shutdown recorded. From here on neither a second shutdown nor a late
    // focus change may reach Java.
    calls();
    applicationWillTerminate(true);
    Application::current()->applicationWillResignActive();
    Application::current()->applicationDidEnterBackground();
    Application::current()->applicationWillEnterForeground();
    EXPECT_EQ(callNames(), std::vector<std::string>{});
}

TEST(Exits, EveryWayOutKeepsTheCoins) {
    const drive::TempFolder profile;
    int coins = 0;
    // Each round is a launch of its own. The first state shows what the previous exit saved, and
    // the second, taken after the credit of 7, is what this exit has to keep.
    for (const char* exit : {"wait 1; back; answer 1; wait 1", "wait 1; key 4; wait 1", "stage 1; wait 1"}) {
        const DriverRun run(profile.getPath(), std::string("menu; state; coins 7; state; ") + exit);
        EXPECT_EQ(run.exitStatus, 0) << exit;
        // The first round has no earlier count to compare with.
        if (coins > 0) {
            EXPECT_EQ(run.prints.at(0)["coins"], coins);
        }
        coins = run.prints.at(1)["coins"].asInt();
    }
    // The loop checks an exit only in the round after it, so the last one needs this extra launch.
    EXPECT_EQ(DriverRun(profile.getPath(), "menu; state").prints.at(0)["coins"], coins);
}

TEST_F(Lifecycle, OldFilesMoveIntoTheStoreAndAGoodBackupBeatsHalfARecord) {
    const std::string record = format(
        "<?xml version=\"1.0\"?><PlayerEntity><Signnum>%d</Signnum><PlayerMoney>777</PlayerMoney><Name>Ada</Name>"
        "</PlayerEntity>",
        PlayerActorBase::sign("777"));
    const std::pair<const char*, std::string> oldFiles[] = {
        {"UserDefault.xml",
         "<root><TutorialPlayed>true</TutorialPlayed><addStarfish>TRUE</addStarfish>"
         "<LaserNum>3</LaserNum><Unknown>1</Unknown></root>"},
        {"PlayerEntity.xml", record.substr(0, record.find("77<"))},
        {"PlayerEntity.xml.bak", record}};
    for (const auto& [name, text] : oldFiles) {
        // The files have to be in place before the first query of the game below. Each stream is a
        // temporary, so its file is closed at the end of the statement.
        std::ofstream(filesFolder() / name) << text;
    }

    EXPECT_EQ(state("coins"), 777);
    EXPECT_EQ(callsAmong({"dataFlush"}).size(), 2u);
    for (const auto& [name, text] : oldFiles) {
        EXPECT_FALSE(std::filesystem::exists(filesFolder() / name)) << name;
    }
    // "TRUE" in capitals does not count as true, and a key that the store does not know is
    // dropped.
    EXPECT_EQ(run("get addStarfish"), false);
    EXPECT_EQ(run("get LaserNum"), 3);
    EXPECT_TRUE(run("get Unknown").isNull());
    EXPECT_EQ(GameSetting::sharedGameSetting()->getBulletShootCount(), 11);
}

TEST_F(Lifecycle, TwoCreditsInARowBothCount) {
    run("menu");
    const PlayerEntity_Wrapper before = PlayerEntity_Wrapper::loadFromFile();
    run("coins 50; coins 50");
    const PlayerEntity_Wrapper credited = PlayerEntity_Wrapper::loadFromFile();
    EXPECT_EQ(credited.playerMoney, before.playerMoney + 100);
    EXPECT_TRUE(credited.isMoneyGenuine());

    // The total of earned coins is read after a trip to the background, which saves it; it too
    // must have grown by 50 + 50.
    run("background");
    EXPECT_EQ(PlayerEntity_Wrapper::loadFromFile().gainMoneyEx, before.gainMoneyEx + 100);
}

TEST_F(Lifecycle, ACreditOnTheMenuIsStillEarnedInTheNextGame) {
    run("menu");
    const int before = PlayerEntity_Wrapper::loadFromFile().gainMoneyEx;
    run("coins 50; stage 1; background");
    EXPECT_EQ(PlayerEntity_Wrapper::loadFromFile().gainMoneyEx, before + 50);
}

TEST_F(Lifecycle, ALockedStageIsAskedForByItsPageAndAnnounced) {
    run("menu; wait 1");
    GameApplicationBase* application = GameApplicationBase::sharedApplication();
    // Neither of these pages may open a dialog, while page 2 below does ask.
    for (int page : {0, 4}) {
        application->requestNewStage(page);
    }
    run("wait 1");
    EXPECT_EQ(state("dialogs"), 0);

    application->tipforUnlockStage();
    EXPECT_EQ(state("dialogs"), 1);
    run("answer 0; wait 1");
    // Empties the record, so the name searched for can only come from the request that follows.
    calls();
    application->requestNewStage(2);
    run("wait 1");
    EXPECT_NE(drive::toLine(calls()).find("CARIBBEAN"), std::string::npos);
}

}  // namespace
