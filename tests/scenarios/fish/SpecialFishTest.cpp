/*
 * Plays the fish that come by a clock of their own, and checks what they pay and what stays stored
 * between visits. The countdown is kept under stored keys, which the tests set before start() or
 * read back with stored() after leaving. Trout are made directly with createGoldenTrout(), without
 * waiting for the countdown. The counts of living special fish are static, so leaving a stage has
 * to bring them back to zero.
 */
#include "Classes/Fish/SpecialFishActors.h"
#include "Classes/Fish/SpecialFishManage.h"
#include "tests/scenarios/fish/FishFixture.h"

using namespace engine;

namespace {

class SpecialFish : public FishFixture {
protected:
    static SpecialFishManage& clock() { return *SpecialFishManage::shareManage(); }
    int stored(const std::string& key) { return run("get " + key).asInt(); }
};

TEST_F(SpecialFish, ThePerchComesAfterTwoMinutesPaysAGemAndTheNextWaitIsLonger) {
    start();
    ASSERT_TRUE(waitUntil([] { return clock().getState() == SpecialFishManage::State::Counting; }, 2));
    EXPECT_EQ(clock().getClockNum(), 118);
    waitInEmptySea(117);
    // With the name table and the sea emptied, fishes().front() below is the perch.
    FishGroup::shareFishGroup()->setNameDict({});
    clearSea();
    ASSERT_TRUE(waitUntil([] { return JadePerchActor::getFishNum() == 1; }, 3));
    EXPECT_EQ(stored("GemAppearanceNumber"), 1);

    wait(4);
    const int coins = player().getCoins();
    EXPECT_TRUE(fishes().front()->handleCollide(looseNet()));
    wait(6);
    EXPECT_EQ(player().getGemNumber(), 1);
    EXPECT_EQ(player().getCoins(), coins);
    EXPECT_EQ(stored("GemRemainingTime"), 180);
}

TEST_F(SpecialFish, TheCountdownSurvivesTheMenuAndStagesWithoutAClock) {
    run("set GemTheCurrentTime 2; set GemRemainingTime 77; menu; background; foreground");
    start(2);
    wait(3);
    scene().backToMenu();
    run("menu");
    // Stage 2 runs no countdown, so the 77 seconds are untouched. The ten seconds in stage 1 then
    // bring them to about 66.
    EXPECT_EQ(stored("GemRemainingTime"), 77);

    start(1);
    wait(10);
    scene().backToMenu();
    run("menu");
    EXPECT_NEAR(stored("GemRemainingTime"), 66, 2);
}

TEST_F(SpecialFish, TheFirstOfAMonthIsANewDay) {
    options.time = "2026-04-01T12:00:00";
    // The stored day 31 is greater than the new day 1, so the day must be compared for change and
    // not for growth. The 1500 seconds then give way to 120.
    run("set GemTheCurrentTime 31; set GemAppearanceNumber 5; set GemRemainingTime 1500");
    start();
    wait(2);
    EXPECT_EQ(stored("GemRemainingTime"), 120);
    EXPECT_EQ(stored("GemTheCurrentTime"), 1);
}

TEST_F(SpecialFish, TheTroutDartsOffComesBackGrownFromThatSideAndDropsEnergy) {
    startEmpty(3);
    const Point left = visibleRect().left();
    Fish* young = clock().createGoldenTrout(1, &left);
    wait(5);
    EXPECT_FALSE(young->handleCollide(looseNet()));
    ASSERT_TRUE(waitUntil([&] { return !isInSea(young); }, 30));

    ASSERT_EQ(count(kGroupFish), 1);
    Fish* grown = fishes().front();
    // The young trout came from the left and left on the right, so the grown one waits beyond the
    // right edge.
    EXPECT_GT(grown->getPosition().x, visibleRect().maxX());
    wait(5);
    EXPECT_TRUE(grown->handleCollide(looseNet()));
    wait(6);
    EXPECT_GT(player().getNormalGain(), 0);
    EXPECT_EQ(GoldenTroutActor::getFishNum(), 0);
}

TEST_F(SpecialFish, LeavingWithATroutOutOrCoinsInFlightOrInASeasonLeavesNothingBehind) {
    startEmpty(3);
    clock().createGoldenTrout(1);
    land(addFish("RayActor"));
    ASSERT_TRUE(waitUntil([] { return count(kGroupGoldPrize) > 0; }, 3));
    scene().backToMenu();
    EXPECT_EQ(GoldenTroutActor::getFishNum(), 0);

    startEmpty(1);
    player().setManyFish(true);
    wait(8);
    EXPECT_GT(count(kGroupFish), 10);
    scene().backToMenu();

    FishGroup::shareFishGroup()->init();
    start(4);
    wait(3);
    EXPECT_FALSE(player().getManyFish());
    EXPECT_GT(count(kGroupFish), 0);
}

}  // namespace
