/*
 * Takes the super weapons from loading to the return of the cannon. A full gauge or a banked
 * weapon brings in the ray, the arrow changes it for the storm, and after the last shot the cannon
 * comes back. Tests put energy, gems or stored keys in place directly, then aim and fire with pad
 * commands or scene calls. A swap takes time, so waitForWeapon() has to come before any step that
 * acts on the new weapon.
 */
#include "Classes/Hud/ScoreBarLayer.h"
#include "Classes/Play/GameBackgroundLayer.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Play/CameraAnimation.h"
#include "SharedClasses/Weapons/BulletKinds.h"
#include "SharedClasses/Weapons/SuperWeaponSelectLayer.h"
#include "SharedClasses/Weapons/WeaponSpecialBase.h"
#include "tests/scenarios/play/PlayFixture.h"

using namespace engine;

class SuperWeaponTest : public PlayFixture {
protected:
    // The full amount grows with the odds of the stage: at odds of 2 it takes 3000.
    void fillGauge() { player().setNormalGain(1500 * scene().getOddsNumber()); }
    // The cast is unchecked, so a special weapon must already be the current one.
    void pressArrow() { static_cast<WeaponSpecialBase*>(weapons().getCurrentWeapon())->supperWeaponButtonRight(); }
};

TEST_F(SuperWeaponTest, AFullGaugeFiresTheRayOnceForNothingAndTheCannonReturns) {
    start();
    levelUp();
    wait(8);
    fillGauge();
    wait(0.3);
    weapons().performCannonSwitch(1);
    ASSERT_TRUE(waitForWeapon(kWeaponRay)) << "a cannon asked for meanwhile must not replace the ray";
    // pad 336 would step a cannon up one level; with the ray in place it must change nothing.
    run("pad 336; wait 0.5");
    EXPECT_EQ(weapons().getCurrentWeaponLevel(), kWeaponRay);

    const int spent = player().getTotalConsume();
    const int caught = player().getCatchCount();
    // The second pad 335 lands half a second into the beam and must not start another, hence the
    // single laser sound below.
    run("pad 334 25; pad 335; wait 0.5; pad 335; wait 0.5");
    EXPECT_EQ(played("bgm_laser.ogg"), 1);
    EXPECT_TRUE(CameraAnimation::sharedCameraAnimation()->getBCameraAnimition());

    ASSERT_TRUE(waitForWeapon(2));
    EXPECT_GT(player().getCatchCount(), caught);
    EXPECT_EQ(player().getTotalConsume(), spent);
    EXPECT_EQ(scene().getscoreBar()->getLightValue(), -60);
    EXPECT_EQ(scene().getSceneUIMgr()->getbackgroundLayer()->getScale(), 1);
    EXPECT_EQ(countWeapons(), 1);
    EXPECT_EQ(count(kGroupBullet), 0);
}

TEST_F(SuperWeaponTest, ABossInTheFirstSecondOfABeamDoesNotRefundIt) {
    start();
    fillGauge();
    ASSERT_TRUE(waitForWeapon(kWeaponRay));
    run("pad 334 25; pad 335; wait 0.3");
    // Stands in for the boss, 0.3 s into the beam. A gain below 1500 afterwards means that the
    // energy stayed spent.
    scene().switchNormalWeapon();
    wait(10);
    EXPECT_EQ(weapons().getCurrentWeaponLevel(), 1);
    EXPECT_LT(player().getNormalGain(), 1500);
}

TEST_F(SuperWeaponTest, TheStormIsUnlockedForItsExactPriceAndExplodesAtTheAimPoint) {
    start();
    fillGauge();
    ASSERT_TRUE(waitForWeapon(kWeaponRay));
    pressArrow();
    ASSERT_TRUE(waitForWeapon(kWeaponStorm));
    run("pad 334 20");
    // The same pad value turns a cannon's aim to 135 degrees, but the storm's sprite must not turn
    // with it.
    EXPECT_EQ(weapons().getCurrentWeapon()->getWeaponSprite()->getRotation(), 0);

    // One gem short of the price of 20, so confirming leaves the storm locked. With exactly 20 the
    // same button unlocks it and the gems fall to 0.
    player().setGemNumber(19);
    fire();
    scene().button_Ok();
    EXPECT_FALSE(isWeaponUnlocked(kWeaponStorm));
    scene().button_No();

    player().setGemNumber(20);
    scene().buttonUnlockWeaponLayer();
    scene().button_Ok();
    EXPECT_EQ(player().getGemNumber(), 0);
    EXPECT_TRUE(wrapper::getBooleanForKey("unlockweapon_9"));
    EXPECT_TRUE(wrapper::getBooleanForKey("k_idSupperWeaponUnlock1"));

    const int layersBefore = scene().getActorLayer()->getChildrenCount();
    const Point target = visibleRect().center() + Point{200, 100};
    scene().shootBulletTo(target);
    ASSERT_EQ(count(kGroupBullet), 1);
    // The Ref keeps the bolt readable after the scene has let go of it.
    const Ref<BulletActor> bolt = scene().getActors<BulletActor>(kGroupBullet).front();
    ASSERT_TRUE(waitUntil([&] { return bolt->finalEvent(); }, 2));
    EXPECT_LT(bolt->getPosition().distanceTo(target), 30);
    wait(2.1);
    EXPECT_EQ(count(kGroupBullet), 0);
    EXPECT_EQ(scene().getActorLayer()->getChildrenCount(), layersBefore + 1) << "only the bolt's batch node stays";
    EXPECT_TRUE(waitForWeapon(1));
}

TEST_F(SuperWeaponTest, ThreeBankedShotsAreCountedDown) {
    start();
    wrapper::setBooleanForKey(kKeyWeaponSaveBought, true);
    wrapper::setIntegerForKey(kKeyBankedWeapons, 3);
    scene().getscoreBar()->chooseSuperWeapon(nullptr);
    ASSERT_TRUE(waitForWeapon(kWeaponRay));

    // No energy is put in the gauge here, so the bank alone supplies the shots. The 3.1 s let one
    // beam end before the next press.
    for (int left : {2, 1, 0}) {
        fire();
        EXPECT_EQ(wrapper::getIntegerForKey(kKeyBankedWeapons), left);
        waitInEmptySea(3.1);
    }
    EXPECT_TRUE(waitForWeapon(1));
    EXPECT_FALSE(scene().getbIsSupperWeaponButtonOn());
}

TEST_F(SuperWeaponTest, TheStripStoresTheChoice) {
    start();
    const Ref<SuperWeaponSelectLayer> strip = make<SuperWeaponSelectLayer>();
    strip->initLayerWithSelectedWeapon();
    // Before any press the mark stands at the ray, so this is the point from which the storm's
    // place, one item width to the right, is measured.
    const float rayX = strip->getSpriteMark()->getPositionX();

    strip->getWeaponButtonBg()[2]->activate();
    EXPECT_EQ(wrapper::getIntegerForKey(kKeySelectedSuperWeapon), kWeaponRay);
    strip->getWeaponButtonBg()[1]->activate();
    EXPECT_EQ(wrapper::getIntegerForKey(kKeySelectedSuperWeapon), kWeaponStorm);
    EXPECT_NEAR(strip->getSpriteMark()->getPositionX(), rayX + strip->getItemWidth(), 1);
}
