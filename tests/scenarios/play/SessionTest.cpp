/*
 * Plays sessions through and checks how they unfold: waves, prize seasons, the boss, music, catch
 * rules, nets, leaving and swallowed shots. A test calls start(), sets player, scene or rule state
 * directly, then waits a fixed time or polls with waitUntil() until a state shows. ASSERT guards a
 * step that the rest of the test builds on. netOver() hands fish and net straight to the
 * controller that session() finds, so a net can be judged without a cannon shot.
 */
#include <filesystem>

#include "Classes/Data/GameSetting.h"
#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Menus/StageSelectLayerBase.h"
#include "SharedClasses/MisssionSystem/MSBossSessionController.h"
#include "SharedClasses/Play/BasicGameSessionController.h"
#include "SharedClasses/Weapons/CreateGameObject.h"
#include "SharedClasses/Weapons/FishNetCollideHandler.h"
#include "SharedClasses/Weapons/TLCaptureDataManager.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/KestovaController.h"
#include "tests/scenarios/play/PlayFixture.h"

using namespace engine;

class PlaySessionTest : public PlayFixture {
protected:
    // Looks the controller up on each call, so it follows a change of session. The cast is
    // unchecked: the list must not be empty, and its first entry must be a
    // BasicGameSessionController.
    static BasicGameSessionController& session() {
        return *static_cast<BasicGameSessionController*>(scene().getSessionControllers().front().get());
    }

    /// Gathers fish in the middle of the screen and opens a net over them.
    FishNetActor* netOver(int fishCount) {
        // At least fishCount fish have to be there before the resize below, which then just cuts
        // the list and adds no empty entries.
        EXPECT_TRUE(waitUntil([&] { return count(kGroupFish) >= fishCount; }, 10));
        BasicGameSessionController::Fishes fishes = scene().getActors<BaseFishActorBase>(kGroupFish);
        fishes.resize(fishCount);
        for (const auto& fish : fishes) {
            fish->setPosition(visibleRect().center());
        }
        FishNetActor* net = CreateGameObject::FishNet(visibleRect().center(), 7, kShellOrdinary, kSeatSingle);
        scene().addActor(net);
        // The second pass shows the net the same fish again, so a fish that was judged twice would
        // change the result.
        for (int pass = 0; pass < 2; ++pass) {
            session().updateAllFishes(fishes, {net}, 0);
        }
        return net;
    }
};

TEST_F(PlaySessionTest, AWaveBringsStarfishHurriesOffAndGivesWayToManyFishAndTheNextWave) {
    start();
    wait(258);
    EXPECT_EQ(count(kGroupStarfish), 0);
    wait(3);
    EXPECT_EQ(count(kGroupStarfish), 5);
    wait(16);
    EXPECT_EQ(count(kGroupStarfish), 0);

    ASSERT_TRUE(waitUntil([] { return session().getFishSpeedFactor() == 3; }, 25));
    wait(2.1);
    EXPECT_EQ(session().getFishSpeedFactor(), 4);
    // Taken while the wave's fish are still alive. A fall to less than half of it shows that their
    // nodes were freed.
    const int nodesInTheWave = Node::getAliveCount();
    ASSERT_TRUE(waitUntil([] { return player().getManyFish(); }, 40));
    EXPECT_LT(Node::getAliveCount(), nodesInTheWave / 2) << "the pools keep the wave's fish";
    EXPECT_TRUE(waitUntil([] { return count(kGroupFish) > 0; }, 10));
    EXPECT_TRUE(scene().getAddPrizeGroup());

    ASSERT_TRUE(waitUntil([] { return !player().getManyFish(); }, 200));
    wait(5);
    // One controller in the list means that the next wave replaced the old session and was not
    // added beside it; its speed factor starts again at 1.
    EXPECT_EQ(scene().getSessionControllers().size(), 1u);
    EXPECT_EQ(session().getFishSpeedFactor(), 1);
    EXPECT_GT(count(kGroupFish), 0);
}

