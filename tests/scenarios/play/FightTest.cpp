/*
 * Plays the two-seat fight and checks that each side has its own coins, weapon, ray and touches,
 * and that a round starts clean. Each test opens the scene with the fight command and waits out
 * the count-down, at whose start the scene is paused. expectFreshRound() is the common yardstick
 * after entry, replay and restart.
 */
#include "Classes/Play/FightScene.h"
#include "Classes/Play/ScoreBarLayerFight.h"
#include "Classes/Weapons/WeaponManagerFight.h"
#include "bridge/KestovaController.h"
#include "tests/scenarios/play/PlayFixture.h"

using namespace engine;

class FightTest : public PlayFixture {
protected:
    static FightScene& fight() { return static_cast<FightScene&>(scene()); }
    static PlayerActorBase& left() { return *PlayerActorBase::sharedActorTL(); }
    static PlayerActorBase& right() { return *PlayerActorBase::sharedActorTR(); }
    static std::string clock() { return fight().getScoreBarOf(kSeatLeft)->getDownTimeLabel()->getString(); }

    void expectFreshRound() {
        EXPECT_TRUE(fight().getIsPause());
        EXPECT_EQ(clock(), "200");
        // Hidden weapons are counted too, so a ray or an old cannon left over from the last round
        // would raise the number above one for each seat.
        EXPECT_EQ(countWeapons(), 2);
        for (ActorType seat : {kSeatLeft, kSeatRight}) {
            EXPECT_EQ(PlayerActorBase::forSeat(seat)->getCoins(), 500);
            EXPECT_EQ(PlayerActorBase::forSeat(seat)->getActorType(), seat);
            EXPECT_EQ(PlayerActorBase::forSeat(seat)->getCurWeaponLevel(), 1);
            EXPECT_EQ(fight().getScoreBarOf(seat)->getScoresLabel()->getString(), "0000");
        }
    }
};

TEST_F(FightTest, AfterTheCountDownEachSideFiresAtItsOwnTouch) {
    run("fight; wait 0.1");
    const int singleCoins = player().getCoins();
    expectFreshRound();
    run("wait 3.5; tap 300 200; wait 1.5");
    EXPECT_EQ(fight().getShotsFired(), 0);

    // Two touches on the left make one shot, and the one at x = 640 belongs to neither side, so
    // left pays 1 and right stays at 500.
    run("tap 300 200; tap 300 500; tap 640 300; wait 0.05");
    EXPECT_EQ(left().getCoins(), 499);
    EXPECT_EQ(right().getCoins(), 500);
    run("tap 900 200; pad 335; pad 336; key 97; key 99; wait 0.05");
    EXPECT_EQ(right().getCoins(), 499);
    EXPECT_EQ(fight().getShotsFired(), 2) << "the remote has no seat here";
    EXPECT_EQ(player().getCoins(), singleCoins);
}

TEST_F(FightTest, TheLastTouchOfASideWinsAndTheZeroPointCountsAsNone) {
    run("fight; wait 3.6; tap 300 200; wait 1.5");
    // Left's last point is {0,0}, which means no touch and cancels {300,200}; right fires once for
    // its two points. In the second call the zero comes first, so {300,200} stands and left fires.
    fight().controlNewPositions(nullptr, {"{300,200}", "{0,0}", "{900,200}", "{1000,300}"});
    wait(0.05);
    EXPECT_EQ(left().getCoins(), 500);
    EXPECT_EQ(right().getCoins(), 499);
    fight().controlNewPositions(nullptr, {"{0,0}", "{300,200}"});
    wait(0.05);
    EXPECT_EQ(left().getCoins(), 499);
}

TEST_F(FightTest, EachSeatGetsItsRayEvenInTheMiddleOfAChangeOfLevel) {
    run("fight; wait 5");
    // The change to level 3 has only just begun when the gain of 600 calls up the ray. Level 3
    // must be there once the ray is over.
    fight().getCannonActorTL()->performCannonSwitch(3);
    left().setNormalGain(600);
    right().setNormalGain(600);
    wait(3);
    for (int rainbowTag : {456, 457}) {
        EXPECT_TRUE(visibleRect().contains(fight().getMiddleLayer()->getChildByTag(rainbowTag)->getPosition()));
    }
    run("tap 500 300; tap 800 300; wait 0.1");
    EXPECT_EQ(played("bgm_laser.ogg"), 2);

    wait(6.5);
    EXPECT_EQ(fight().getCannonActorTL()->getCurrentWeaponLevel(), 3);
    EXPECT_TRUE(fight().getCannonActorTL()->getCurrentWeapon()->isRunning());
    EXPECT_EQ(right().getCurWeaponLevel(), 1);
    EXPECT_EQ(countWeapons(), 2);
    EXPECT_EQ(left().getNormalGain(), 0);
}

TEST_F(FightTest, ARoundLostOnCoinsStopsTheClockAndCanBePlayedAgain) {
    run("fight; wait 4.1");
    ASSERT_TRUE(waitUntil([] { return clock() == "020"; }, 200));
    EXPECT_EQ(played("music_end_01.ogg"), 1);
    fight().addPointR(12);
    left().setCoins(0);
    // About 15 seconds would be left by now, so 000 shows that the loss itself ended the clock,
    // without playing the closing music again.
    wait(5.2);
    EXPECT_TRUE(fight().getGameover());
    EXPECT_EQ(clock(), "000");
    EXPECT_EQ(played("music_end_01.ogg"), 1);

    run("press 1; wait 0.1");
    EXPECT_FALSE(fight().getGameover());
    expectFreshRound();
}

TEST_F(FightTest, ThePauseMenuRestartsMidRayAndLeaves) {
    run("fight; wait 5");
    left().setNormalGain(600);
    // The gain of 600 brings the ray, so the restart comes in the middle of it and has to clear it
    // away.
    run("wait 0.5; key 4; wait 0.5");
    EXPECT_EQ(state("status"), kStatusPlay);
    run("press 2; wait 0.1");
    expectFreshRound();

    run("wait 5; key 4; wait 0.5; press 5; wait 0.5");
    EXPECT_EQ(GameSceneBase::shareGameSceneBase(), nullptr);
    EXPECT_EQ(state("status"), kStatusStartMenu);
}
