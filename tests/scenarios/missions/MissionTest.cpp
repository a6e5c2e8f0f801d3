/*
 * Plays daily, boss and track missions inside a running game and checks what the player and the
 * mission layer show afterwards. A typical scenario narrows the mission list to one entry with
 * only(), brings that mission up through offerNow() or acceptSpecial(), then catches fish or lets
 * time run. The list, the counters and the controller are shared objects reached through static
 * calls, so a mission must be in the list before it is offered.
 */
#include <thread>

#include "Classes/Fish/BossFishActor.h"
#include "Classes/Hud/ChestGameLayer.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/MisssionSystem/MSBossSessionController.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/MisssionSystem/MSCountDowns.h"
#include "SharedClasses/MisssionSystem/MSDataManager.h"
#include "SharedClasses/MisssionSystem/MSMissionDialogs.h"
#include "SharedClasses/MisssionSystem/MSMissionExtractingManager.h"
#include "SharedClasses/MisssionSystem/MSMissionLayer.h"
#include "sdk/CEncryptionManager.h"
#include "sdk/Settings.h"
#include "tests/scenarios/fish/FishFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;

namespace {

class Missions : public FishFixture {
protected:
    static MSController& missions() { return *MSController::sharedMissionController(); }
    // Usable only inside a stage, since getMissionLayer() returns null once the stage is left.
    static MSMissionLayer& layer() { return *missions().getMissionLayer(); }
    static MissionModel* running() { return missions().getCurrentMission(); }
    static int doneToday() { return MSDataManager::getMissionCount(kNormalMission); }

    template <class T>
    static int shown() {
        return static_cast<int>(std::ranges::count_if(
            layer().getChildren(), [](const Ref<Node>& child) { return dynamic_cast<T*>(child.get()) != nullptr; }));
    }

    /// Makes one mission of the shipped list the only one.
    static MissionModel& only(int id) {
        // The Ref keeps the mission alive while init() replaces the list it came from. Since one
        // mission is left afterwards, a scenario that needs a second one takes its Ref before
        // calling this.
        const Ref<MissionModel> mission = MSMissionExtractingManager::getInstance()->getMissionByID(id);
        mission->ConditionDetial = 0;
        MSMissionExtractingManager::getInstance()->init({mission});
        return *mission;
    }

    void offerNow() {
        missions().setCountDown(0);
        ASSERT_TRUE(waitUntil(running, 3));
    }

    static void catchMany(const char* name, int count, int netLevel = 1) {
        for (int i = 0; i < count; ++i) {
            land(addFish(name), netLevel);
        }
    }

    void pressOk() { run("wait 0.5; press 1; wait 0.5"); }

    // The current time is set before the layer is asked for, because a special mission without it
    // is dropped after about twenty seconds instead of being accepted.
    void acceptSpecial(int id) {
        only(id);
        missions().setCountDown(-1);
        MSDataManager::setCurrentTime(wallTime());
        missions().acceptSpecialMissionLayer();
        pressOk();
    }

