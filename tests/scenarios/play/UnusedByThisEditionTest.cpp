// Weapons and flows that nothing opens in this edition, called directly.

#include "Classes/Hud/ScoreBarLayer.h"
#include "Classes/Play/FightScene.h"
#include "Classes/Play/GameBackgroundLayer.h"
#include "Classes/Weapons/WeaponCannon.h"
#include "Classes/Weapons/WeaponSpecialRay.h"
#include "SharedClasses/Hud/CompactUserInfo.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/UserInfoLayerBase.h"
#include "SharedClasses/Play/CameraAnimation.h"
#include "SharedClasses/Play/GameOverLayerBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "SharedClasses/Weapons/BulletKinds.h"
#include "SharedClasses/Weapons/WeaponCannonBase.h"
#include "SharedClasses/Weapons/WeaponSpecialRayBase.h"
#include "bridge/KestovaController.h"
#include "tests/scenarios/play/PlayFixture.h"

using namespace engine;

class UnusedPlayTest : public PlayFixture {
protected:
    // Builds a bullet by hand, without a weapon. The definition comes first, then state, place,
    // target and direction; updateInfo() follows once these are set, and the scene gets the bullet
    // last. The returned Ref lets a test ask for its state after the scene has dropped it.
    template <class Bullet>
    Ref<Bullet> launch(const char* name, Point target) {
        Ref<Bullet> bullet = makeRef<Bullet>();
        EXPECT_TRUE(bullet->initWithDef(name));
        bullet->setName(name);
        bullet->resetState();
        bullet->setGroup(kGroupBullet);
        bullet->setPosition(visibleRect().bottom() + Point{0, 1});
        bullet->setTargetPosition(target);
        bullet->setMoveDirection({0, 1});
        bullet->updateInfo();
        scene().addActor(bullet);
        return bullet;
    }
};

TEST_F(UnusedPlayTest, AHarpoonHasNoRangeAndAWhirlpoolStaysFiveSecondsAtItsTarget) {
    start();
    const auto harpoon = launch<HarpoonBulletActor>("HarpoonBulletActor", {});
    const auto whirlpool = launch<SwirlBulletActor>("SwirlBulletActor", visibleRect().center());
    // The checks fall 0.8, 4.8 and 6.3 s after the launch. The harpoon is alive at the first and
    // gone at the second; the whirlpool is working at the centre at the second and finished at the
    // third.
    waitInEmptySea(0.8);
    EXPECT_TRUE(harpoon->getIsAlive());
    waitInEmptySea(4);
    EXPECT_FALSE(harpoon->getIsAlive());
    EXPECT_LT(whirlpool->getPosition().distanceTo(visibleRect().center()), 10);
    EXPECT_FALSE(whirlpool->finalEvent());
    waitInEmptySea(1.5);
    EXPECT_TRUE(whirlpool->finalEvent());
    EXPECT_EQ(count(kGroupBullet), 0);
}

TEST_F(UnusedPlayTest, ThePlainCannonAndTheChargingRayFire) {
    start();
    // The ray's number is not a cannon level, so no cannon is made and the result is null.
    EXPECT_EQ(makeWeapon<WeaponCannonBase>(kWeaponRay, Point{}), nullptr);
    const int coins = player().getCoins();
    auto* cannon = makeWeapon<WeaponCannon4Base>(visibleRect().center());
    auto* ray = makeWeapon<WeaponSpecialRayBase>(visibleRect().center(), 1500, 1500);
    root().addChild(cannon);
    root().addChild(ray);

    // A weapon made by hand starts out unable to shoot. This call must make no bullet and cost
    // nothing, so that the two calls together take 4 coins and not 8.
    cannon->shootTo(visibleRect().top());
    EXPECT_EQ(count(kGroupBullet), 0) << "it has not been switched in";
    cannon->setIsShootable(true);
    cannon->shootTo(visibleRect().top());
    EXPECT_EQ(player().getCoins(), coins - 4);

    ray->setIsShootable(true);
    ray->loadWeaponEffect();
    ray->shootTo(visibleRect().top());
    // Charging takes about two seconds: there is no laser sound yet at 1.9 s, but it has come by
    // 2.1 s.
    waitInEmptySea(1.9);
    EXPECT_EQ(played("bgm_laser.ogg"), 0);
    waitInEmptySea(0.2);
    EXPECT_EQ(played("bgm_laser.ogg"), 1);
}

