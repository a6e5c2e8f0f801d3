/*
 * Drives the game by keys and pad values alone, then checks its dealings with the host. In the
 * Remote tests, choose() moves a hand with the arrow keys until its tip is on a button and presses
 * OK, and state() tells which screen that led to. The Services tests trigger a purchase, a share
 * or a reward, read the requests sent to the host with callsOf(), and look for the result in the
 * coins or the store. The log of calls has to be cleared before a step whose calls are counted.
 */
#include "Classes/Hud/ChestGameLayer.h"
#include "SharedClasses/Hud/PauseMenuLayerBase.h"
#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "SharedClasses/Menus/StartMenuLayerBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "bridge/IAP.h"
#include "bridge/KestovaController.h"
#include "bridge/Sharing.h"
#include "engine/Engine.h"
#include "tests/drive/Probe.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

constexpr int kStageButtonTag = 1020;

class Remote : public GameFixture {
protected:
    static KestovaController& remote() { return *KestovaController::sharedKestovaController(); }
    // The hand is a child of the current screen and goes with it, so it is looked up on each call
    // and must not be kept across a change of screen. The stage has a hand of its own under
    // another tag.
    static Node& menuHand() {
        return *MainMenuSceneBase::current()->getStartMenuLayerBase()->getChildByTag(KestovaController::kCursorTag);
    }
    static Node& playHand() {
        return *GameSceneBase::current()->getScene()->getChildByTag(KestovaController::kHandTag);
    }

    // The tip lies 15 units in from the left and top edges of the picture, while the position is
    // its centre. For a hand of 100 by 100 the offset is (15 - 50, 50 - 15) = (-35, 35). The
    // result is in frame pixels, the same space as the button boxes.
    static Point fingertipOf(const Node& hand) {
        const Point half = hand.getContentSize().center();
        return View::shared().designToFrame(
            hand.getParent()->convertToWorldSpace(hand.getPosition() + Point(15 - half.x, half.y - 15)));
    }

    /// Steers the hand with the arrow keys until its tip is on the button, and presses OK.
    void choose(const Node& hand, int tag) {
        const std::vector<drive::Button> buttons = drive::findButtons();
        const auto button = std::ranges::find(buttons, tag, &drive::Button::tag);
        ASSERT_NE(button, buttons.end()) << tag;
        choose(hand, button->box.center());
    }

    void choose(const Node& hand, Point pixel) {
        // Each press goes along the axis with the longer way left: (-30, 10) gives a press to the
        // left. Frame pixels count downwards, so a negative y means up. All 100 presses are made
        // even after arrival, when the hand just steps around the target.
        for (int presses = 0; presses < 100; ++presses) {
            const Point way = pixel - fingertipOf(hand);
            const bool isSideways = std::abs(way.x) > std::abs(way.y);
            run(format("key %d", isSideways ? (way.x < 0 ? kKeyLeft : kKeyRight) : (way.y < 0 ? kKeyUp : kKeyDown)));
        }
        run("key 66; wait 2");
    }
};

TEST_F(Remote, KeysAloneLeadIntoAGameAndOutOfTheProgram) {
    // Wider than the design, so that the visible rectangle does not start at the origin.
    options.device.width = 1680;
    run("menu; wait 2");
    // Confirms that the wide screen cuts off the bottom of the design. The hand then reaches its
    // buttons only if the offset is handled.
    ASSERT_GT(visibleRect().origin.y, 0);
    choose(menuHand(), StartMenuLayerBase::kItemStages);
    ASSERT_EQ(state("status"), kStatusStageSelect);
    choose(*remote().getStageSelectLayer()->getChildByTag(KestovaController::kCursorTag), kStageButtonTag);
    wait(3);
    ASSERT_EQ(state("status"), kStatusPlay);
    // The remote keeps a pointer to the screen it steers and has to let go of it when that screen
    // closes.
    EXPECT_EQ(remote().getStageSelectLayer(), nullptr);

    const Json::Value before = state();
    run("pad 334 10; pad 335; wait 0.1");
    EXPECT_EQ(state("coins"), before["coins"].asInt() - before["cannon"].asInt());
    run("wait 1; pad 336; wait 1");
    EXPECT_EQ(state("cannon"), before["cannon"].asInt() + 1);

    // Back leaves one level at a time: from the stage to the pause menu, to the start menu, and
    // out of the program. The waits let each screen take over before the next key.
    run("key 4; wait 1");
    EXPECT_EQ(state("status"), kStatusPauseMenu);
    run("key 4; wait 2");
    EXPECT_EQ(state("status"), kStatusStartMenu);
    EXPECT_EQ(remote().getPauseMenuLayer(), nullptr);
    run("key 4; wait 0.1");
    EXPECT_TRUE(driver().hasEnded());
}

