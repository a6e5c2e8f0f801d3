/*
 * Opens chests and drops items in a running stage and checks that each prize is paid once and
 * leaves no nodes behind. fillChests() replaces the first row of the shared reward table, so it
 * has to run before the chest that should use it is opened. The tests then take the stock, start a
 * chest by a catch, a direct call or the game of five, wait for the animations and compare the
 * stock again. Prizes are paid when an animation arrives, so the waits are part of each check.
 */
#include "Classes/Data/GameSetting.h"
#include "Classes/Hud/ChestGameLayer.h"
#include "SharedClasses/Hud/DropItem.h"
#include "SharedClasses/Hud/MaxChestActorBase.h"
#include "SharedClasses/Hud/TutorialAwardAnimationBase.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "tests/scenarios/fish/FishFixture.h"
#include "tests/scenarios/hud/StageFixture.h"

using namespace engine;

namespace {

// Has to match the tag that the chest layer gives this node, because shuffle() finds it by the
// tag.
constexpr int kGoMenuTag = 14;

class ChestsAndDrops : public StageFixture {
protected:
    /// Coins, experience, laser charges and fog shells.
    using Stock = std::array<int, 4>;

    static ChestGameLayer& chests() { return *scene().getChestGameLayer(); }
    static auto bigChests() { return scene().getActors<MaxChestActorBase>(kGroupMaxChest); }
    static DropItemRegisterLayer& drops() { return *DropItemRegisterLayer::shareRegister(); }

    // The order is that of Stock, and the prize kinds of the big catch test below follow it too.
    static Stock stock() {
        return {player().getCoins(), player().getTotalGain(), player().getLaserNum(), player().getToxicFogNumber()};
    }
    static void fillChests(std::vector<ChestFishReward> rows) {
        GameSetting::sharedGameSetting()->chestFishArray[0].rewards = std::move(rows);
    }