TEST_F(UnusedPlayTest, TheShellLessonFollowsTheFogShotsAndEndsOnTheNextStage) {
    run("stage 1; wait 0.5; pad 334 0");
    player().setSpecialCannonTeaching(kTeachingEquippedTip);
    // Five shots pass through four states, because the second and the third shot both leave the
    // lesson at kTeachingAwaitMoreShots.
    for (int step : {kTeachingAwaitFirstShots, kTeachingAwaitMoreShots, kTeachingAwaitMoreShots,
                     kTeachingAwaitLastShots, kTeachingAwaitNextStage}) {
        run("pad 335; wait 0.5");
        EXPECT_EQ(player().getSpecialCannonTeaching(), step);
    }
    // More shots would not end the lesson. It waits for a stage to be entered anew, so the game is
    // left and stage 1 opened again.
    scene().backToMenu();
    run("stage 1; wait 1");
    EXPECT_EQ(player().getSpecialCannonTeaching(), kTeachingDone);
    EXPECT_EQ(player().getStrengThenNumber(), 5);
    scene().specialCannonTeachingEnd();
    wait(2);
}

TEST_F(UnusedPlayTest, ABannerAdSwapsThePlayerPanelsAndGivesThemBack) {
    start();
    wait(2);
    const Node& full = *scene().getSceneUIMgr()->getuserInfoLayer();
    const Node& compact = *scene().getSceneUIMgr()->getCompactUserInfo();
    scene().advertisingStart();
    wait(1.5);
    // The full panel moves up by 100 while the compact one comes in from 360 left of the visible
    // edge. The end of the ad must undo both moves exactly.
    EXPECT_EQ(full.getPosition(), Point(0, 100));
    EXPECT_EQ(compact.getPositionX(), visibleRect().minX());
    scene().advertisingEnd();
    wait(1.5);
    EXPECT_EQ(full.getPosition(), Point(0, 0));
    EXPECT_EQ(compact.getPositionX(), visibleRect().minX() - 360);

    // On this tablet set the hide button is shown, but in a place of its own that the banner leaves alone.
    Node& topMenu = *scene().getUILayer()->getChildByTag(5);
    const Node& share = *topMenu.getChildByTag(7);
    const Node& hide = *topMenu.getChildByTag(8);
    ASSERT_TRUE(hide.isVisible());
    EXPECT_EQ(share.getPosition(), hud::placeOf(ScoreBarLayer::m_ButtonItem1));
    EXPECT_NE(hide.getPosition(), share.getPosition());
}

TEST_F(UnusedPlayTest, CreaturesReplaceEachOtherAndFlashAndMissNoticeGoByThemselves) {
    start();
    GameBackgroundLayer& floor = *scene().getSceneUIMgr()->getbackgroundLayer();
    floor.initNPCLevel1();
    floor.initNPCLevel2();
    // The 1 is a child that the floor keeps; the 6 belong to the second creature. Had the first
    // one stayed, the count would be higher.
    EXPECT_EQ(floor.getChildrenCount(), 1 + 6);
    floor.initNPCLevel4();
    EXPECT_EQ(floor.getChildrenCount(), 1 + 4);

    CameraAnimation::sharedCameraAnimation()->startFullScreen(10);
    weapons().superWeaponMissed();
    // Nothing stops the two effects by hand. The flash is still on after 0.2 s, and after 1.6 s it
    // has ended and the pointer to the miss sprite has been cleared.
    wait(0.2);
    EXPECT_TRUE(CameraAnimation::sharedCameraAnimation()->getBFullScreenColor());
    wait(1.4);
    EXPECT_FALSE(CameraAnimation::sharedCameraAnimation()->getBFullScreenColor());
    EXPECT_EQ(weapons().getSpriteMiss(), nullptr);
}

TEST_F(UnusedPlayTest, TheFightCanSendFishGroupsAndBuildItsPanelByHand) {
    run("fight; wait 0.1");
    auto& fight = static_cast<FightScene&>(scene());
    fight.addFishGroup();
    const int firstGroup = count(kGroupFish);
    // The group comes in bit by bit, so the count taken right after the call has to grow within
    // 0.6 s.
    wait(0.6);
    EXPECT_GT(count(kGroupFish), firstGroup);

    wait(5);
    // Gives the left player a score first, so that the 0 at the end proves that the panel's button
    // reset it.
    fight.addPointL(7);
    auto* panel = make<GameOverLayerBase>();
    panel->initWithMenuTarget(&fight);
    root().addChild(panel, 2000);
    run("press 1");
    EXPECT_EQ(PlayerActorBase::sharedActorTL()->getPlayerFightScore(), 0);
}

TEST_F(UnusedPlayTest, TheLevel10CannonFiresItsOwnBulletWhichOpensItsOwnNet) {
    start(3);
    const int coins = player().getCoins();
    auto* cannon = makeWeapon<WeaponCannonExtBase>(kWeaponCannon10, visibleRect().left() + Point{20, 0}, kSeatSingle);
    root().addChild(cannon);
    cannon->showButtonAct("Effect_plus_", true);
    cannon->shootTo(visibleRect().right());
    // A shot costs the cannon's level times the odds of the stage, here 10 times the odds.
    EXPECT_EQ(player().getCoins(), coins - 10 * scene().getOddsNumber());
    EXPECT_EQ(scene().getActors<BulletActor>(kGroupBullet).front()->getDef(), "BulletActor10");

    // The net opens and closes within the 4 s, so a look at the end would miss it. The callback
    // looks during the wait and remembers that exactly one net was open.
    bool hasOpened = false;
    waitInEmptySea(4, [&] { hasOpened |= count(kGroupNet) == 1; });
    EXPECT_TRUE(hasOpened);
    EXPECT_EQ(count(kGroupNet) + count(kGroupBullet), 0);
}