TEST_F(PlaySessionTest, OnTheOldPathsAPrizeSeasonComesBetweenTwoWaves) {
    start();
    player().setUseNewPath(false);
    player().setCurConsume(100);
    player().setCurReturn(60);
    scene().startFishSession();
    ASSERT_TRUE(waitUntil([] { return session().getSessionType() == kSessionFishSeason; }, 40));

    // The parades last 10 + 15 = 25 s, so the season is still on at 24 s and over at 26 s.
    waitInEmptySea(24);
    EXPECT_EQ(session().getSessionType(), kSessionFishSeason) << "two parades take 10 s and 15 s";
    waitInEmptySea(2);
    EXPECT_EQ(session().getSessionType(), kSessionGameMain);
}

TEST_F(PlaySessionTest, AnUnluckyPlayerGetsTheCirclePrize) {
    start();
    player().setUseNewPath(false);
    player().setCurConsume(100);
    // One less than the 60 in the test before. Out of 100 consumed, a return of 59 brings the
    // circle prize and 60 the two parades.
    player().setCurReturn(59);
    scene().startFishSession();
    ASSERT_TRUE(waitUntil([] { return session().getSessionType() == kSessionFishSeason; }, 40));
    wait(1);
    EXPECT_GT(count(kGroupFish), 0);
    EXPECT_TRUE(waitUntil([] { return session().getSessionType() == kSessionGameMain; }, 120)) << "it swims off";
}

TEST_F(PlaySessionTest, TheBossComesBeforeATrackAndSendsTheRayAway) {
    start();
    player().setNormalGain(1500);
    ASSERT_TRUE(waitForWeapon(kWeaponRay));
    // The track is asked for first, yet the boss has to come before it. The request must outlast
    // the boss and be met by the next startFishSession().
    scene().startFishTrack(55001);
    scene().startBossSession();
    ASSERT_TRUE(waitUntil([] { return session().getSessionType() == kSessionBoss; }, 40));
    EXPECT_TRUE(waitForWeapon(1));
    EXPECT_EQ(countWeapons(), 1);

    MSBossSessionController::setBossHP(0);
    ASSERT_TRUE(waitUntil([] { return session().getSessionType() == kSessionGameMain; }, 1));
    scene().startFishSession();
    ASSERT_TRUE(waitUntil([] { return session().getSessionType() == kSessionMissionFish; }, 200));
    EXPECT_EQ(scene().getCurTrackIndex(), 55001);
}

TEST_F(PlaySessionTest, TheMusicButtonGoesRoundTheSixTunesOrOpensTheOperatorsPlayer) {
    start(4);
    // Three presses cover both the step to the next tune and the wrap from the sixth to the first.
    for (const char* tune : {"music_5.ogg", "music_6.ogg", "music_1.ogg"}) {
        run("press 6; wait 0.1");
        EXPECT_EQ(Audio::shared().getBackgroundMusicFile(), tune);
    }
    EXPECT_TRUE(callsOf("showMusicPlayer").empty());

    GameSetting::sharedGameSetting()->setEnableQuenza(true);
    ModuleCustomConfig::disableCMGCMusic = false;
    scene().changeMusic();
    EXPECT_EQ(callsOf("showMusicPlayer").size(), 1u);
}

TEST_F(PlaySessionTest, ANetJudgesItsFishOnceAndWeakensWithEach) {
    start(2);
    // A net starts at 100 and loses 20 for a fish it judges, so four fish leave 20.
    EXPECT_EQ(netOver(4)->getCurRatio(), 100 - 4 * 20);
}

TEST_F(PlaySessionTest, TheFourthStageTakesItsChancesFromTheShippedFile) {
    start(4);
    const TLCaptureDataManager builtIn;
    const TLCaptureDataManager::Attempt smallFish{.fishLevel = 10, .netLevel = 7};
    const int chance = TLCaptureDataManager::sharedManager()->chanceOf(smallFish);
    // Without this check, a chance that had dropped to zero would also pass as different from the
    // built-in one.
    EXPECT_GT(chance, 0);
    EXPECT_NE(chance, builtIn.chanceOf(smallFish));
}

