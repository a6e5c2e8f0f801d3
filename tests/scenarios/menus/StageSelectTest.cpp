/*
 * Plays through the list of stages: opening it from the menu or a paused game, turning its pages,
 * unlocking stages and starting one. Keys, swipes and direct calls on the current list lead to a
 * popup or a game, and the results are read from the player, the controller and the driver's
 * state. Stages are counted from 1 in SetDefaultPage(), isOpen() and the reported stage, but from
 * 0 in getCurrentPage() and isSceneOpened(), so stage 3 is page 2. The list exists only while it
 * is open, and stages() is null otherwise.
 */
#include "Classes/Menus/StageSelectLayer.h"
#include "SharedClasses/Menus/TutorialConfirmLayer.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "extern/CCLocalizedString.h"
#include "tests/scenarios/menus/MenuFixture.h"

using namespace engine;

namespace {

class StageSelect : public MenuFixture {
protected:
    static StageSelectLayerBase* stages() { return StageSelectLayerBase::GetSingle(); }
    // Callers count stages from 1 while the controller counts from 0.
    static bool isOpen(int stage) { return KestovaController::sharedKestovaController()->isStageOpen(stage - 1); }

    void openList() { run("menu; press 2; wait 1"); }
    // The page decides which stage the popup is about, so it has to be set first.
    void openPopup(int stage) {
        stages()->SetDefaultPage(stage);
        stages()->playGameByKestovaBox();
    }
};

TEST_F(StageSelect, TheRemoteAloneStartsAGameAndThenAnotherFromThePauseMenu) {
    run("menu; key 66; key 66");
    // Starting a game takes a while that varies, so the test polls for the state instead of
    // waiting a fixed time.
    ASSERT_TRUE(waitUntil([this] { return state("status") == kStatusPlay; }, 20));
    EXPECT_EQ(state("stage"), 1);

    run("wait 1; key 4; wait 1; press 3; wait 1; key 4; wait 1");
    // Going back from the list returns to the pause menu and not to play, and the list is
    // destroyed on the way.
    EXPECT_EQ(stages(), nullptr);
    EXPECT_EQ(state("status"), kStatusPauseMenu);

    run("press 3; wait 1; key 66; key 66; wait 0.1");
    ASSERT_TRUE(waitUntil([this] { return state("status") == kStatusPlay; }, 20));
    wait(1);
    EXPECT_EQ(stages(), nullptr);
    EXPECT_FALSE(state("paused"));
}

TEST_F(StageSelect, OnlyASwipeOfMoreThanSixtyPointsTurnsThePage) {
    openList();
    // The rows run in order and build on each other. At -60 the page stays, at -61 it turns, and
    // neither 100 on page 0 nor -100 on page 3 leads past the ends.
    const std::pair<float, int> swipes[] = {{100, 0}, {-60, 0}, {-61, 1}, {-61, 2}, {-61, 3}, {-100, 3}, {61, 2}};
    for (const auto& [distance, page] : swipes) {
        swipe(distance);
        EXPECT_EQ(stages()->getCurrentPage(), page) << distance;
        // All pages hang on one node, which lies one screen width further left for every page.
        EXPECT_EQ(stages()->getChildByTag(30)->getPositionX(), -float(page) * visibleRect().size.width);
    }

    tap({520, 480});
    EXPECT_TRUE(showsText(CCLocalizedString::localizedString("Scene2_hint")));
}

TEST_F(StageSelect, LevelsOpenStagesAndALockedOneOnlyTellsItsLevel) {
    openList();
    stages()->SetDefaultPage(2);
    // The second key comes while the popup is already up and must not open another one.
    run("key 66; key 66");
    ASSERT_EQ(findAll<UnLockStageLayer>().size(), 1u);
    EXPECT_TRUE(showsText("5"));
    EXPECT_EQ(stages()->getUnLockLayer()->getMenu()->getChildrenCount(), 2) << "the close button and the badge";
    run("back; wait 1");
    EXPECT_EQ(find<UnLockStageLayer>(), nullptr);

    // The list is closed while the level changes, and opening it again applies the new level.
    // Level 9 opens neither stage, 10 opens stage 3 only, and 15 opens both.
    for (int level : {9, 10, 15}) {
        run("back; wait 1");
        player()->setPlayerLevel(level);
        run("press 2; wait 1");
        EXPECT_EQ(isOpen(3), level >= 10);
        EXPECT_EQ(isOpen(4), level >= 15);
    }
}

TEST_F(StageSelect, AnInvitationLeadsToItsPageAndPlayReturnsToThatStageLater) {
    run("stage 1; wait 1");
    player()->openStage(1);
    player()->setPlayerLevel(5);
    GameSceneBase::current()->levelUp();
    wait(1);
    // The first button of the invitation accepts it and opens the list at page 1, which is stage
    // 2.
    tap(find<MenuItem>(find<TutorialConfirmLayer>()));
    wait(1);
    EXPECT_EQ(stages()->getCurrentPage(), 1);

    // The first way plays from the list that is open. The second leaves the game for the main
    // menu, and play there must remember stage 2.
    for (const char* way : {"key 66", "key 4; wait 1; key 4; wait 0.5; menu; key 66"}) {
        run(way);
        ASSERT_TRUE(waitUntil([this] { return state("status") == kStatusPlay; }, 20));
        EXPECT_EQ(state("stage"), 2);
        wait(1);
    }
}

TEST_F(StageSelect, UnlockingTakesTheCurrencyThatWasConfirmed) {
    openList();
    player()->setGemNumber(15);
    player()->setCoins(1000);

    openPopup(3);
    // Opens the purchase question for stage 3 and declines it. The amounts checked below show that
    // this choice is not charged later.
    stages()->getUnLockLayer()->getOptions().front()->activate();
    run("wait 0.1; answer 0; wait 0.1");
    stages()->OtherLeft();

    openPopup(2);
    // The price is 1000 coins, yet exactly 1000 are refused. With 1001 the unlock goes through and
    // leaves 1.
    stages()->useCoin();
    EXPECT_FALSE(stages()->getPurchaseConfirmation()) << "exactly the price is too little";
    run("wait 0.1; answer 0; wait 0.1");
    player()->setCoins(1001);
    stages()->useCoin();
    // The first answer confirms the price, and the second declines the question that follows the
    // unlock.
    run("wait 0.1; answer 1; wait 0.1; answer 0; wait 0.1");
    EXPECT_EQ(player()->getCoins(), 1);
    EXPECT_EQ(player()->getGemNumber(), 15);
    EXPECT_TRUE(isOpen(2));
    EXPECT_EQ(find<UnLockStageLayer>(), nullptr);

    openPopup(3);
    stages()->useGem();
    run("wait 0.1; answer 1; wait 0.1");
    EXPECT_EQ(player()->getGemNumber(), 0);
    EXPECT_TRUE(player()->isSceneOpened(2));
}

TEST_F(StageSelect, APaidUnlockOpensTheStageThatWasBoughtWhateverPageShows) {
    openList();
    openPopup(3);
    stages()->useMoney();
    // Turns to another stage while the payment is pending. The grant must follow the stage that
    // was paid for, so 3 opens and 2 stays shut.
    stages()->SetDefaultPage(2);
    run("wait 0.2; answer 1; wait 0.2; answer 0; wait 0.2");

    EXPECT_TRUE(isOpen(3));
    EXPECT_FALSE(isOpen(2));
    EXPECT_TRUE(wrapper::getBooleanForKey("beAskTurnScene3"));
    EXPECT_FALSE(wrapper::getBooleanForKey("beAskTurnScene2"));
    EXPECT_EQ(UnLockStageLayer::getProductPrize(3), "6");
    EXPECT_EQ(UnLockStageLayer::getProductPrize(1), "0");
}

}  // namespace