TEST_F(UnusedPlayTest, TheRaysOtherBeamAndTheLightsPlayAndLeaveWithTheStage) {
    start();
    auto* ray = makeWeapon<WeaponSpecialRay>(visibleRect().center(), 1500, 1500);
    root().addChild(ray);
    // This sprite and the next one have no check of their own. They play during the waits below
    // and must go down with the stage in backToMenu().
    ray->addSpriteX("xuli", "SmallItem.png");
    scene().getSceneUIMgr()->getbackgroundLayer()->addSpriteX("xuli", "SmallItem.png", visibleRect().center(), 30, 2);
    EXPECT_TRUE(makeRef<XuliActor>()->initWithDef("XuliActor"));

    player().setNormalGain(100);
    // This call takes its target as text, hence toString(). It has to spend the whole gain at
    // once, whatever its size, and the ray can shoot again when the beam is over.
    ray->addRayBullet(toString(visibleRect().top()), kSeatSingle);
    EXPECT_EQ(player().getNormalGain(), 0);
    EXPECT_EQ(count(kGroupBullet), 1);
    waitInEmptySea(3.1);
    EXPECT_EQ(count(kGroupBullet), 0);
    EXPECT_TRUE(ray->getIsShootable());
    scene().backToMenu();
    wait(1);
}

TEST_F(UnusedPlayTest, TheBigPrizeStaysFiveSecondsAndThePanelsComeBackAfterAnAd) {
    start();
    scene().BigPrize();
    scene().showGetMoneyLayer();
    scene().strengThenEquipTip();
    scene().actionForAdShow();
    const Node& panel = *scene().getSceneUIMgr()->getuserInfoLayer();
    // At 2.1 s the prize is still there and the ad has pushed the panel above the visible area. At
    // 5.2 s the prize has gone by itself, and the panel is back because the ad was ended.
    wait(2.1);
    EXPECT_EQ(count(kGroupBigGoldPrize), 1);
    EXPECT_GT(panel.getPositionY(), visibleRect().maxY());
    scene().terminateAdMobShown();
    wait(3.1);
    EXPECT_EQ(count(kGroupBigGoldPrize), 0);
    EXPECT_EQ(panel.getPosition(), Point(0, 0));
}

TEST_F(UnusedPlayTest, TheFrameIsReadUpToItsEdgeAndNeverFromOutside) {
    start();
    // The pixels are read from the drawn frame, so there has to be one.
    Director::shared().draw();
    Image image;
    // A width and height of 0 mean up to the edge: in a frame of 1280 by 720 that leaves 1280 -
    // 1200 = 80 and 720 - 700 = 20.
    ASSERT_TRUE(GameSceneBase::getGameSceneFromBuffer(image, 1200, 700, 0, 0));
    EXPECT_EQ(Size(image.width, image.height), Size(80, 20));
    EXPECT_FALSE(GameSceneBase::getGameSceneFromBuffer(image, 1280, 0, 1, 1));
    EXPECT_FALSE(GameSceneBase::getGameSceneFromBuffer(image, 0, 0, -1, 1));
    // Zero stands for the edge when both sizes are 0; a width of 0 with a real height is refused.
    EXPECT_FALSE(GameSceneBase::getGameSceneFromBuffer(image, 0, 0, 0, 1));
}

TEST_F(UnusedPlayTest, TheExitDialogAsksTheHostAndItsAnswerLeavesTheStage) {
    start();
    scene().showExitDialog(1);
    // The short wait lets the host's dialog open before it is answered. The stage is left on the
    // answer, not on the request.
    run("wait 0.1; answer 1; wait 0.5");
    EXPECT_EQ(GameSceneBase::shareGameSceneBase(), nullptr);
    EXPECT_EQ(state("status"), kStatusStartMenu);
}

TEST_F(UnusedPlayTest, AWaitingRewardBoardPausesTheStageUntilItCloses) {
    run("menu");
    const auto game = makeRef<GameScene>();
    ASSERT_TRUE(game->initWithDef("Scene_Main", 1));
    // The board must be handed over before setCurScene() makes the stage current, which is why the
    // scene is built by hand and not with start().
    game->setDRLayer(Layer::create());
    GameCtrlBase::sharedGame()->setCurScene(game);
    wait(1);
    EXPECT_NE(root().getChildByTag(kRootTagDailyReward), nullptr);
    fire();
    EXPECT_EQ(scene().getShotsFired(), 0);
    scene().drLayerDidColsed();
    fire();
    EXPECT_EQ(scene().getShotsFired(), 1);
}
