/*
 * Plays the game scene far enough to stop at its weapons, rewards, tips, missions and panels, and
 * at the tutorial and the two-player fight. Most of these would take long or lucky play to reach,
 * so the tests set coins, gains, gems or countdowns directly, or call the method that shows the
 * effect, and then let visit() wait and look. The waits matter as much as the calls: a picture has
 * to fall inside an animation, and a longer pause lets it pass before the next one starts.
 */
#include "Classes/Hud/CDebugBox.h"
#include "Classes/Hud/ChestGameLayer.h"
#include "Classes/Hud/GameSceneTipContrller.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "Classes/Play/FightScene.h"
#include "Classes/Play/GameBackgroundLayer.h"
#include "SharedClasses/DailyReward/DRChestSprite.h"
#include "SharedClasses/DailyReward/DRLayer.h"
#include "SharedClasses/DailyReward/DailyRewardController.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Hud/StaticGameUIBase.h"
#include "SharedClasses/Hud/SuperWeaponHud.h"
#include "SharedClasses/Menus/StartMenuLayerBase.h"
#include "SharedClasses/Menus/TutorialConfirmLayer.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/MisssionSystem/MSDataManager.h"
#include "SharedClasses/MisssionSystem/MSMissionExtractingManager.h"
#include "SharedClasses/MisssionSystem/MSMissionLayer.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "SharedClasses/Shell/PreloadLists.h"
#include "SharedClasses/Shell/ResourceInfoLoader.h"
#include "SharedClasses/Tutorial/TutorialScene.h"
#include "SharedClasses/Tutorial/TutorialSessionController.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "SharedClasses/Weapons/SuperWeaponSelectLayer.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "SharedClasses/Weapons/WeaponSpecialBase.h"
#include "tests/scenarios/tour/TourFixture.h"

using namespace engine;

namespace {

// The accessors look their object up at every call, so they follow a change of scene, as in
// Stages, where each round enters a new one. Those that go through scene() need a running game, so
// start() or a "stage" script has to come first.
class PlayTour : public TourFixture {
protected:
    static GameSceneBase& scene() { return *GameSceneBase::current(); }
    static GameSceneUIMgr& ui() { return *scene().getSceneUIMgr(); }
    static WeaponManagerBase& weapons() { return *scene().getCannonActor(); }
    static MSController& missions() { return *MSController::sharedMissionController(); }

    void start() { run("stage 1; coins 5000; wait 6; pad 334 0"); }