    /// Drops a net on the boss whenever it is in view.
    static void hitBoss() {
        for (const auto& fish : fishes()) {
            if (fish->getFishActorType() != kFishActorTypeBoss || !visibleRect().contains(fish->getPosition()))
                continue;
            scene().addActor(CreateGameObject::FishNet(fish->getPosition(), 7, kShellOrdinary, kSeatSingle));
        }
    }
};

TEST_F(Missions, ThreeADayAreOfferedCountedAndRewarded) {
    startEmpty();
    only(71005);
    // The first offer falls between 56 and 63 seconds after the start; later ones get up to 130
    // seconds after the previous reward.
    wait(56);
    EXPECT_EQ(running(), nullptr);
    for (int done = 1; done <= 3; ++done) {
        ASSERT_TRUE(waitUntil(running, done == 1 ? 7 : 130));
        // Five CroakerActors and one SmallFishActor give 05/06, so the other kind does not count,
        // and the sixth CroakerActor completes the mission.
        catchMany("CroakerActor", 5);
        catchMany("SmallFishActor", 1);
        wait(3);
        EXPECT_EQ(layer().getMSTaskCountDown()->getRequirementLabel()->getString(), "05/06");

        const int coins = player().getCoins();
        calls();
        catchMany("CroakerActor", 1);
        EXPECT_EQ(player().getCoins(), coins + 80);
        EXPECT_EQ(doneToday(), done);
        EXPECT_NE(layer().getChildByTag(MSMissionLayer::kResultBoxTag), nullptr);
        const std::string heard = drive::toLine(calls());
        EXPECT_NE(heard.find(format("NTask%d Done", done)), std::string::npos);
        EXPECT_NE(heard.find(format(R"([%d,20260302,1],"name":"setMissionCount")", done)), std::string::npos);
    }
    // 140 seconds is longer than the loop ever waits, so it is the limit of three that holds the
    // fourth mission back. Skipping 86400 seconds, one day, lifts it.
    EXPECT_FALSE(waitUntil(running, 140));
    run("skip 86400");
    EXPECT_TRUE(waitUntil(running, 4));
}

TEST_F(Missions, TheClockStandsInAPauseAndATimeOutCountsNothing) {
    startEmpty();
    only(71001).timeLimit = 5;
    offerNow();
    scene().setIsPause(true);
    wait(20);
    scene().setIsPause(false);
    EXPECT_EQ(layer().getMSTaskCountDown()->getSecondsLeft(), 5);
    wait(6.5);
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(doneToday(), 0);
    EXPECT_FALSE(waitUntil(running, 119));
    EXPECT_TRUE(waitUntil(running, 5));
}

TEST_F(Missions, CoinTargetsNameAWeaponAStageOrNothing) {
    startEmpty();
    MissionModel& mission = only(71011);
    offerNow();
    // Each slot reports a different power of two, so a sum tells exactly which slots were counted.
    // Target 31001 gives 15 = 1 + 2 + 4 + 8, which leaves out slots 10 and 0; 21003 gives the 1 of
    // slot 3, while 21000 and 21010 give 0 although slots 0 and 10 reported 32 and 16.
    const std::pair<int, int> reports[] = {{3, 1}, {4, 2}, {kWeaponRay, 4}, {kWeaponStorm, 8}, {10, 16}, {0, 32}};
    for (const auto& [slot, coins] : reports) {
        missions().setWeaponCoins(slot, coins);
    }
    const std::pair<int, int> sums[] = {{0, 15},    {21003, 1},  {21000, 0}, {21010, 0}, {22001, 4},
                                        {22002, 8}, {31001, 15}, {31002, 0}, {55001, 0}, {41001, 0}};
    for (const auto& [target, sum] : sums) {
        mission.goals.front().target = target;
        missions().setCannonAndFishCount(10, 108, 1);
        EXPECT_EQ(missions().getProgress(), sum) << target;
    }
}

TEST_F(Missions, TheyStopAtTwoAndStartAgainOnceAtHalfPast) {
    options.time = "2026-03-03T01:59:00";
    startEmpty();
    offerNow();
    // The clock starts at 01:59, so skipping 60 seconds crosses two o'clock with a mission
    // running. That mission is lost, and the normal count jumps to the daily limit of 3.
    run("skip 60; wait 1");
    EXPECT_EQ(running(), nullptr);
    EXPECT_NE(layer().getChildByTag(MSMissionLayer::kLostTitleTag), nullptr);
    EXPECT_EQ(doneToday(), 3);
    EXPECT_EQ(MSDataManager::getMissionCount(kSpecialMission), 1);

    layer().callBackNextNormalMission();
    run("wait 100; skip 1800; wait 3");
    EXPECT_EQ(doneToday(), 0);
    const MSTaskCountDown* box = layer().getMSTaskCountDown();
    const int seconds = box->getSecondsLeft();
    wait(30);
    ASSERT_EQ(shown<MSTaskCountDown>(), 1);
    // A second timer would show up as another box or as a count that falls faster than one a
    // second.
    EXPECT_NEAR(layer().getMSTaskCountDown()->getSecondsLeft(), seconds - 30, 1);
}

TEST_F(Missions, EveryGiftArrivesAndHasAnIcon) {
    startEmpty();
    // The amount given is 7 in each row, and the second number is what the stock must grow by;
    // code 41004 adds a single gem even so.
    const std::tuple<int, int, int (PlayerActorBase::*)() const> gifts[] = {
        {41001, 7, &PlayerActorBase::getCoins},
        {41002, 7, &PlayerActorBase::getTotalGain},
        {41003, 7, &PlayerActorBase::getNormalGain},
        {41004, 1, &PlayerActorBase::getGemNumber},
        {42001, 7, &PlayerActorBase::getStrengThenNumber},
        {42002, 7, &PlayerActorBase::getToxicFogNumber},
        {42003, 7, &PlayerActorBase::getFirecrackerNumber},
        {43001, 7, &PlayerActorBase::getLaserNum}};
    for (const auto& [code, gain, stock] : gifts) {
        const int before = (player().*stock)();
        missions().addGift(code, 7, kNormalMission);
        wait(4);
        EXPECT_EQ((player().*stock)(), before + gain) << code;
    }
    for (const int code : {41001, 41002, 41004, 42001, 42002, 42003, 43001, 44001, 44007, 45001, 45002, 45003}) {
        EXPECT_GT(missions().getMissionBonus(code)->getContentSize().width, 0) << code;
    }

    const DRFreeWeaponController& free = *DRFreeWeaponController::shareDRFreeWeaponController();
    // The same gift is given twice: slot 5 has no free weapon while the starting cannon is in use,
    // and has one once the weapon level is the ray.
    missions().addGift(44005, 9, kNormalMission);
    EXPECT_EQ(free.getRemainFreeCannonCount(), 9);
    EXPECT_FALSE(free.beHaveFreeWeapon(5));
    player().setCurWeaponLevel(kWeaponRay);
    missions().addGift(44005, 9, kNormalMission);
    EXPECT_TRUE(free.beHaveFreeWeapon(5));

    // The chest gift comes last because it leaves the scene paused.
    missions().addGift(45001, 1, kNormalMission);
    EXPECT_TRUE(scene().getIsPause());
    EXPECT_EQ(count(kGroupMaxChest), 5);
}

TEST_F(Missions, LeavingTheStageDropsTheMissionAndTheLayer) {
    start();
    offerNow();
    // The callback, the jump of a day and the return from the background all come after the scene
    // is gone, so none of them may rely on the mission layer.
    scene().backToMenu();
    missions().callBackTouchDispatcher(false);
    run("menu; skip 86400; background; foreground");
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(missions().getMissionLayer(), nullptr);
    start();
    EXPECT_EQ(shown<MSTaskCountDown>(), 0);
}

TEST_F(Missions, TheChestGiftIsPlayedWithTheRemoteAlone) {
    startEmpty();
    only(71001).rewards = {{45001, 1}};
    offerNow();
    missions().getGift(kNormalMission);
    // Finds the way to the target from the hand's pointing spot, which is its top left corner
    // moved by (15, -15). With the corner at (100, 200) the spot is (115, 185), and a target at
    // (315, 285) gives the way (200, 100).
    const auto pressOkAt = [&](Point place) {
        constexpr int kHandTag = 1100;
        const Point way = place - (root().getChildByTag(kHandTag)->getBoundingBox().leftTop() + Point{15, -15});
        run(format("pad 332 %f %f; key 66", way.x, way.y));
    };
    constexpr int kGoMenuTag = 14;
    ChestGameLayer& chests = *scene().getChestGameLayer();
    wait(2);
    pressOkAt(chests.getChildByTag(kGoMenuTag)->getChildren().front()->convertToWorldSpace({20, 20}));
    ASSERT_TRUE(waitUntil([&] { return chests.getChestGameState() == ChestGameState::Picking; }, 8));
    pressOkAt(scene().getActors<BaseActorBase>(kGroupMaxChest).front()->getPosition());
    EXPECT_TRUE(waitUntil([] { return !scene().getIsPause() && count(kGroupMaxChest) == 0; }, 10));
}

TEST_F(Missions, TheNoNetworkBoxClosesOnItsButton) {
    startEmpty();
    layer().promptNotConnectNetwork();
    pressOk();
    EXPECT_EQ(layer().getChildrenCount(), 0);
}

TEST_F(Missions, WithoutTheTimeTheSpecialMissionIsDroppedAfterTwentySeconds) {
    startEmpty();
    missions().acceptSpecialMissionLayer();
    wait(19);
    EXPECT_NE(running(), nullptr);
    wait(2);
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(shown<MSAcceptMissionLayer>(), 0);
}

TEST_F(Missions, TheBossIsAcceptedByNetworkTimeBeatenAndItsRewardCollectedOnce) {
    startEmpty();
    LoopbackServer server;
    // Base64 comes first and ConfuseString() then changes the result in place; the game has to
    // undo both to read the time.
    std::string time = FennickSDK::CEncryptionManager::Base64Encode(std::to_string(wallTime()));
    FennickSDK::CEncryptionManager::ConfuseString(time);
    server.serve("/showtime.php", {R"({"status":"ok","time":")" + time + "\"}"});
    settings::timeServiceAddress = server.getAddress();
    only(72007);
    missions().setCountDown(-1);
    missions().acceptSpecialMissionLayer();
    // The answer comes through a socket in real time, so this sleeps instead of advancing the
    // game: at most 500 times 10 ms, or five seconds.
    for (int tries = 0; tries < 500 && !MSDataManager::getCurrentTime(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(waitUntil([] { return shown<MSAcceptMissionLayer>() == 1; }, 21));
    pressOk();
    ASSERT_TRUE(scene().getIsBossBattle());
    EXPECT_EQ(MSBossSessionController::getBossHP(), 560);

    player().setCurWeaponLevel(7);
    // Gives up after 400 rounds of 0.15 seconds, one minute of play, so a boss that stays out of
    // view cannot hang the test.
    const auto wearDownTo = [&](int hp) {
        for (int tries = 0; tries < 400 && MSBossSessionController::getBossHP() > hp; ++tries) {
            hitBoss();
            wait(0.15);
        }
    };
    wearDownTo(210);
    EXPECT_TRUE(waitUntil([] { return !scene().getCanShoot(); }, 40)) << "a boss left in peace stuns the cannon";
    EXPECT_TRUE(waitUntil([] { return scene().getCanShoot(); }, 30));
    wearDownTo(0);
    EXPECT_EQ(MSBossSessionController::getBossBattleResult(), MSBossSessionController::Result::Won);
    EXPECT_NE(layer().getChildByTag(MSMissionLayer::kWinTitleTag), nullptr);
    EXPECT_EQ(layer().getChildByTag(MSMissionLayer::kLostTitleTag), nullptr);

    wait(6);
    const int coins = player().getCoins();
    scene().showNotice();
    // The second press comes 0.05 seconds after the first. Gains of 1000 coins and one gem show
    // that the reward was still paid only once.
    run("wait 0.5; press 1; wait 0.05; press 1; wait 5");
    EXPECT_EQ(player().getCoins(), coins + 1000);
    EXPECT_EQ(player().getGemNumber(), 1);
    EXPECT_FALSE(missions().canGetSpecialMissionBonus());
}

TEST_F(Missions, ALostBossFightRefundsHalfAndTheLargeFishReturn) {
    startEmpty();
    acceptSpecial(72007);
    // An odd amount shows the rounding: half of 1001 is 500.5, and 500 coins come back.
    MSBossSessionController::setBossBattleTotalConsume(1001);
    const int coins = player().getCoins();
    ASSERT_TRUE(waitUntil([] { return !scene().getIsBossBattle(); }, 135));
    EXPECT_NE(layer().getChildByTag(MSMissionLayer::kLostTitleTag), nullptr);
    wait(5);
    EXPECT_EQ(player().getCoins(), coins + 500);
    EXPECT_FALSE(player().getManyFish());
    for (const char* name : {"SharkActor", "RayActor", "LanternActor"}) {
        EXPECT_TRUE(addFish(name)->getSprite()->isRunning()) << name;
    }
}

TEST_F(Missions, ATrackMissionEndsWithItsFishAndIsLostUnlessReached) {
    startEmpty();
    // Taken before acceptSpecial(), whose only() call shrinks the list to 72008. The Ref keeps
    // this mission usable until init() puts it back.
    const Ref<MissionModel> whirl = MSMissionExtractingManager::getInstance()->getMissionByID(72009);
    acceptSpecial(72008);
    EXPECT_EQ(scene().getCurTrackIndex(), 55001);
    ASSERT_TRUE(waitUntil([] { return scene().getCurTrackIndex() == 0; }, 60));
    EXPECT_EQ(running(), nullptr);
    EXPECT_FALSE(MSDataManager::isSpecialMissionReached());

    MSMissionExtractingManager::getInstance()->init({whirl});
    acceptSpecial(72009);
    EXPECT_FALSE(player().isNewPath());
    // Three LanternActors reach the goal, but the track still runs to its end; isNewPath() is
    // false during the track and true after it.
    catchMany("LanternActor", 3);
    ASSERT_TRUE(waitUntil([] { return scene().getCurTrackIndex() == 0; }, 60));
    EXPECT_TRUE(player().isNewPath());
    EXPECT_TRUE(missions().canGetSpecialMissionBonus());
}

TEST_F(Missions, WithAnEmptyListThePlayGoesOnWithoutThem) {
    start();
    MSMissionExtractingManager::getInstance()->init({});
    run("bot 70");
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(layer().getChildrenCount(), 0);
}

TEST_F(Missions, LeavingACircleTrackKeepsItsRewardsAndRestoresTheSeasons) {
    startEmpty();
    MSMissionExtractingManager& pools = *MSMissionExtractingManager::getInstance();
    const std::vector<Ref<MissionModel>> list{pools.getMissionByID(72001), pools.getMissionByID(72009)};
    acceptSpecial(72009);
    catchMany("LanternActor", 3);
    ASSERT_FALSE(player().isNewPath());
    scene().backToMenu();
    run("menu");
    EXPECT_TRUE(player().isNewPath());

    // As after a restart, on a day when a new draw would give the other mission.
    list.back()->extractOdds = {};
    pools.init(list);
    start();
    ASSERT_TRUE(missions().canGetSpecialMissionBonus());
    // Comparing pointers shows that the pending mission was found again in the reloaded list and
    // not drawn anew.
    EXPECT_EQ(running(), list.back().get());
}

}  // namespace
