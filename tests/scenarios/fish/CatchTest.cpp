/*
 * Tries nets and other strikes on chosen fish and checks the odds, the catch and the payment. Each
 * test begins with startEmpty, so that no school disturbs the counts. Many then add a single fish
 * and hand a loose net straight to it, which leaves out aiming and flight. Luck is removed where
 * it would blur a result: hit points of -1 make a catch certain, and a shoot count of 11 puts the
 * sure first tries behind.
 */
#include "Classes/Data/GameSetting.h"
#include "Classes/Fish/Starfish.h"
#include "tests/scenarios/fish/FishFixture.h"

using namespace engine;

namespace {

using Catch = FishFixture;

TEST_F(Catch, SevenOfANewPlayersFirstElevenTriesAreSure) {
    startEmpty();
    Fish* fish = addFish("LanternActor");
    std::vector<int> sure;
    for (int evaluation = 1; evaluation <= 15; ++evaluation) {
        // A value of 10000 or more means a certain catch. Going on to 15 shows that nothing after
        // the eleventh try is sure.
        if (fish->getFinalRandom(looseNet()) >= 10000) sure.push_back(evaluation);
    }
    EXPECT_EQ(sure, (std::vector{1, 2, 3, 5, 7, 9, 11}));
}

TEST_F(Catch, TheChanceFollowsTheNetThePurseAndTheOdds) {
    startEmpty(2);
    GameSetting::sharedGameSetting()->setBulletShootCount(11);
    Fish* fish = addFish("CroakerActor");
    FishNetActor* net = looseNet(3);
    const auto chanceWith = [&](int coins) {
        player().setCoins(coins);
        return static_cast<double>(fish->getFinalRandom(net));
    };
    // Dividing two chances for the same fish and net cancels what they share and leaves the
    // purse's factor. One coin more crosses a threshold, and 0.4333 / 0.7 is about 0.62.
    EXPECT_NEAR(chanceWith(100000) / chanceWith(100001), 0.4333 / 0.7, 0.005);
    EXPECT_NEAR(chanceWith(29) / chanceWith(30), 1.2 / GameSetting::sharedGameSetting()->getPreReturnRatio(), 0.01);

    const double fresh = chanceWith(500);
    // The net's ratio works as a percentage: 50 halves the chance, and at -20 the net does not
    // catch.
    net->setCurRatio(50);
    EXPECT_NEAR(chanceWith(500) / fresh, 0.5, 0.01);
    net->setCurRatio(-20);
    EXPECT_FALSE(fish->handleCollide(net));
}

TEST_F(Catch, PaysPrizeTimesOddsWhenTheDeathAnimationEnds) {
    startEmpty(2);
    const int coins = player().getCoins();
    Fish* fish = addFish("PorgyActor");
    land(fish);
    // The catch is booked at once, but the coins come only when the fish leaves the sea.
    EXPECT_EQ(player().getCatchCountByFish("PorgyActor"), 1);
    wait(0.2);
    EXPECT_EQ(player().getCoins(), coins);
    ASSERT_TRUE(waitUntil([&] { return !isInSea(fish); }, 3));
    EXPECT_EQ(player().getCoins(), coins + 60);
    EXPECT_EQ(count(kGroupGoldPrize), 3);
}

TEST_F(Catch, APufferThatIsHitEscapesNetsForThreeSeconds) {
    startEmpty();
    Fish* puffer = addFish("PufferActor");
    // These hit points would let a net catch it for certain, so surviving the hit shows that
    // puffing up protects it. The checks at about 2.5 and 3.7 seconds lie on either side of the
    // three.
    puffer->setHP(-1);
    fire();
    ASSERT_TRUE(waitUntil([&] { return puffer->getHitFlag(); }, 2));
    wait(2.5);
    EXPECT_TRUE(puffer->getIsAlive());
    EXPECT_EQ(puffer->getCurrentAction(), kFishActionPuffUp);
    wait(1.2);
    EXPECT_EQ(puffer->getCurrentAction(), kFishActionSwim);
    land(puffer);
}

TEST_F(Catch, AGoldenSharkIsWornDownByEighteenLargeNetsAndLeavesAChest) {
    startEmpty();
    GameSetting::sharedGameSetting()->setBulletShootCount(11);
    player().setCurWeaponLevel(7);
    FishGroup::shareFishGroup()->SetGSharkActor(1);
    Fish* shark = fishes().front();
    // With no chance of a lucky capture, only the wear of the nets can kill it. The bound of 30
    // ends the loop if that never happens.
    shark->setCaptureRandom(0);
    int nets = 0;
    for (; shark->getIsAlive() && nets < 30; ++nets) {
        // The shark swims on between nets, so it is put back in the middle each time and the net
        // is dropped right on it.
        shark->setPosition(visibleRect().center());
        scene().addActor(CreateGameObject::FishNet(shark->getPosition(), 7, kShellOrdinary, kSeatSingle));
        wait(0.1);
    }
    EXPECT_EQ(nets, 18);
    EXPECT_TRUE(waitUntil([] { return count(kGroupMaxChest) > 0; }, 12));
}

TEST_F(Catch, AFogNetClingsToItsFishAndLeavesWithIt) {
    startEmpty();
    Fish* fish = addFish("RayActor");
    // Counted before the fog exists, so that the last check can tell whether its particles went
    // with it.
    const int effects = scene().getParticleLayer()->getChildrenCount();
    FishNetActor* fog = looseNet();
    fog->setCannonType(kShellToxicFog);
    fog->setCurRatio(0);
    GameSetting::sharedGameSetting()->setBulletShootCount(11);
    ASSERT_FALSE(fish->handleCollide(fog));
    // The fish is moved far off the screen; a net that merely stayed where it opened would not be
    // found near -400.
    fish->setPosition({-400, 300});
    wait(3);
    ASSERT_EQ(count(kGroupNet), 1);
    EXPECT_NEAR(fish->getFishNetBound()->getPosition().x, -400, 2);
    EXPECT_TRUE(fish->getIsAlive());

    fish->removeSelfFromScene();
    wait(3);
    EXPECT_EQ(count(kGroupNet), 0);
    EXPECT_EQ(scene().getParticleLayer()->getChildrenCount(), effects);
}

TEST_F(Catch, AStarfishPaysTenTimesTheOddsOnceEvenAtTheLastMoment) {
    startEmpty(3);
    const int coins = player().getCoins();
    scene().addStarfish();
    wait(14.8);
    // The Ref keeps the starfish alive after the scene lets go of it, so the second call is still
    // valid. Both calls together pay once: ten times the odds of 3 makes 30.
    const Ref<Starfish> starfish = scene().getActors<Starfish>(kGroupStarfish).front();
    EXPECT_LT(starfish->getPosition().distanceTo(starfish->getFirstPt()), 15);
    starfish->DeleteStarfish();
    wait(0.3);
    starfish->DeleteStarfish();
    wait(2);
    EXPECT_EQ(player().getCoins(), coins + 30);
    EXPECT_EQ(count(kGroupStarfish), 0);
}

TEST_F(Catch, TheSecondStrikeIsSpentAfterTwoTriesAndASpikeBooksForItsSeat) {
    startEmpty();
    Fish* fish = addFish("GrouperFishActor");
    for (int strike = 0; strike < 3; ++strike) {
        EXPECT_TRUE(fish->canSecKilling());
        EXPECT_FALSE(fish->handleSecKillingWith(nullptr)) << "its level has no chance in the table";
    }
    // The strike is still allowed before the third failure and refused after it.
    EXPECT_FALSE(fish->canSecKilling());

    fish->SpikeFish(true);
    EXPECT_FALSE(fish->getIsAlive());
    // The spike's catch is booked for the player of the other seat, so this player's count stays
    // at 0.
    EXPECT_EQ(PlayerActorBase::sharedActorTL()->getCatchCountByFish("GrouperFishActor"), 1);
    EXPECT_EQ(player().getCatchCount(), 0);
}

}  // namespace
