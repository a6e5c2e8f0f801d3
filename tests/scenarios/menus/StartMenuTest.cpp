/*
 * Opens the screens of the main menu one after another and checks what they change, what they
 * store and that the bare menu comes back. Small buttons go through pressSmallButton(), which pops
 * them up first, and the menu's own parts are reached through static members of the start menu and
 * the options. Those members belong to the screen that is open, so they are read only while it
 * shows. The water tests draw the scene node into a picture of their own and compare pixels, which
 * makes the number of drawn frames the measure of time.
 */
#include "Classes/Data/GamePreference.h"
#include "Classes/Menus/HowToPlayLayer.h"
#include "Classes/Menus/OptionsLayer.h"
#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "SharedClasses/Menus/SceneNode.h"
#include "SharedClasses/Menus/StageSelectLayerBase.h"
#include "SharedClasses/Menus/StartMenuLayerBase.h"
#include "app/ModuleCustomConfig.h"
#include "tests/scenarios/menus/MenuFixture.h"

using namespace engine;

namespace {

using Start = StartMenuLayerBase;
using Options = OptionsLayerBase;

class StartMenu : public MenuFixture {
protected:
    // Run after a screen closes: none of the listed tags may be left in the scene, the menu must
    // be visible, and the status must have returned.
    void expectBareMenu() {
        for (int tag : {19902, 4567, 4568, 4569, 4570}) {
            EXPECT_EQ(root()->getChildByTag(tag), nullptr) << tag;
        }
        EXPECT_TRUE(Start::newGameItem->isShown());
        EXPECT_FALSE(MainMenuSceneBase::current()->getIsSubLayer());
        EXPECT_EQ(state("status"), kStatusStartMenu);
    }

    /// The water alone, `steps` drawn frames from now.
    static Image water(int steps = 1) {
        Node* node = find<SceneNode>();
        RenderTexture* target = RenderTexture::create(int(winSize().width), int(winSize().height));
        // Every visit draws over the same target and moves the ripples on, so the returned picture
        // is the last frame and calls add up.
        for (int i = 0; i < steps; ++i) {
            target->begin();
            node->visit({});
            target->end();
        }
        return target->toImage();
    }

    // The mean absolute difference of the green channel alone. Both pictures need the same size,
    // because b is indexed by a's pixel count.
    static double difference(const Image& a, const Image& b) {
        double sum = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            sum += std::abs(a.pixels[i].g - b.pixels[i].g);
        }
        return sum / double(a.pixels.size());
    }
};

TEST_F(StartMenu, WaterRipplesSettlesAndSurvivesALostContext) {
    // Set before run() starts the game, which then takes its screen from these numbers.
    options.device = {.width = 480, .height = 320, .panelInches = 4};
    run("menu; wait 0.5");
    EXPECT_GT(MainMenuSceneBase::current()->getFishCount(), 0);

    const Image still = water();
    const auto picture = Image::load(CCResource::getName("ui_background_normal.png"));
    // A flipped or cropped picture would differ by far more than this small mean.
    EXPECT_LT(difference(still, *picture), 4) << "the picture is upright and whole";

    tap({80, 160});
    EXPECT_GT(difference(water(8), still), 0.05);
    // The ripples of the tap have had 708 frames by now, the 8 above included, and must have died
    // away.
    EXPECT_LT(difference(water(700), still), 0.005);

    run("lose-context; wait 0.5");
    // The context took its textures with it, so matching the first picture shows that they were
    // restored.
    EXPECT_LT(difference(water(), still), 0.005);
}

TEST_F(StartMenu, EveryScreenOpensAndClosesTwiceAndLeavesNothingBehind) {
    run("menu");
    // The second round catches what the first left behind, such as a flag or a node that keeps a
    // screen from opening again.
    for (int round = 0; round < 2; ++round) {
        run("press 2; wait 1");
        EXPECT_EQ(state("status"), kStatusStageSelect);
        run("back; wait 1");
        expectBareMenu();

        pressSmallButton(Start::kItemOptions);
        run("press 1; wait 0.5");
        EXPECT_EQ(state("status"), kStatusAbout);
        // Calls the handler directly, because the back button lies beneath the about screen. It
        // must not close the options while that screen is up.
        find<Options>()->menuCallBack(Options::m_backButton);
        ASSERT_NE(find<AboutLayer>(), nullptr) << "the options stay under the about screen";
        run("back; wait 0.6");
        EXPECT_EQ(state("status"), kStatusOptions);
        tap(Options::m_SoundBj);
        // A tap on the middle of the bar sets the volume to half.
        EXPECT_NEAR(Audio::shared().getEffectsVolume(), 0.5, 0.01);
        run("press 9; wait 0.1");
        expectBareMenu();

        pressSmallButton(Start::kItemGemTip);
        // This screen hides the menu's buttons but still uses its cursor, so the menu layer has to
        // lie above the sub layers.
        EXPECT_FALSE(Start::newGameItem->isShown());
        EXPECT_TRUE(find<Start>()->getChildByTag(KestovaController::kCursorTag)->isShown());
        EXPECT_GT(find<Start>()->getZOrder(), MainMenuSceneBase::kSubLayerZ);
        run("press -1; wait 1");
        expectBareMenu();
    }
}