TEST_F(Remote, TheAimAndTheHandStayWithinTheirLimits) {
    run("stage 1; wait 1");
    // The aim is 90 + 2.25 * value degrees, so 20 gives 135. At -40 and 40 this would be 0 and
    // 180, which are held at 2 and 178. The 0 comes last because the check after the loop needs an
    // aim straight up.
    for (const auto& [value, angle] : {std::pair{-40, 2}, {40, 178}, {20, 135}, {0, 90}}) {
        run(format("pad 334 %d", value));
        EXPECT_EQ(remote().getTargetAngle(), angle);
    }
    // Straight up, the target is half a screen width above the middle of the bottom edge, so both
    // its coordinates are width / 2.
    EXPECT_NEAR(remote().getTargetPoint().distanceTo(Point(1, 1) * visibleRect().size.width / 2), 0, 0.01);

    const Point half = playHand().getContentSize().center();
    run("pad 332 9999 -9999");
    // The limits differ by side. On the right and at the bottom the hand's centre may reach the
    // edge, which brings the tip at its upper left closer to it; on the left and at the top the
    // whole hand stays inside.
    EXPECT_EQ(playHand().getPosition(), Point(winSize().width, 0));
    run("pad 332 -9999 9999");
    EXPECT_EQ(playHand().getPosition(), Point(half.x, winSize().height - half.y));
}

TEST_F(Remote, BackDuringTheChestGameLeavesTheHandToFinishItAlsoAfterAGiveUp) {
    // Giving up a first game with two Backs leaves the remote with that history before the chest
    // game begins.
    run("stage 1; wait 1; key 4; wait 1; key 4; wait 1; stage 1; wait 1");
    GameSceneBase::current()->pauseGameBG(visibleRect().center());
    GameSceneBase::current()->getChestGameLayer()->addChest();
    for (const char* move : {"GO", "the pick"}) {
        ASSERT_TRUE(waitUntil([] { return drive::findChestMove().has_value(); }, 10)) << move;
        // Neither Back may open the pause menu. The status stays at kStatusPlay and the hand stays
        // visible, while the chest game keeps the stage paused.
        run("key 4; pad 328; key 4; wait 1");
        EXPECT_TRUE(state("paused"));
        EXPECT_EQ(state("status"), kStatusPlay);
        EXPECT_TRUE(playHand().isVisible());
        choose(playHand(), drive::findChestMove().value());
    }
    EXPECT_TRUE(waitUntil([] { return !GameSceneBase::current()->getIsPause(); }, 10));
}

TEST_F(Remote, TheTwoPlayerGameTakesOnlyThePause) {
    run("fight; wait 6; pad 334 10; pad 335; pad 336; pad 337; key 97; key 99; wait 1");
    EXPECT_EQ(state("shots"), 0);
    EXPECT_FALSE(state("paused"));
    // Here Back pauses without a change of status, whereas in a one-player stage it leads to
    // kStatusPauseMenu.
    run("key 4; wait 1");
    EXPECT_TRUE(state("paused"));
    EXPECT_EQ(state("status"), kStatusPlay);
}

