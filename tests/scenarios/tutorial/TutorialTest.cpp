/*
 * Plays the tutorial by touch and by script, and checks its steps, cannon levels and award, and
 * the normal game that follows it. A test calls open(), settles the opening question with
 * answer(), and then moves on with readHint() and fishThroughStep() or with the skip button,
 * "press 118". A failed ASSERT ends just the helper it stands in, so the long tests wrap these
 * calls in ASSERT_NO_FATAL_FAILURE to stop at the first lesson that goes wrong.
 */
#include <random>

#include "Classes/Play/GameScene.h"
#include "Classes/Player/PlayerActorForTutorial.h"
#include "SharedClasses/Data/SceneSettingDataModel.h"
#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Menus/TutorialConfirmLayer.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "SharedClasses/Shell/PreloadLists.h"
#include "SharedClasses/Shell/ResourceInfoLoader.h"
#include "SharedClasses/Tutorial/TutorialScene.h"
#include "SharedClasses/Tutorial/TutorialSessionController.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "engine/Engine.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

// scene() gives null once another scene is current. The other accessors go through it, so they may
// be used only while the tutorial is running.
class Tutorial : public GameFixture {
protected:
    static TutorialScene* scene() { return GXGameController::currentScene<TutorialScene>(); }
    static TutorialStep step() { return scene()->getLessons()->getCurrentStep(); }
    static int cannonLevel() { return scene()->getCannonActor()->getCurrentWeaponLevel(); }
    static bool hasHint() { return scene()->getScene()->getChildByTag(TutorialScene::kModalHintTag); }

    /// No screen opens the tutorial, so this does what such a screen would, and waits for the opening question.
    void open() {
        run("menu");
        for (const auto& [name, entry] : preload::forSingleGame(1)) {
            ResourceInfoLoader::sharedLoader()->load(entry, false);
        }
        const auto tutorial = makeRef<TutorialScene>();
        ASSERT_TRUE(tutorial->initWithDef("Scene_Main", 1));
        GameCtrlBase::sharedGame()->setCurScene(tutorial);
        wait(2);
    }

    // Turns a point of the game world, with y upwards, into a touch on the device, with y
    // downwards. On a device 960 wide that shows 480 by 320 from the origin, the scale is 2, and
    // (100, 300) becomes (200, 40).
    void tap(Point point) {
        const Rect visible = visibleRect();
        const float scale = static_cast<float>(options.device.width) / visible.size.width;
        run(format("tap %f %f", (point.x - visible.minX()) * scale, (visible.maxY() - point.y) * scale));
    }

    /// Presses the left or the right button of the topmost question.
    void answer(bool left) {
        const Node* box = nullptr;
        // The search goes on after a match, so the last question among the children wins, the one
        // on top if several are open.
        for (Node* child : scene()->getScene()->getChildren()) {
            if (dynamic_cast<TutorialConfirmLayer*>(child)) box = child;
        }
        ASSERT_TRUE(box);
        std::vector<Point> buttons;
        collectButtons(*box, buttons);
        ASSERT_EQ(buttons.size(), 2u);
        // The buttons may be collected in either order, so their x decides. With centres at x =
        // 300 and 100 and left wanted, the comparison is false, left differs from it, and the
        // second button is pressed.
        tap(left == (buttons[0].x < buttons[1].x) ? buttons[0] : buttons[1]);
        wait(0.9);
    }

    static void collectButtons(const Node& node, std::vector<Point>& centres) {
        // A position is relative to the parent, so it is the parent that converts it; the item's
        // own conversion would count its offset twice.
        if (dynamic_cast<const MenuItem*>(&node))
            centres.push_back(node.getParent()->convertToWorldSpace(node.getPosition()));
        for (Node* child : node.getChildren()) {
            collectButtons(*child, centres);
        }
    }

    // A hint takes two touches: the first, 2.5 seconds after it is seen, must leave it standing,
    // and the second, 0.7 seconds later, must close it.
    void readHint(TutorialStep expected) {
        ASSERT_TRUE(waitUntil(hasHint, 20)) << "stuck at step " << step();
        ASSERT_EQ(step(), expected);
        wait(2.5);
        tap(visibleRect().center());
        EXPECT_TRUE(hasHint());
        wait(0.7);
        tap(visibleRect().center());
        ASSERT_FALSE(hasHint());
    }

