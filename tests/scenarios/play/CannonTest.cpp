/*
 * Drives the single player's cannon, mostly through pad commands, and checks pace, cost, range,
 * weapon changes and the nets that different shells open. Coins are a main measure, so several
 * tests let time pass with waitInEmptySea(), which clears the fish on every frame and keeps
 * catches from paying in. A new stage begins at level 1, and one step down from there wraps to
 * level 7.
 */
#include <set>

#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Weapons/BulletActor.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "tests/scenarios/play/PlayFixture.h"

using namespace engine;

class CannonTest : public PlayFixture {
protected:
    /// Fires one shell into an empty sea and counts the different nets that it opens.
    int netsOfOneShot() {
        // The set holds names, so a net seen on many frames counts once. Nets must therefore carry
        // different names to be told apart, and the four seconds must cover the whole burst.
        std::set<std::string> nets;
        run("pad 335");
        waitInEmptySea(4, [&] {
            for (const auto& net : scene().getActors(kGroupNet)) {
                nets.insert(net->getName());
            }
        });
        return static_cast<int>(nets.size());
    }
};

TEST_F(CannonTest, HeldFireIsPacedAndEachShotCostsLevelTimesOdds) {
    start(2);
    player().setCoins(1000);
    levelUp();
    levelUp();
    run("tap 640 300; wait 0.5");
    EXPECT_EQ(scene().getShotsFired(), 0) << "a touch on the water fires nothing";

    // SKFire() is called on each frame, about 300 times in five seconds, but only some 14 shells
    // may leave. At level 3 with odds of 2 a shell costs 6, so 14 shells bring 1000 coins down to
    // 916.
    waitInEmptySea(5, [] { scene().SKFire(visibleRect().top()); });
    EXPECT_NEAR(scene().getShotsFired(), 14, 1);
    EXPECT_EQ(player().getCoins(), 1000 - scene().getShotsFired() * 3 * 2);
}

TEST_F(CannonTest, ABulletOpensItsNetAtFullRangeAndNoneOffScreen) {
    start();
    EXPECT_EQ(netsOfOneShot(), 1);

    levelDown();
    ASSERT_EQ(weapons().getCurrentWeaponLevel(), 7);
    const int consumed = player().getCurConsume();
    EXPECT_EQ(netsOfOneShot(), 0) << "level 7 reaches beyond the top of the screen";
    EXPECT_EQ(player().getCurConsume(), consumed + 7);
    EXPECT_EQ(count(kGroupBullet), 0);
    EXPECT_EQ(scene().getParticleLayer()->getChildrenCount(), 0);
}

TEST_F(CannonTest, LevelsWrapAndMashingLeavesExactlyOneCannon) {
    start();
    for (int level : {2, 3, 4, 5, 6, 7, 1}) {
        levelUp();
        EXPECT_EQ(weapons().getCurrentWeaponLevel(), level);
    }

    player().setCoins(5000);
    for (int i = 0; i < 300; ++i) {
        switch (random48() % 6) {
            case 0: run("pad 336"); break;
            case 1: run("pad 337"); break;
            case 2: run("pad 335"); break;
            case 3: weapons().performCannonSwitch(i % 2 ? 1 : kWeaponCannon10); break;
            case 4: weapons().changeToSpecialWeapon(i % 20 == 0 ? kWeaponRay : 0); break;
            default: scene().switchNormalWeapon();
        }
        // Waits of one to nine frames let new commands arrive in the middle of a weapon change.
        waitInEmptySea(kFrame * (1 + i % 9));
    }
    waitInEmptySea(7);
    scene().switchNormalWeapon();
    waitInEmptySea(4);

    EXPECT_EQ(countWeapons(), 1);
    EXPECT_TRUE(weapons().getCurrentWeapon()->getIsShootable());
    EXPECT_TRUE(weapons().getCurrentWeapon()->getWeaponSprite()->isShown());
    EXPECT_EQ(player().getCurWeaponLevel(), weapons().getCurrentWeaponLevel());
    EXPECT_FALSE(weapons().getIsChangeToSpecialWeapon());
}

TEST_F(CannonTest, APoorPlayerGetsASmallerCannonThenTheShopThenATopUp) {
    start();
    levelDown();
    player().setCoins(3);
    fire();
    EXPECT_TRUE(waitForWeapon(3));
    EXPECT_EQ(scene().getShotsFired(), 0);

    player().setCoins(0);
    EXPECT_TRUE(waitUntil([] { return player().getCoins() == 5; }, 61));

    // The top-up left 5 coins, enough for a shot at level 3, so they are taken away again to reach
    // the shop.
    player().setCoins(0);
    fire();
    EXPECT_NE(scene().getShopDelegate(), nullptr);
}

TEST_F(CannonTest, ANewPlayerFiresFiveFogShellsAndThenOrdinaryOnes) {
    // start() would take the fog shells away, so the stage is opened directly.
    run("stage 1; wait 0.5; pad 334 0");
    EXPECT_EQ(run("get ToxicFogNum").asInt(), 5);
    for (int shot = 1; shot <= 6; ++shot) {
        const int coins = player().getCoins();
        fire();
        EXPECT_EQ(player().getCoins(), coins - 1);
        ASSERT_GT(count(kGroupBullet), 0);
        EXPECT_EQ(scene().getActors<BulletActor>(kGroupBullet).back()->getCannonType(),
                  shot <= 5 ? kShellToxicFog : kShellOrdinary);
        waitInEmptySea(0.5);
    }
    EXPECT_EQ(run("get ToxicFogNum").asInt(), 0);
}

TEST_F(CannonTest, ShellsAddTheirNetsAndABurstEndsWithTheStage) {
    start();
    player().addStrengThenNumber(1);
    const int strengthenNets = netsOfOneShot();
    EXPECT_GE(strengthenNets, 2 + 4);
    EXPECT_LE(strengthenNets, 2 + 6);

    // One firecracker goes into the counted shot and the second into the burst cut off below.
    player().addFirecrackerNumber(2);
    CCannonType::sharedType()->setType(kShellFirecracker);
    EXPECT_EQ(netsOfOneShot(), 2 + 6);
    EXPECT_EQ(scene().getParticleLayer()->getChildrenCount(), 0);

    fire();
    // The stage is left as soon as a net opens, with the rest of the burst still to come; none of
    // it may appear in the next stage.
    ASSERT_TRUE(waitUntil([] { return count(kGroupNet) > 0; }, 2));
    scene().backToMenu();
    run("stage 1");
    EXPECT_FALSE(waitUntil([] { return count(kGroupNet) > 0; }, 2));
}

TEST_F(CannonTest, AFoggedFishCarriesItsCloudFromBeyondTheScreenUntilItLeaves) {
    start();
    const Ref<BaseFishActorBase> fish = scene().getActors<BaseFishActorBase>(kGroupFish).back();
    fish->addFishNetBound(7);
    const Ref<FishNetActor> cloud = fish->getFishNetBound();
    ASSERT_NE(cloud, nullptr);
    // Moving the cloud far away shows that it follows the fish: three seconds later it must be
    // within 10 units of it again.
    cloud->setPosition({-900, -900});

    wait(3);
    ASSERT_TRUE(fish->getIsAlive());
    EXPECT_TRUE(cloud->getIsAlive());
    EXPECT_LT(cloud->getPosition().distanceTo(fish->getPosition()), 10);
    fish->removeSelfFromScene();
    EXPECT_FALSE(cloud->getIsAlive());
}