    // Waits up to ten seconds for the weapon. The level alone is not enough, since the switch may
    // still be under way when it already matches. A timeout ends this helper with a failure, but
    // the test that called it carries on.
    void awaitWeapon(int level) {
        const auto isReady = [&] {
            return weapons().getCurrentWeaponLevel() == level && !weapons().getIsWeaponSwitching();
        };
        ASSERT_TRUE(waitUntil(isReady, 10));
    }
};

TEST_P(PlayTour, Stages) {
    // The loading screen is caught a tenth of a second after the press; the wait of two seconds
    // below then lets the stage open.
    visit("loading", "menu; press 1; wait 0.1");
    run("wait 2; coins 5000");
    for (int stage = 1; stage <= 4; ++stage) {
        scene().backToMenu();
        run(format("stage %d; wait 6", stage));
        // Gives every stage a different cannon: stages 1 to 4 are played with levels 1, 3, 5 and
        // 7.
        weapons().performCannonSwitch(2 * stage - 1);
        visit(format("play-%d", stage), "bot 4");
        visit(format("play-%d-paused", stage), "key 4; wait 1");
        // Lifts the pause that key 4 has set, before the next round leaves this scene.
        scene().resumeGame();
    }
}

TEST_P(PlayTour, SuperWeapons) {
    start();
    // The ray is not chosen but earned: once the normal gain is raised to 1500, the weapon changes
    // to it by itself.
    player()->setNormalGain(1500);
    awaitWeapon(kWeaponRay);
    visit("ray", "pad 334 15; pad 335; wait 1.3");
    // The shot uses the ray up and the first cannon returns. Waiting for that keeps the second
    // gain from being counted while the ray is still out.
    awaitWeapon(kWeaponFirstCannon);

    player()->setNormalGain(1500);
    awaitWeapon(kWeaponRay);
    // The cast holds because the wait above has just seen the ray, a special weapon, as the
    // current one.
    static_cast<WeaponSpecialBase*>(weapons().getCurrentWeapon())->supperWeaponButtonRight();
    awaitWeapon(kWeaponStorm);
    visit("storm-locked", "wait 2");
    // The gems come after the locked picture, just before the unlock layer is opened and
    // confirmed.
    player()->setGemNumber(20);
    scene().buttonUnlockWeaponLayer();
    visit("storm-unlock", "wait 1");
    scene().button_Ok();
    visit("storm", "wait 1; pad 334 -10; pad 335; wait 1.4");

    wait(6);
    auto* strip = make<SuperWeaponSelectLayer>();
    strip->initLayerWithSelectedWeapon();
    strip->setPosition(visibleRect().center());
    visit("super-weapon-choice", strip);
}

TEST_P(PlayTour, Rewards) {
    start();
    // Both special shells are put in stock before the score bar is tapped, so the choice opens
    // with something to choose.
    player()->addStrengThenNumber(12);
    player()->addFirecrackerNumber(3);
    tap(ScoreBarLayer::m_maskSp);
    visit("shell-choice", "wait 1");
    // Takes the shell choice off again, so that it does not stand in the pictures that follow.
    scene().getscoreBar()->removeWeaponTypeSwitch();

    scene().coinsAnimation({});
    scene().addStarfish();
    visit("big-catch", "wait 1.2");
    wait(3);
    scene().getChestGameLayer()->openSingleChest(visibleRect().center());
    visit("chest", "wait 0.8");
    wait(3);
    scene().levelUp();
    visit("level-up", "wait 0.8");
    wait(6);
    ui().showNextWaveTip(1);
    visit("fish-season", "wait 1.5");
    wait(3);
    ui().showHawaiiUnlocked();
    visit("new-stage", "wait 1");
    // Takes the last menu item of the question. The question must be up by now, because an empty
    // list has no last item.
    tap(findAll<MenuItem>(find<TutorialConfirmLayer>()).back());
    wait(1);
    scene().pauseGameBG(visibleRect().center());
    scene().getChestGameLayer()->addChest();
    visit("five-chests", "wait 2.5");
}

TEST_P(PlayTour, Tips) {
    // The stage is opened by hand here, since start() would wait six seconds and miss a banner
    // that is pictured after 2.5.
    visit("special-fish-banner", "stage 1; wait 2.5");
    player()->setCoins(40);
    visit("free-coins", "wait 14");

    const std::pair<const char*, hud::SuperWeaponTip> bubbles[] = {{"tip-first-use", hud::SuperWeaponTip::FirstUse},
                                                                   {"tip-bank-full", hud::SuperWeaponTip::Full},
                                                                   {"tip-change", hud::SuperWeaponTip::Change},
                                                                   {"tip-bank-empty", hud::SuperWeaponTip::Unuseful}};
    for (const auto& [name, tip] : bubbles) {
        // An EXPECT lets the remaining tips have their stop even if one is refused, and the name
        // in the message tells which it was.
        EXPECT_TRUE(hud::showSuperWeaponTip(scene(), tip)) << name;
        visit(name, "wait 0.5");
    }
    wait(5);
    GameSceneTipContrller::superWeaponFirstUseTip(root());
    visit("tip-delayed", "wait 1");
}

TEST_P(PlayTour, Shells) {
    start();
    player()->addStrengThenNumber(3);
    player()->addFirecrackerNumber(3);
    // The names are std::string, unlike those of the tips, because "-burst" is appended to them
    // below.
    const std::pair<std::string, ShellType> shells[] = {
        {"shell-fog", kShellToxicFog}, {"shell-power", kShellStrengthen}, {"shell-firecracker", kShellFirecracker}};
    for (const auto& [name, shell] : shells) {
        // Leaves the burst of the previous shell time to clear, so that two kinds do not mix in
        // one picture.
        wait(8);
        CCannonType::sharedType()->setType(shell);
        // The first picture falls 0.4 seconds after the shot and the second 0.8 seconds later, so
        // 1.2 seconds after it.
        visit(name, "wait 1; pad 335; wait 0.4");
        visit(name + "-burst", "wait 0.8");
    }
}

TEST_P(PlayTour, Missions) {
    constexpr int kBossMission = 72007;
    start();
    MSMissionLayer& layer = *missions().getMissionLayer();
    // A countdown of 0 makes a mission due at once; the poll below allows three seconds for it to
    // arrive.
    missions().setCountDown(0);
    ASSERT_TRUE(waitUntil([] { return missions().getCurrentMission() != nullptr; }, 3));
    visit("mission-offered", "wait 1");
    visit("mission-running", "wait 5");
    // Shows the result directly. The mission itself has not been fulfilled, so it is abandoned
    // below before the special one is set up.
    layer.showTaskComplete(1);
    visit("mission-done", "wait 1");
    missions().abandonRunningMission();
    wait(5);

    // The reference keeps the mission alive while init() below gives the manager a new list, which
    // holds this mission alone.
    const Ref<MissionModel> boss = MSMissionExtractingManager::getInstance()->getMissionByID(kBossMission);
    boss->ConditionDetial = 0;
    MSMissionExtractingManager::getInstance()->init({boss});
    missions().setCountDown(-1);
    MSDataManager::setCurrentTime(wallTime());
    missions().acceptSpecialMissionLayer();
    visit("special-mission", "wait 1");
    visit("boss", "press 1; wait 25");
    // Defeat and bonus are both called up by hand, as one mission could not end in both ways.
    layer.showSpecialMissionFailed();
    visit("special-mission-lost", "wait 1");
    wait(4);
    layer.showSpecialMissionBonus();
    visit("special-mission-bonus", "wait 1.5");
}

TEST_P(PlayTour, PanelsWithoutAWayIn) {
    start();
    ui().getbackgroundLayer()->initNPCLevel1();
    scene().advertisingStart();
    visit("under-an-advert", "wait 1.5");
    // Ends the state begun above, so that the later panels are not shown as if under an advert.
    scene().advertisingEnd();

    // The board takes itself off the screen after a chest is opened. This reference keeps it valid
    // for the getParent() check that waits for that.
    const Ref<DRLayer> board = DailyRewardController::sharedController()->getDRLayer();
    ASSERT_TRUE(board);
    root()->addChild(board, kOnTop, kRootTagDailyReward);
    // The game is paused first, so that play does not go on beneath the board.
    scene().setIsPause(true);
    visit("daily-reward", "wait 1");
    tap(board->getChests()[1]->convertToWorldSpace({}));
    visit("daily-reward-opened", "wait 1.4");
    ASSERT_TRUE(waitUntil([&] { return !board->getParent(); }, 10));

    auto* developerPanel = autoreleased(new CDebugBox);
    developerPanel->showDebugBox();
    visit("developer-panel", developerPanel);

    // The live menus are hidden so that the still copy, drawn into a canvas at the lower left
    // corner, does not overlap them.
    scene().hideAllMenu();
    Node* canvas = Node::create();
    canvas->setPosition(visibleRect().leftBottom());
    make<StaticGameUIBase>()->dowsStaticGameUI(canvas, 1);
    visit("still-hud", canvas);
}

TEST_P(PlayTour, Tutorial) {
    run("menu");
    // The tutorial is entered without a loading screen, so its resources have to be loaded here
    // before the scene is built.
    for (const auto& [name, entry] : preload::forSingleGame(1)) {
        ResourceInfoLoader::sharedLoader()->load(entry, false);
    }
    const auto tutorial = makeRef<TutorialScene>();
    ASSERT_TRUE(tutorial->initWithDef("Scene_Main", 1));
    GameCtrlBase::sharedGame()->setCurScene(tutorial);
    visit("tutorial-question", "wait 2");
    tap(find<MenuItem>(find<TutorialConfirmLayer>()));
    visit("tutorial-hint", "wait 5");
    wait(3);
    tap(visibleRect().center());
    visit("tutorial-task", "wait 1");

    const std::pair<const char*, TutorialStep> steps[] = {{"tutorial-upgrade", kStepUpgradeButtonHint},
                                                          {"tutorial-sharks", kStepSharkHint},
                                                          {"tutorial-big-cannon", kStepBigCannonHint},
                                                          {"tutorial-laser", kStepRayHint},
                                                          {"tutorial-fish-card", kStepFishCard}};
    // Jumps straight to each step, so no lesson has to be played. The local reference keeps the
    // scene alive for all the jumps.
    for (const auto& [name, step] : steps) {
        tutorial->getLessons()->gotoTutorialStep(step, true);
        visit(name, "wait 2.5");
    }
}

TEST_P(PlayTour, TwoPlayers) {
    run("menu");
    if (!CCResource::getInfo().hasMultiGameResource) {
        // A set without the two-player pictures offers no way into that game.
        EXPECT_FALSE(StartMenuLayerBase::sceneTwoPlayer->isShown());
        // With the two-player entry hidden, the remaining one is expected in the middle of the
        // screen.
        EXPECT_EQ(StartMenuLayerBase::sceneItem->getPositionX(), visibleRect().midX());
        return;
    }
    visit("fight-countdown", "fight; wait 1.5");
    visit("fight", "wait 9; tap 400 300; tap 800 400; wait 0.4");
    visit("fight-paused", "key 4; wait 1");
    run("press 1; wait 1");
    // Points for one side and an empty purse for the other bring the fight to its end without
    // playing it out. The cast needs the fight to be the current scene, as the "fight" script has
    // made it.
    static_cast<FightScene&>(scene()).addPointR(12);
    PlayerActorBase::sharedActorTL()->setCoins(0);
    visit("fight-over", "wait 8");
    EXPECT_TRUE(static_cast<FightScene&>(scene()).getGameover());
}

INSTANTIATE_TEST_SUITE_P(Tour, PlayTour, testing::ValuesIn(TourFixture::devices()));

}  // namespace