    /// Fires at the sharks, or at the others, until the step is over.
    void fishThroughStep(bool sharks) {
        const TutorialStep lesson = step();
        // Two hundred rounds of half a second give the lesson about 100 seconds. A round without a
        // suitable fish just waits.
        for (int round = 0; round < 200 && step() == lesson; ++round) {
            for (const auto& fish : scene()->getActors<BaseFishActorBase>(kGroupFish)) {
                // Comparing with the flag serves both cases: with sharks false, a shark gives true
                // == false and is passed over.
                const bool isWanted = (fish->getFishActorType() == kFishActorTypeShark) == sharks;
                if (!isWanted || !fish->getIsAlive() || !visibleRect().contains(fish->getPosition())) continue;
                tap(fish->getPosition());
                // One shot a round, because the fish swim on and their positions have to be read
                // afresh for the next.
                break;
            }
            wait(0.5);
        }
        ASSERT_NE(step(), lesson);
    }

    // The coins are checked before the bot plays, since its shots would change them. The shots
    // then prove that the game takes input after the change of scene.
    void expectNormalGame(int coins) {
        wait(3);
        ASSERT_TRUE(GXGameController::currentScene<GameScene>());
        EXPECT_TRUE(SceneSettingDataModel::sharedModel()->getCanUseNewPath());
        EXPECT_EQ(state("coins"), coins);
        EXPECT_EQ(run("get TutorialPlayed"), true);
        run("bot 8");
        EXPECT_GT(state("shots"), 0);
    }
};

}  // namespace

TEST_F(Tutorial, CanBePlayedToTheEndByTouch) {
    open();
    answer(true);
    ASSERT_NO_FATAL_FAILURE(readHint(kStepAimHint));
    ASSERT_NO_FATAL_FAILURE(fishThroughStep(false));

    ASSERT_NO_FATAL_FAILURE(readHint(kStepUpgradeHint));
    ASSERT_NO_FATAL_FAILURE(readHint(kStepUpgradeButtonHint));
    // Three presses on the highlighted button raise the cannon from level 1 to 4. The focus is
    // looked up again for each press.
    for (int presses = 0; presses < 3; ++presses) {
        tap(scene()->getLessons()->getFocus()->getPosition());
        wait(1);
    }
    ASSERT_EQ(cannonLevel(), 4);
    ASSERT_NO_FATAL_FAILURE(fishThroughStep(false));

    ASSERT_NO_FATAL_FAILURE(readHint(kStepSharkHint));
    // The lesson about sharks has to end without one being caught, so the shots go to the other
    // fish and the count below stays at 0.
    ASSERT_NO_FATAL_FAILURE(fishThroughStep(false));
    EXPECT_EQ(PlayerActorForTutorial::sharedActor()->getCatchCountByFish("SharkActor"), 0);

    ASSERT_NO_FATAL_FAILURE(readHint(kStepBigCannonHint));
    // No button was pressed since level 4, so the lesson itself must have brought the big cannon.
    EXPECT_EQ(cannonLevel(), 7);
    ASSERT_NO_FATAL_FAILURE(fishThroughStep(false));

    ASSERT_NO_FATAL_FAILURE(readHint(kStepRayHint));
    EXPECT_EQ(step(), kStepRayTry);
    wait(2);
    ASSERT_EQ(cannonLevel(), kWeaponRay);
    // Along the bottom of the sea, where no fish swims.
    tap(visibleRect().leftBottom() + Point(10, visibleRect().size.height / 7));
    // The wasted shot must lead to another try. The ray then comes back, and this time the sharks
    // are aimed at.
    ASSERT_NO_FATAL_FAILURE(readHint(kStepRayTryAgain));
    ASSERT_TRUE(waitUntil([] { return cannonLevel() == kWeaponRay; }, 10));
    ASSERT_NO_FATAL_FAILURE(fishThroughStep(true));

    ASSERT_NO_FATAL_FAILURE(readHint(kStepRayDone));
    ASSERT_TRUE(waitUntil([] { return step() == kStepAwaitFinish; }, 5));
    EXPECT_EQ(PlayerActor::sharedActor()->getCoins(), 200);
    // The player has 200 coins before this press and 300 after it: the award of 100 is paid on
    // finishing.
    run("press 119");
    expectNormalGame(300);
}