TEST_F(StartMenu, APhoneHasNoTwoPlayerGameAndHiddenButtonsLeaveNoGap) {
    options.device = {.width = 960, .height = 640, .panelInches = 4.5f};
    run("menu");
    EXPECT_FALSE(Start::sceneTwoPlayer->isVisible());
    EXPECT_EQ(Start::sceneItem->getPositionX(), visibleRect().midX());
    EXPECT_FALSE(Start::itemSpriteHelp->isVisible());
    // The hidden help button gives up its place, so the setting button moves towards it and stays
    // lower only by the help button's own offset.
    EXPECT_LT(Start::itemSpriteSetting->getPositionY(), Start::itemSpriteHelp->getPositionY());

    run("press 20; wait 1");
    EXPECT_EQ(Start::itemSpriteExit->getScale(), 1);
    // The same press folds the buttons away again, taking the scale from 1 back to 0.
    run("press 20; wait 1");
    EXPECT_EQ(Start::itemSpriteExit->getScale(), 0);
}

TEST_F(StartMenu, SlidersFollowFingerAndRemoteAndAllOptionsAreStored) {
    run("menu");
    pressSmallButton(Start::kItemOptions);

    // Drags well past the left end, where the knob must stop at the minimum and the volume at
    // exactly 0.
    swipe(-600, middleOf(Options::m_Music_Volume));
    EXPECT_EQ(Audio::shared().getBackgroundMusicVolume(), 0);
    EXPECT_EQ(Options::m_Music_Volume->getPositionX(), Options::m_Volume_MinX->getPositionX());

    const float span = Options::m_Volume_MaxX->getPositionX() - Options::m_Volume_MinX->getPositionX();
    // From the middle of the bar a quarter of its length to the left gives 0.5 - 0.25 = 0.25. The
    // next drag starts off the bar and must change nothing.
    find<Options>()->skDragSetVolumePoint(Options::m_SoundBj->getPosition(), -span / 4);
    find<Options>()->skDragSetVolumePoint({0, 0}, -span / 2);
    EXPECT_FLOAT_EQ(Audio::shared().getEffectsVolume(), 0.25f);

    const bool closed = GamePreference::sharedPreference()->getcloseLocalPush();
    tap(Options::noticeOnItem);
    EXPECT_EQ(run("get colseLocalPush").asBool(), !closed);
    // The fallback of 1 would show if the volume had not been stored.
    EXPECT_EQ(wrapper::getFloatForKey("EffectVolume", 1), 0.25f);

    // Closes and reopens the options, so that the knob is placed from the stored 0.25, a quarter
    // along the bar.
    run("press 9; wait 0.1");
    pressSmallButton(Start::kItemOptions);
    EXPECT_FLOAT_EQ(Options::m_Sound_Volume->getPositionX(), Options::m_Volume_MinX->getPositionX() + span / 4);
    EXPECT_EQ(Options::noticeOffItem->isVisible(), !closed);
}

TEST_F(StartMenu, OptionsOpenedFromThePauseMenuResumePlay) {
    run("stage 1; wait 1; key 4; wait 1; press 4; wait 1");
    run("press 1; wait 1; back; wait 1");
    EXPECT_EQ(state("status"), kStatusOptions);
    // Leaving the options goes straight on to play, without a stop at the pause menu.
    run("press 9; wait 1");
    EXPECT_EQ(state("status"), kStatusPlay);
    EXPECT_FALSE(state("paused"));
    EXPECT_EQ(find<Options>(), nullptr);
}