TEST_F(PlaySessionTest, TheSecondCatchRuleTakesOverWhenSwitchedOn) {
    start();
    FishNetCollideHandler* rule = FishNetCollideHandler::shareFishNetCollideHandler();
    EXPECT_FALSE(rule->getTested());
    rule->setTested(true);
    rule->setSceneIdx(2);
    wait(3);
    for (const auto& fish : scene().getActors<BaseFishActorBase>(kGroupFish)) {
        // With prize and expectation equal, the result turns on the value given to setKengDie2():
        // at 1 none of the three fish is caught, at -0.01 all three are.
        fish->setPrizeScore(1);
        fish->setExpectation(1);
    }

    const int caught = player().getCatchCount();
    rule->setKengDie2(1);
    netOver(3);
    EXPECT_EQ(player().getCatchCount(), caught);
    rule->setKengDie2(-0.01f);
    netOver(3);
    EXPECT_EQ(player().getCatchCount(), caught + 3) << "within the budget, an expectation equal to the prize is sure";
}

TEST_F(PlaySessionTest, ALevelUpRainsNetsForFiveSecondsAndLeavesNone) {
    start();
    scene().levelUp();
    waitInEmptySea(4.5);
    EXPECT_GT(count(kGroupNet), 0);
    // This is 6.2 s after the level-up, which leaves 1.2 s past the fifth second for the last nets
    // to close.
    waitInEmptySea(1.7);
    EXPECT_EQ(count(kGroupNet), 0);
}

TEST_F(PlaySessionTest, LeavingSavesTheCoinsAndDestroysTheScene) {
    start(2);
    const int coins = player().getCoins();
    // Stage 2 counts the 10 double, so the player who is loaded again on stage 4 must have 20
    // more.
    scene().addPlayerMoney(10);
    scene().EnterSceneSelect2();
    wait(0.1);
    EXPECT_EQ(GameSceneBase::shareGameSceneBase(), nullptr);
    EXPECT_NE(StageSelectLayerBase::GetSingle(), nullptr);
    EXPECT_EQ(state("status"), kStatusStageSelect);

    start(4);
    EXPECT_EQ(player().getCoins(), coins + 20);
    EXPECT_EQ(weapons().getCurrentWeaponLevel(), 1);
}

TEST_F(PlaySessionTest, AHiddenHudALockAndAPauseEachSwallowTheShot) {
    start();
    scene().hideAllUI();
    EXPECT_FALSE(weapons().getCurrentWeapon()->isVisible());
    // This press just brings the hidden weapon back; the shot count is still 0 when it is read
    // below.
    fire();
    EXPECT_TRUE(weapons().getCurrentWeapon()->isVisible());

    scene().lockScoreBar();
    fire();
    EXPECT_EQ(played("bgm_rayover.ogg"), 1);
    scene().unlockScoreBar();
    // One unlock more than there were locks. The surplus must do no harm: the last shot of the
    // test still goes through.
    scene().unlockScoreBar();

    scene().pauseGameBG(visibleRect().center());
    fire();
    scene().pauseGame();
    EXPECT_EQ(state("status"), kStatusPlay) << "no pause menu opened, so the remote stays in the game";
    scene().removeBlurBG();
    wait(0.5);
    // Covers the three swallowed presses together. The press after it proves that shooting works
    // again once the hiding, the lock and the pause are lifted.
    EXPECT_EQ(scene().getShotsFired(), 0);
    fire();
    EXPECT_EQ(scene().getShotsFired(), 1);
}

TEST_F(PlaySessionTest, TheShareButtonTakesOnePictureAtATime) {
    start();
    scene().saveImage();
    // Comes right behind the first request, and the third follows a second later. A single camera
    // sound shows that both were dropped.
    scene().saveImage();
    wait(1);
    scene().saveImage();
    wait(1);
    EXPECT_TRUE(std::filesystem::exists(filesFolder() / "MarevoSnapshot.jpg"));
    EXPECT_EQ(played("bgm_camera.ogg"), 1);
    EXPECT_NE(root().getChildByTag(kRootTagShareScreen), nullptr);
}
