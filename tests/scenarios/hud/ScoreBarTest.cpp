/*
 * Plays a running stage through scripted keys, taps and waits, then compares what the HUD shows
 * with what the player, the weapon bank and the scene hold. The fixture's accessors look up the
 * current scene on each call, so they work only between start() and leaving the stage. Stored keys
 * and the device are set before start(), because the stage reads them on its way up. The waits
 * matter as much as the commands: each gives the game time to react before the next check.
 */
#include "Classes/Data/GameSetting.h"
#include "Classes/Hud/CDebugBox.h"
#include "Classes/Hud/GameSceneTipContrller.h"
#include "Classes/Hud/NumberScrollLabel.h"
#include "Classes/Hud/ProcessSprite.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/GameSceneTipLayer.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/StaticGameUIBase.h"
#include "SharedClasses/Hud/ToolTip.h"
#include "SharedClasses/Hud/UserInfoLayerBase.h"
#include "SharedClasses/Menus/StageSelectLayerBase.h"
#include "SharedClasses/Menus/TutorialConfirmLayer.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/MisssionSystem/MSMissionExtractingManager.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "bridge/Store.h"
#include "tests/drive/Probe.h"
#include "tests/scenarios/hud/StageFixture.h"

using namespace engine;

namespace {

// Tags handed to press(), counted from 1, so kStages is 3 and kOptions is 4. They have to agree
// with the tags on the pause menu's items.
enum PauseItem { kResume = 1, kGiveUp, kStages, kOptions };
constexpr int kShellPopupTag = 9026;

class ScoreBar : public StageFixture {
protected:
    static ScoreBarLayer& bar() { return *scene().getscoreBar(); }
    static int banked() { return wrapper::getIntegerForKey(kKeyBankedWeapons); }
    static Node* toolTip() { return scene().getScene()->getChildByTag(ToolTip::kBubbleTag); }

    // Looks only at the direct children of the scene and returns the first match, or null. The
    // bank offer and the stage offer are both boxes of this type, so a test has to close one
    // before it can tell that another has come.
    static TutorialConfirmLayer* confirmBox() {
        for (const Ref<Node>& child : scene().getScene()->getChildren()) {
            if (auto* box = dynamic_cast<TutorialConfirmLayer*>(child.get())) return box;
        }
        return nullptr;
    }

    // Sets the gain to exactly the count that GameSetting calls full, then lets the game run for a
    // moment, since the reward is given by the running stage and not by the setter.
    void fillGauge() {
        player().setNormalGain(GameSetting::sharedGameSetting()->getNormalCoinCount());
        wait(0.1);
    }
    void pause() { run(format("key %d; wait 1", kKeyBack)); }
    void press(int tag) { run(format("press %d; wait 1.5", tag)); }