TEST_F(StartMenu, HelpPagesTurnBySwipeAndRemoteAndStopAtTheEnds) {
    ModuleCustomConfig::disableHelpButton = false;
    run("menu");
    pressSmallButton(Start::kItemHelp);
    const HowToPlayLayer* help = find<HowToPlayLayer>();
    ASSERT_NE(help, nullptr);

    // Here a page turns at more than 40 points: -40 stays, -41 turns and 41 turns back. A drag of
    // 80 on the first page leads nowhere.
    const std::pair<float, int> swipes[] = {{80, 0}, {-40, 0}, {-41, 1}, {41, 0}};
    for (const auto& [distance, page] : swipes) {
        swipe(distance);
        EXPECT_EQ(help->getCurrentPage(), page) << distance;
    }
    run("key 66; key 66; wait 0.3");
    EXPECT_EQ(help->getCurrentPage(), 1) << "the second press comes while the pages move";
    // As many presses as there are pages, starting from page 1, so the surplus must stop at the
    // last page. The swipe after them tries to pass it once more.
    for (int i = 0; i < HowToPlayLayer::kPageCount; ++i) {
        run("key 66; wait 0.3");
    }
    swipe(-80);
    EXPECT_EQ(find<CHelpLayerBase>()->getPositionX(), -6 * visibleRect().size.width);

    run("back");
    expectBareMenu();
}

TEST_F(StartMenu, TheCreditsFollowADragAndRollOnAtAQuarterOfItsSpeed) {
    run("menu");
    pressSmallButton(Start::kItemOptions);
    run("press 1; wait 0.1");
    AboutLayer* about = find<AboutLayer>();
    const Node* list = nullptr;
    for (const Ref<Node>& child : about->getChildren()) {
        // The list of credits is recognised by its three children.
        if (child->getChildrenCount() == 3) list = child;
    }
    const float start = list->getPositionY();

    Touch finger;
    // Both locations start out equal. Only the current one moves later, so the drag is read as 40
    // points.
    finger.location = finger.previousLocation = {600, 300};
    about->ccTouchBegan(finger);
    wait(0.1);
    finger.location.y += 40;
    about->ccTouchMoved(finger);
    about->ccTouchEnded(finger);
    EXPECT_FLOAT_EQ(list->getPositionY(), start + 40);
    wait(1);
    // Dragging 40 points in 0.1 seconds is a speed of 400 a second. A quarter of that rolls on by
    // 100 in the second after release, and 40 + 100 = 140.
    EXPECT_NEAR(list->getPositionY(), start + 140, 5);
}

TEST_F(StartMenu, HandlersWithoutAButtonStillDoTheirWork) {
    run("menu");
    MainMenuSceneBase* home = MainMenuSceneBase::current();
    Start* menu = home->getStartMenuLayerBase();
    menu->showButtons1();
    wait(1);
    menu->showButtons();
    wait(1);
    EXPECT_EQ(Start::itemSpriteEmail->getScale(), 0);
    EXPECT_EQ(Start::itemSpriteSetting->getScale(), 1);

    menu->specialBtnClicked();
    EXPECT_FALSE(home->getIsSubLayer()) << "the channel hands the menu back at once";
    // A stand-alone node with the tag that the handler clears, so its removal can be seen.
    root()->addChild(Node::create(), 0, 999);
    home->showHiScoreOver();
    EXPECT_EQ(root()->getChildByTag(999), nullptr);
    root()->addChild(Node::create(), 0, 5);
    home->removeOtherButThis(menu);
    EXPECT_EQ(root()->getChildByTag(5), nullptr);
    home->showHowToPlay();
    // Lets the help run on its own for a while before it is stopped, after which the bare menu
    // must be back.
    wait(6);
    home->stopAct();
    expectBareMenu();

    menu->menuOption();
    // Starts from the last cannon, so that a reset to the first one is visible.
    player()->setCurWeaponLevel(kWeaponLastCannon);
    find<Options>()->resetting();
    EXPECT_EQ(player()->getCurWeaponLevel(), kWeaponFirstCannon);
    run("press 9");

    menu->EnterSceneSelect();
    wait(1);
    EXPECT_EQ(StageSelectLayerBase::GetSingle()->getCurrentPage(), 2);
}

TEST_F(StartMenu, TheBulgeRedrawsTheWaterAndSwellsForSixFrames) {
    run("menu");
    const Image plain = water();
    // The old node has to go, since water() draws the first SceneNode it finds.
    find<SceneNode>()->removeFromParent();
    auto* bulging = autoreleased(new SceneNode(8, true));
    bulging->initWithTexture(CCResource::getName("ui_background_normal.png"));
    bulging->setRippleStrength(false, 32);
    bulging->initWithBulgeShader("", "");
    bulging->setPosition({0, visibleRect().minY()});
    root()->addChild(bulging);
    EXPECT_LT(difference(water(), plain), 2);

    bulging->touchRippleByLocation({600, 400});
    // Only these visits draw frames, so the count is exact: the radius reaches 120 on the sixth
    // and falls by 15 to 105 on the seventh.
    water(6);
    EXPECT_EQ(bulging->getRippleNode()->getRadius(), 120);
    water();
    EXPECT_EQ(bulging->getRippleNode()->getRadius(), 105);
}

}  // namespace