TEST_F(Tutorial, TheSkipButtonLeadsFromLessonToLessonAndPaysOnlyOnce) {
    // Marks the award as already received, so the coins must still be 200 at the end instead of
    // 300.
    run("set TutorialAwardReceived true");
    open();
    answer(true);
    run("press 118");
    ASSERT_NO_FATAL_FAILURE(readHint(kStepUpgradeHint));
    // The check that this step has set for five seconds from now must not disturb the next lesson.
    run("press 118");
    // Six seconds outlast the delay of that check, so a late effect on the step would show here.
    wait(6);
    EXPECT_EQ(step(), kStepSharkFish);
    // From here each press leads straight to the next lesson's fishing step, past its hint, and
    // the last one to the closing card.
    for (const TutorialStep next : {kStepBigCannonFish, kStepRayFish, kStepFishCard}) {
        run("press 118");
        EXPECT_EQ(step(), next);
        wait(2);
    }
    EXPECT_EQ(PlayerActorForTutorial::sharedActor()->getCoins(), 200);
    run("press 119");
    expectNormalGame(200);
}

TEST_F(Tutorial, DecliningItTwiceStartsTheGameWithoutTheAward) {
    open();
    // One refusal brings a second question, and its left button leads back to the first. It takes
    // two refusals in a row to leave, and the coins stay at 200.
    answer(false);
    answer(true);
    ASSERT_TRUE(scene());
    answer(false);
    answer(false);
    expectNormalGame(200);
}

TEST_F(Tutorial, ALessonThatNeedsACannonPutsTheRayAway) {
    open();
    // Brings out the ray while the question is still open, so the first lesson has to replace it
    // with the level 1 cannon.
    run("set UseLaser 1; wait 3");
    ASSERT_EQ(cannonLevel(), kWeaponRay);
    answer(true);
    wait(3);
    EXPECT_EQ(cannonLevel(), 1);

    // Two skips lead to the shark lesson, where the ray is brought out again. The third enters the
    // big cannon lesson, which must put level 7 in its place.
    run("press 118; press 118; set UseLaser 1; wait 3");
    ASSERT_EQ(cannonLevel(), kWeaponRay);
    run("press 118; wait 3");
    EXPECT_EQ(cannonLevel(), 7);
}

TEST_F(Tutorial, ChestsWaitForTheBannerAndLeavingEarlyCountsAsNotPlayed) {
    open();
    answer(true);
    // The chest is only noted here. None may exist one second into the banner, and exactly one
    // must be there after 2.5 seconds.
    scene()->AddChestPointToVector(visibleRect().center() + Point(200, 0));
    scene()->coinsAnimation({});
    wait(1);
    EXPECT_TRUE(scene()->getActors(kGroupChest).empty());
    wait(1.5);
    EXPECT_EQ(scene()->getActors(kGroupChest).size(), 1u);

    scene()->backToMenu();
    EXPECT_FALSE(run("menu; get TutorialPlayed").asBool());
    run("stage 1; bot 8");
    EXPECT_GT(state("shots"), 0);
}

TEST_F(Tutorial, SurvivesTouchesAnywhere) {
    open();
    answer(true);
    // Seeded from the options, so a failing run can be repeated with the same touches.
    std::mt19937 random(options.seed);
    for (int touch = 0; touch < 1500 && scene(); ++touch) {
        // Every other touch goes to the score bar, whose buttons are made for the normal game.
        const int top = touch % 2 ? options.device.height - 90 : 0;
        // With a height of 640, odd touches fall on rows 550 to 639 and even ones anywhere. The
        // rightmost 200 columns are left out.
        run(format("tap %d %d; wait 0.1", static_cast<int>(random() % (options.device.width - 200)),
                   top + static_cast<int>(random() % (options.device.height - top))));
    }
    // Surviving is not enough: the touches must have finished the tutorial or brought it past the
    // upgrade lesson.
    EXPECT_TRUE(!scene() || step() > kStepUpgradeFish);
}