    // The level is set first because levelUp() takes no argument and has to find the new level on
    // the player.
    void reachLevel(int level) {
        player().setPlayerLevel(level);
        scene().levelUp();
        wait(1);
    }
};

TEST_F(ScoreBar, TheCounterFollowsTheCoinsAndTheCountdownShowsWhenTheyRunLow) {
    start();
    run("bot 5; wait 8");
    EXPECT_EQ(bar().getBulletsLabel()->getShownNumber(), state("coins"));
    EXPECT_FALSE(bar().gettimeLayer()->isVisible());

    // The label stops at seven nines although the player holds 12000000, so here it must differ
    // from the real count. The wait gives the digits time to scroll there.
    player().setCoins(12000000);
    wait(3);
    EXPECT_EQ(bar().getBulletsLabel()->getShownNumber(), 9999999);

    player().setCoins(50);
    wait(0.1);
    EXPECT_TRUE(bar().gettimeLayer()->isVisible());
    // The tip need only be seen at some moment within a second, so it is polled. The same poll at
    // 500 coins must run out without seeing it.
    EXPECT_TRUE(waitUntil([] { return bar().getMoneyTip()->isVisible(); }, 1));
    player().setCoins(500);
    wait(0.1);
    EXPECT_FALSE(waitUntil([] { return bar().getMoneyTip()->isVisible(); }, 1));
}

class ScoreBarOn : public ScoreBar, public testing::WithParamInterface<host::Device> {};
// The width becomes the name of each case, and test names must be unique, so a further device
// needs a width not yet in the list.
INSTANTIATE_TEST_SUITE_P(Screens, ScoreBarOn,
                         testing::Values(host::Device{}, host::Device{1024, 768, 40}, host::Device{800, 600, 5},
                                         host::Device{320, 240, 3}),
                         [](const auto& screen) { return std::to_string(screen.param.width); });

TEST_P(ScoreBarOn, TheHandStartsWhollyOnScreenAndPointsAtTheSuperWeapon) {
    options.device = GetParam();
    start();
    const Rect hand = scene().getScene()->getChildByTag(kRootTagHandCursor)->getBoundingBox();
    EXPECT_GE(hand.minY(), visibleRect().minY());
    EXPECT_LE(hand.maxX(), visibleRect().maxX());
    key(kKeyOK);
    EXPECT_NE(confirmBox(), nullptr) << "the button offers the bank";
}

TEST_F(ScoreBar, EveryWayOutOfThePauseMenuLeavesTheRemoteWorking) {
    start();
    pause();
    key(kKeyOK);
    wait(1);
    EXPECT_FALSE(state("paused")) << "the hand starts on Resume";

    pause();
    press(kStages);
    EXPECT_EQ(state("status"), kStatusStageSelect);
    // Back leads from the stage list to the pause menu, but from the options straight into play.
    // That is why no second Resume is needed below.
    run(format("key %d; wait 1.5", kKeyBack));
    EXPECT_EQ(state("status"), kStatusPauseMenu);
    press(kOptions);
    EXPECT_EQ(state("status"), kStatusOptions);
    run("back; wait 1.5");
    EXPECT_FALSE(state("paused"));
    EXPECT_EQ(state("status"), kStatusPlay);

    pause();
    press(kGiveUp);
    EXPECT_EQ(state("status"), kStatusStartMenu);
    // m_maskSp is static and can still be read here, whereas bar() would go through a scene that
    // has been left.
    EXPECT_EQ(ScoreBarLayer::m_maskSp, nullptr) << "the bar has gone with its stage";
}

// The key that marks the bank as bought is not set, so a full gauge turns into the ray at once.
// One shot uses it up, the first cannon returns and nothing is banked.
TEST_F(ScoreBar, WithoutTheBankAFullGaugeBringsTheRayOnce) {
    start();
    tap(ScoreBarLayer::m_ArmsPoint);
    wait(1);
    ASSERT_NE(confirmBox(), nullptr) << "the button offers the bank";
    confirmBox()->cancel();

    fillGauge();
    wait(3);
    ASSERT_EQ(weaponLevel(), kWeaponRay);
    fire();
    wait(9);
    EXPECT_EQ(weaponLevel(), kWeaponFirstCannon);
    EXPECT_EQ(banked(), 0);
    EXPECT_NEAR(bar().getLightBlood()->getRotation(), -60, 20);
}

TEST_F(ScoreBar, TheBankHoldsThreeWeaponsAndItsButtonFiresThem) {
    run("set k_isBuyedSupperWeaponSave true");
    start();
    // The bank grows 1, 2, 3 and then stays at 3. A tool tip comes with the first weapon and with
    // the one that fills the bank; the wait of 5.5 lets it go, or the tip of round 1 would still
    // be found in round 2.
    for (int gauges = 1; gauges <= 4; ++gauges) {
        fillGauge();
        EXPECT_EQ(banked(), std::min(gauges, 3));
        EXPECT_EQ(toolTip() != nullptr, gauges == 1 || gauges == 3) << gauges;
        wait(5.5);
    }
    // The fourth gauge was emptied too, although the bank had no room for another weapon.
    EXPECT_EQ(player().getNormalGain(), 0);
    EXPECT_NE(scene().getMiddleLayer()->getChildByTag(kFullBankRainbowTag), nullptr);

    // A second press puts the weapon back unspent.
    for (int level : {kWeaponRay, kWeaponFirstCannon, kWeaponRay}) {
        tap(ScoreBarLayer::m_ArmsPoint);
        wait(4);
        EXPECT_EQ(weaponLevel(), level);
        EXPECT_EQ(bar().getpNormalWeaponMark()->isVisible(), level == kWeaponRay);
    }
    // The presses above end with the ray in hand and all three weapons still banked. Each shot
    // takes one, leaving 2, 1 and 0, with no further press of the button; the cannon returns only
    // after the last.
    for (int left = 2; left >= 0; --left) {
        fire();
        wait(4);
        EXPECT_EQ(banked(), left);
    }
    wait(4);
    EXPECT_EQ(weaponLevel(), kWeaponFirstCannon);
}

TEST_F(ScoreBar, ALaserChargeBringsTheRayAndGivingUpKeepsTheEnergy) {
    run("set LaserNum 1");
    start();
    player().setNormalGain(700);
    key(kKeyLaser);
    wait(3);
    EXPECT_EQ(weaponLevel(), kWeaponRay);
    // The 700 leave the gauge while the ray is in hand. As the stage is given up before the ray is
    // fired, the next stage must start with them again.
    EXPECT_EQ(player().getNormalGain(), 0);
    pause();
    press(kGiveUp);
    run("stage 1; wait 0.1");
    EXPECT_EQ(player().getNormalGain(), 700);
}

TEST_F(ScoreBar, TheShellPopupLoadsOnlyShellsThatThePlayerHas) {
    // Opens the popup, taps the item tagged with the shell and returns the type then loaded. The
    // menu is taken to be the popup's last child. removeWeaponTypeSwitch() returning false means
    // that there was no popup left to remove.
    const auto choose = [&](ShellType shell) {
        tap(ScoreBarLayer::m_maskSp);
        const Node* popupMenu = bar().getChildByTag(kShellPopupTag)->getChildren().back();
        tap(popupMenu->getChildByTag(shell));
        EXPECT_FALSE(bar().removeWeaponTypeSwitch()) << "a choice closes the popup";
        return CCannonType::sharedType()->getType(false);
    };
    run("set ToxicFogNum 2");
    start();
    // No firecrackers are in stock, so the choice closes the popup but the ordinary shell stays
    // loaded. The two toxic fog shells go 2, 1, 0, and the last shot brings the ordinary shell
    // back.
    EXPECT_EQ(choose(kShellFirecracker), kShellOrdinary);
    EXPECT_EQ(choose(kShellToxicFog), kShellToxicFog);
    fire();
    EXPECT_EQ(player().getToxicFogNumber(), 1);
    fire();
    EXPECT_EQ(CCannonType::sharedType()->getType(false), kShellOrdinary);
}

TEST_F(ScoreBar, LevelsOfferTheStagesOnceAndTheTopLevelFillsTheBar) {
    start();
    for (int level : {5, 10, 15}) {
        reachLevel(level);
        ASSERT_NE(confirmBox(), nullptr) << level;
        ui().cancelEnterScene();
        wait(1);
        // A second levelUp() at the same level must not repeat an offer that was turned down.
        scene().levelUp();
        EXPECT_EQ(confirmBox(), nullptr) << level;
    }
    EXPECT_TRUE(player().isSceneOpened(3));

    reachLevel(PlayerActorBase::kMaxLevel);
    const Sprite& fill = *ui().getuserInfoLayer()->getProcesssprite()->getMoveSprite();
    EXPECT_EQ(fill.getPositionX(), 0) << "only a full bar is centred on its track";
}

TEST_F(ScoreBar, AcceptingAStageOfferOpensTheStageList) {
    start();
    reachLevel(5);
    confirmBox()->dismiss();
    wait(2);
    EXPECT_EQ(state("status"), kStatusStageSelect);
    const Node* list = KestovaController::sharedKestovaController()->getStageSelectLayer();
    // The cast is to a reference, so a layer of another type throws and fails the test instead of
    // giving a null pointer.
    EXPECT_EQ(dynamic_cast<const StageSelectLayerBase&>(*list).getCurrentPage(), 1);
    const Node* hand = list->getChildByTag(KestovaController::kCursorTag);
    // Copied by value, because the hand itself moves with the key press.
    const Point before = hand->getPosition();
    key(kKeyLeft);
    EXPECT_LT(hand->getPositionX(), before.x);
}

TEST_F(ScoreBar, TheDeveloperPanelWorksAndClosesWithoutATrace) {
    const auto choose = [&](const std::string& caption) {
        // Activating an item may add or remove nodes, so the loop runs over a copy of the
        // children, whose references keep them alive. A caption that is not found is passed over
        // silently; only the checks at the end reveal it.
        const std::function<void(Node*)> search = [&](Node* node) {
            auto* item = dynamic_cast<MenuItemLabel*>(node);
            if (item && dynamic_cast<Label&>(*item->getLabel()).getString() == caption) return item->activate();
            for (const Ref<Node>& child : std::vector(node->getChildren())) {
                search(child);
            }
        };
        search(scene().getScene());
    };
    start();
    const Ref<CDebugBox> box = makeRef<CDebugBox>();
    scene().getScene()->addChild(box, 3000);
    for (const char* caption :
         {"Open test panel", "Set coins", "Add fish...", "Back", "Add gems", "Close test panel"}) {
        choose(caption);
    }
    EXPECT_EQ(player().getCoins(), 10000);
    EXPECT_EQ(player().getGemNumber(), 100);
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(box->getChildrenCount(), 1);
}

TEST_F(ScoreBar, TheDeveloperPanelGrantsFreeShotsAndSwapsTheMission) {
    start();
    CDebugBox::addCannon("12");
    EXPECT_EQ(DRFreeWeaponController::shareDRFreeWeaponController()->getRemainFreeCannonCount(), 12);
    for (int id : {71005, 71001}) {
        CDebugBox::changeMissionId(std::to_string(id));
        wait(4);
        const MissionModel* running = MSController::sharedMissionController()->getCurrentMission();
        // Must come before the comparison, since two null pointers would count as equal.
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(running, MSMissionExtractingManager::getInstance()->getMissionByID(id));
    }
}

TEST_F(ScoreBar, FreeShotsGrantedAgainNextDayAreSavedForThatDay) {
    start();
    DRFreeWeaponController& freeCannons = *DRFreeWeaponController::shareDRFreeWeaponController();
    CDebugBox::addCannon("12");
    sandbox().moveClock(24 * 60 * 60);
    CDebugBox::addCannon("12");
    // Reads the grant back from storage, so the check does not rest on the count still held in
    // memory.
    freeCannons.loadFreeWeaponDBData();
    EXPECT_EQ(freeCannons.getRemainFreeCannonCount(), 12) << "the same count is written again, with the new date";
}

TEST_F(ScoreBar, TheDormantHintsAndEffectsFindTheirPictures) {
    start();
    Node* canvas = Node::create();
    for (int i = 0; i < 2; ++i) {
        GameSceneTipContrller::superWeaponFirstUseTip(canvas);
        GameSceneTipContrller::superWeaponUnusefulTip(canvas);
    }
    // One first-use tip from the first round plus one of the other tips from each round: 1 + 2 =
    // 3.
    EXPECT_EQ(canvas->getChildrenCount(), 3) << "the first-use tip shows once";

    make<StaticGameUIBase>()->dowsStaticGameUI(canvas, 1);
    bar().NormalGain({400, 200});
    bar().newWeaponNotifySelectorOpen();
    bar().laserInPont();
    auto* tips = hud::place(scene().getScene(), make<GameSceneTipLayer>(), {});
    tips->showUserCenterRegisterTip();
    tips->showFishSessionTip(1);
    tips->hideFishSessionTip();
    scene().saveImage(nullptr);
    wait(1);
    ui().showShareRankingLayer();
    ui().AddBigPrize();
    ui().showGetMoneyLayer({19, 48});
    // Read just before the call, so coins given by the prizes above do not count towards the 200.
    const int coins = player().getCoins();
    ui().patchinfoConfirmed();
    EXPECT_EQ(player().getCoins(), coins + 200);
    wait(5.5);
    EXPECT_EQ(tips->getChildrenCount(), 0);
    EXPECT_EQ(state("missingFiles"), 0);
}

}  // namespace