TEST_F(Remote, HighlightingByItemMovesTheBlinkAndTheHand) {
    run("menu; wait 2");
    const Point start = menuHand().getPosition();
    remote().startMenuSelect(1);
    wait(0.6);
    // The word that was left must be back at full opacity, while the chosen one is caught in the
    // middle of a blink.
    EXPECT_EQ(StartMenuLayerBase::startGameWord->getOpacity(), 255);
    EXPECT_LT(StartMenuLayerBase::stageSelectWord->getOpacity(), 255);
    EXPECT_NE(menuHand().getPosition(), start);

    run("stage 1; wait 1; key 4; wait 1");
    remote().pauseSelect(2);
    // Follows at once, so the blink that has just begun on item 2 must be stopped and its opacity
    // put back. OK then acts on item 0, which returns to the stage.
    remote().pauseSelect(0);
    wait(0.6);
    EXPECT_EQ(PauseMenuLayerBase::stageSelect->getOpacity(), 255);
    run("key 66; wait 1");
    EXPECT_EQ(state("status"), kStatusPlay);
}

using Services = GameFixture;

TEST_F(Services, APurchaseIsAskedForAndCreditedOnlyWhenAccepted) {
    const int start = run("stage 1; wait 1; key 99; wait 1; state")["coins"].asInt();
    // The refusal comes first, because the coins are compared with the same start in both rounds
    // and would already be higher after an accepted purchase.
    for (const int button : {0, 1}) {
        calls();
        run("key 66; wait 0.5");
        const std::vector<Json::Value> requests = callsOf("requestProductData");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0][1], 4);
        EXPECT_EQ(requests[0][2], 1);
        EXPECT_EQ(run("get isPaying"), true);
        ASSERT_EQ(state("dialogs"), 1);

        run(format("answer %d; wait 0.5", button));
        EXPECT_EQ(state("coins") > start, button == 1);
        EXPECT_EQ(run("get isPaying"), false);
    }
    // No change is waiting to be written, and the stored player already has the new balance, so
    // the credit does not depend on a later save.
    EXPECT_FALSE(store().hasChanges());
    EXPECT_NE(store().get("PlayerEntity").toText().find(format("<PlayerMoney>%d<", state("coins"))), std::string::npos);
}

TEST_F(Services, APurchaseThatIsUndecidedAtTheEndFails) {
    run("stage 1; wait 1; key 99; wait 1; key 66; wait 0.5");
    wrapper::RedeemWrapper::showRedeemView();
    ASSERT_EQ(state("dialogs"), 2);
    // Ending the game with both dialogs open must settle them as failed, so that neither flag
    // blocks the next start.
    driver().end();
    EXPECT_FALSE(store().get("isPaying").toBool());
    EXPECT_TRUE(store().get("canShowRedeem").toBool());
}

TEST_F(Services, TheCameraSharesTheScreenshotThatItTook) {
    run("stage 1; wait 3; press 7; wait 1; network on");
    const std::string snapshot = filesFolder() / wrapper::kSnapshotFileName;
    const std::optional<std::string> taken = files::read(snapshot);
    ASSERT_TRUE(taken);

    run("press 3; wait 0.5");
    const std::vector<Json::Value> shares = callsOf("shareItem");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0][0]["image"], snapshot);
    // The picture is unchanged, so sharing sent the one on disk and took no new one. Comparing
    // inside EXPECT_TRUE keeps its bytes out of a failure message.
    EXPECT_TRUE(files::read(snapshot) == taken);
    EXPECT_EQ(run("get WeiBoAdd"), 1);
}

TEST_F(Services, RewardsFromTheHostBecomeCoins) {
    const int start = run("stage 1; state")["coins"].asInt();
    calls();
    // Zero points must not lead to a spend request; the 30 must lead to exactly one.
    run("native nativeTapjoyGetUpdatePoints points 0; native nativeTapjoyGetUpdatePoints points 30");
    const std::vector<Json::Value> spent = callsOf("spendTapPoints");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0][0], 30);

    run("native nativeGiveMoreGameReward 0 400; native nativeRedeemSuccess 5000");
    vm().callNative(host::kMusicClass, "addReward", 2);
    // The four rewards add up to 30 + 400 + 5000 + 2 = 5432.
    EXPECT_EQ(state("coins"), start + 5432);
    EXPECT_EQ(callsOf("resetReward").size(), 1u);
}

}  // namespace