    /// From the five chests' arrival to the end of their shuffle.
    void shuffle() {
        wait(1.5);
        const Node* goMenu = chests().getChildByTag(kGoMenuTag);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(goMenu, nullptr);
        tap(goMenu);
        ASSERT_TRUE(waitUntil([] { return chests().getChestGameState() == ChestGameState::Picking; }, 6));
    }
};

using GoldenCatch = FishFixture;

TEST_F(GoldenCatch, LeavesAChestWhenItsBannerEnds) {
    startEmpty();
    // The second value is the amount. A row can be drawn only if its first and third values are
    // not zero.
    GameSetting::sharedGameSetting()->chestFishArray[0].rewards = {{1, 3, 1, kPrizeLaser}};
    const int charges = player().getLaserNum();
    land(addFish("GSharkActor"));
    ASSERT_TRUE(waitUntil([] { return scene().getScene()->getChildByTag(kRootTagBigCoinsBanner) != nullptr; }, 3));
    // This wait is meant to run out: no chest may come while the banner is still up.
    EXPECT_FALSE(waitUntil([] { return !scene().getActors(kGroupMaxChest).empty(); }, 2.2));
    wait(4);
    EXPECT_EQ(player().getLaserNum(), charges + 3);
}

TEST_F(ChestsAndDrops, TheChestAfterABigCatchPaysEachKindOfPrizeOnce) {
    start();
    const char* const types[] = {kPrizeGold, kPrizeExperience, kPrizeLaser, kPrizeToxicFog};
    for (int kind = 0; kind < 4; ++kind) {
        // The row of 999 has a zero in front and must never be drawn, so any payment other than 7
        // shows a wrong choice.
        fillChests({{0, 999, 1, kPrizeGold}, {1, 7, 1, types[kind]}});
        Stock expected = stock();
        expected[kind] += 7;

        // The place lies far off the left side. The big chest must open at x 60 instead, with its
        // height kept.
        chests().addMinChest(0, {-500, 400});
        scene().coinsAnimation({});
        wait(2.4);
        ASSERT_EQ(bigChests().size(), 1u) << types[kind];
        EXPECT_EQ(bigChests()[0]->getPosition(), Point(60, 400));
        wait(4);
        EXPECT_EQ(stock(), expected) << types[kind];
        EXPECT_TRUE(bigChests().empty());
        EXPECT_EQ(chests().getChildrenCount(), 0) << types[kind];
    }
}

TEST_F(ChestsAndDrops, ALastCoinPaysItsValueAndFinishesOnlyItsOwnChest) {
    start();
    const int coins = player().getCoins();
    fillChests({{1, 100, 1, kPrizeGold}});
    chests().openSingleChest({300, 400});
    chests().openSingleChest({900, 400});
    const auto both = bigChests();
    Value launch;
    launch.set("perPoint", 7);
    both[0]->addGoldPrizeWithPlayAnimation(false, launch);
    ASSERT_TRUE(waitUntil([] { return bigChests().size() < 2; }, 2));
    EXPECT_EQ(bigChests(), std::vector{both[1]});
    wait(3);
    // The extra coin is worth 7 and both chests still pay their 100: 7 + 100 + 100 = 207.
    EXPECT_EQ(player().getCoins(), coins + 207);
}

TEST_F(ChestsAndDrops, AChestFromATableWithoutWeightsIsEmpty) {
    start();
    const Stock before = stock();
    // Three ways to have nothing to draw: no rows at all, a zero first value and a zero weight.
    for (const auto& rows : {std::vector<ChestFishReward>{}, {{0, 50, 1, kPrizeGold}}, {{1, 50, 0, kPrizeGold}}}) {
        fillChests(rows);
        chests().openSingleChest(visibleRect().center());
        wait(4);
        EXPECT_EQ(stock(), before);
        EXPECT_TRUE(bigChests().empty());
    }
}

TEST_F(ChestsAndDrops, TheFiveChestGamePaysOnePickWhateverElseHappens) {
    start();
    // Another chest is still paying when the game begins.
    fillChests({{1, 1, 1, kPrizeLaser}});
    chests().openSingleChest({200, 600});
    // Only the third row has a weight, so the pick pays 30 coins whichever chest is tapped. The
    // other rows merely fill the remaining chests.
    fillChests({{1, 10, 0, kPrizeGold},
                {1, 20, 0, kPrizeExperience},
                {1, 30, 9, kPrizeGold},
                {1, 40, 0, kPrizeLaser},
                {1, 50, 0, kPrizeToxicFog}});
    Stock expected = stock();
    // The 30 coins come from the pick, the laser charge from the chest opened before the game
    // began.
    expected[0] += 30;
    expected[2] += 1;

    scene().pauseGameBG(visibleRect().center());
    chests().addChest();
    // The back key must not disturb the game that is arriving.
    key(kKeyBack);
    shuffle();
    EXPECT_EQ(Audio::shared().getPlayCount("bgm_so.ogg"), 15);
    std::set<int> prizes;
    for (const auto& chest : bigChests()) {
        prizes.insert(chest->getPrizeNumber());
    }
    // A set is compared, because the shuffle leaves the order open. Each of the five prizes must
    // be there once.
    EXPECT_EQ(prizes, (std::set{10, 20, 30, 40, 50}));

    tap(bigChests()[3]->getPosition());
    EXPECT_FALSE(state("paused"));
    EXPECT_EQ(state("status"), kStatusPlay);
    wait(4);
    EXPECT_EQ(stock(), expected);
    EXPECT_TRUE(bigChests().empty());
    EXPECT_EQ(chests().getChildrenCount(), 0);
}

TEST_F(ChestsAndDrops, TouchingASmallChestStartsTheGame) {
    start();
    // Placed by hand at a known position, so the tap below is sure to meet it.
    auto* small = ActorFactoryBase::create<ChestActorBase>("ChestActor");
    small->resetState();
    small->setPosition({300, 300});
    scene().addActor(small);
    tap({300, 300});
    EXPECT_TRUE(state("paused"));
    wait(1);
    shuffle();
    EXPECT_EQ(bigChests().size(), 5u);
    EXPECT_TRUE(scene().getActors(kGroupChest).empty());
}

TEST_F(ChestsAndDrops, DropsPayOnArrivalAndCoinsTakeTheirTrailsWithThem) {
    start();
    const int coins = player().getCoins();
    const int rootChildren = scene().getScene()->getChildrenCount();
    TutorialAwardAnimationBase::addGoldPrize(61, 3, &scene());
    drops().dropGem({});
    drops().dropEnergy({});
    drops().dropFirecracker({.count = 3});
    // Nothing is paid at the moment of the drop, only when the item arrives.
    EXPECT_EQ(player().getGemNumber(), 0);
    wait(4);
    EXPECT_EQ(player().getCoins(), coins + 61);
    EXPECT_EQ(player().getGemNumber(), 1);
    EXPECT_EQ(player().getNormalGain(), 300);
    EXPECT_EQ(player().getFirecrackerNumber(), 3);
    // Firecrackers that arrive also become the loaded shell.
    EXPECT_EQ(CCannonType::sharedType()->getType(false), kShellFirecracker);
    EXPECT_EQ(drops().getChildrenCount(), 0);
    // The trails of the coins hang on the root scene and not on the drop layer, so both are
    // counted.
    EXPECT_EQ(scene().getScene()->getChildrenCount(), rootChildren);
}

TEST_F(ChestsAndDrops, WhatIsInFlightWhenTheStageIsLeftIsPaidOnce) {
    start();
    const int coins = player().getCoins();
    fillChests({{1, 250, 1, kPrizeGold}});
    chests().openSingleChest(visibleRect().center());
    drops().dropGem({});
    // Short enough that neither the chest nor the gem has paid when the stage is left.
    wait(0.8);
    scene().backToMenu();

    run("stage 1; wait 4");
    EXPECT_EQ(player().getCoins(), coins + 250);
    EXPECT_EQ(run("get GemAllNum").asInt(), 1);
    // A further gem must still count, which shows that leaving did not block later drops.
    drops().dropGem({});
    wait(4);
    EXPECT_EQ(player().getGemNumber(), 2);
}

}  // namespace
