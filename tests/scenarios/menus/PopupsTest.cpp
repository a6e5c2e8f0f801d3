/*
 * Drives the boxes, boards, tips, notices and side panels that open over a scene, and checks when
 * they react, what they call back and whether they leave. A test starts the menu or a stage, opens
 * a popup, lets time pass and taps a button found in the popup's own tree. The waits are part of
 * what is tested, because several popups ignore input while they move. Ownership differs too: some
 * nodes are added to the scene by the test, while other popups put themselves there.
 */
#include "Classes/Menus/AchievementShareLayer.h"
#include "Classes/Menus/MusicManagerLayerBred.h"
#include "SharedClasses/Menus/BaseBoardLayer.h"
#include "SharedClasses/Menus/CDelayTip.h"
#include "SharedClasses/Menus/CTipBase.h"
#include "SharedClasses/Menus/GameNoticeLayer.h"
#include "SharedClasses/Menus/MainMenuSceneBase.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/PopupBoxLayerBase.h"
#include "SharedClasses/Menus/ShareImageLayer.h"
#include "SharedClasses/Menus/StartMenuLayerBase.h"
#include "SharedClasses/Menus/TutorialConfirmLayer.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "app/ModuleCustomConfig.h"
#include "engine/files/Files.h"
#include "tests/scenarios/menus/MenuFixture.h"

using namespace engine;

namespace {

using Popups = MenuFixture;

TEST_F(Popups, AConfirmBoxBlocksTheScreenAndAnswersOnlyWhileItRests) {
    run("menu");
    std::string answers;
    TutorialConfirmLayer* box = TutorialConfirmLayer::open(
        root(), 1200, "Sure?", TutorialConfirmLayer::kOkFace, "Never", [&] { answers += "yes "; },
        [&] { answers += "no "; });
    EXPECT_TRUE(showsText("Never"));
    // The face constant selects how the button looks and must not turn up as label text, unlike
    // the plain "Never".
    EXPECT_FALSE(showsText(TutorialConfirmLayer::kOkFace));

    // The box is still on its way in, so this call must go unanswered. Were it taken, the record
    // would begin with "no ".
    box->dismiss();
    wait(0.4);
    // A press does not remove this box, so both of its buttons can be tapped in turn, giving "yes
    // " and then "no ".
    for (const MenuItem* button : findAll<MenuItem>(box)) {
        tap(button);
    }
    // The menu item lies under the box. If the press got through, a sub layer would open and the
    // flag would be set.
    run("press 2");
    EXPECT_FALSE(MainMenuSceneBase::current()->getIsSubLayer());

    box->hide();
    // Once the box is hiding it gives no further answer, so the record stays at two entries while
    // the box leaves the scene.
    box->dismiss();
    wait(0.4);
    EXPECT_EQ(answers, "yes no ");
    EXPECT_EQ(find<TutorialConfirmLayer>(), nullptr);
}

TEST_F(Popups, BoxesThatRemoveThemselvesStillCallBack) {
    run("menu");
    int calls = 0;
    // The accepting callback is null, since this box is only ever cancelled here.
    TutorialConfirmLayer* box = TutorialConfirmLayer::open(root(), 1, "Sure?", "a", "b", nullptr, [&] { ++calls; });
    auto* alert = autoreleased(new CCAlertLayer);
    const std::string button = CCResource::getName("ui_button_box03_01.png");
    alert->initWithTitle("Title", "Text", CCResource::getName("ui_box_12.png"), button, button, "OK", [&] { ++calls; });
    root()->addChild(alert, 200);
    alert->show();
    wait(0.4);

    // One popup is ended by a direct call and the other by a tap. Each must report exactly once
    // although it removes itself, hence a count of two.
    box->endWithCancel();
    tap(find<MenuItem>(alert));
    wait(0.4);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(find<CCAlertLayer>(), nullptr);

    // Without its picture the alert still offers its button.
    alert = autoreleased(new CCAlertLayer);
    {
        // The probing scope covers only the call that looks for the missing picture, so later file
        // lookups behave as usual.
        const files::Probing quiet;
        ASSERT_TRUE(alert->initWithTitle("Title", "Text", "no_such_box.png", button, button, "OK", [&] { ++calls; }));
    }
    root()->addChild(alert, 200);
    alert->show();
    wait(0.4);
    tap(find<MenuItem>(alert));
    wait(0.4);
    EXPECT_EQ(calls, 3);
}

TEST_F(Popups, ABoardIgnoresItsButtonUntilItHasLanded) {
    run("menu");
    root()->addChild(autoreleased(new BaseBoardLayer), 200);
    // The board is looked up again on every call. It must still be in the scene, because the inner
    // find() gives null otherwise.
    const auto close = [this] { tap(find<MenuItem>(find<BaseBoardLayer>())); };
    // This tap comes before the board has landed and must have no effect. The same tap a second
    // later closes it.
    close();
    wait(1);
    ASSERT_NE(find<BaseBoardLayer>(), nullptr);
    close();
    wait(1);
    EXPECT_EQ(find<BaseBoardLayer>(), nullptr);
}

TEST_F(Popups, TipsFitTheirTextAndTheScreen) {
    run("menu");
    const Size shortTip = CTipBase::creatLimitWidth(320, "Hi", 24)->getContentSize();
    const Size longTip = CTipBase::creatLimitWidth(320, menus::text("Scene1_hint"), 24)->getContentSize();
    EXPECT_LT(shortTip.width, 160);
    // The long text wraps at the limit of 320, and a margin of 32 on both sides makes the tip 384
    // wide. The short one stays under half the limit.
    EXPECT_EQ(longTip.width, 320 + 2 * 32);
    EXPECT_GT(longTip.height, shortTip.height);

    // The first place leaves room around the tip. The other two lie far to the right and far up,
    // where the tip has to shift to stay on the screen.
    for (Point place : {Point(100, 100), Point(1200, 100), Point(100, 700)}) {
        auto* tip = make<CDelayTextTip>();
        tip->initTextWithPos("A tip of some thirty letters..", place);
        // With a delay of 1 and a showing time of 2, the tip is hidden at 0.9, visible at 1.9 and
        // gone at 3.1, just after the 3 seconds are over.
        tip->setDelayTime(1);
        tip->setShowTime(2);
        // Lets the tip take itself out of the scene when its time is up, which the last check of
        // the round relies on.
        tip->setAutoRelease(true);
        tip->start();
        root()->addChild(tip);
        wait(0.9);
        EXPECT_FALSE(tip->isVisible());
        wait(1);
        const Label* label = find<Label>(tip);
        EXPECT_TRUE(label->isShown());
        EXPECT_TRUE(visibleRect().contains(middleOf(label)));
        wait(1.2);
        EXPECT_EQ(find<CDelayTip>(), nullptr);
    }
}

TEST_F(Popups, TheSharePanelPreviewsEachNewScreenshotAndSendsIt) {
    run("stage 1; wait 1; network on");
    // Holding the old texture keeps its address from being reused. Otherwise a new screenshot
    // could land at the same address and look unchanged.
    Ref<Texture> previous;
    for (int round = 0; round < 2; ++round) {
        // Empties the log so that saveToPhoto is counted for this round alone.
        calls();
        GameSceneBase::current()->saveImage();
        wait(2);
        ASSERT_NE(find<ShareImageLayer>(), nullptr);
        EXPECT_EQ(callsOf("saveToPhoto").size(), 1u);
        EXPECT_NE(ShareImageLayer::pPreview->getTexture(), previous.get());
        previous = ShareImageLayer::pPreview->getTexture();
        EXPECT_FALSE(ShareImageLayer::itemFacebook->isVisible() || ShareImageLayer::itemTwiter->isVisible());

        tap(ShareImageLayer::itemSinaWeibo);
        const auto shares = callsOf("shareItem");
        ASSERT_EQ(shares.size(), 1u);
        // The first argument of the call is an object with the fields of the share.
        const Json::Value& item = shares[0][0];
        EXPECT_EQ(item["shareType"].asString(), "3");
        EXPECT_NE(item["title"].asString().find("#Tidalune#"), std::string::npos);
        // The file sent has the full width of the device, so it is not the small preview.
        EXPECT_EQ(Image::load(item["image"].asString())->width, options.device.width);
        wait(0.1);
        // A dialog left open by sharing is answered first, so that the tap on cancel reaches the
        // panel.
        if (state("dialogs")) run("answer 0; wait 0.1");
        tap(ShareImageLayer::itemCancel);
        EXPECT_EQ(find<ShareImageLayer>(), nullptr);
    }
}

TEST_F(Popups, EveryAchievementHasACardWithAndWithoutItsReward) {
    run("menu");
    for (int index = 0; index < PlayerActor::kAchievementCount; ++index) {
        for (bool achieved : {true, false}) {
            AchievementShareLayer* card = AchievementShareLayer::create();
            ASSERT_TRUE(card->initWithIndex(index, achieved));
            EXPECT_FALSE(card->getChildByTag<Label>(AchievementShareLayer::kTagDescription)->getString().empty());
            // The reward node exists exactly when the card was made for an achieved entry, so the
            // check works in both directions.
            EXPECT_EQ(card->getChildByTag(AchievementShareLayer::kTagReward) != nullptr, achieved);
        }
    }
}

TEST_F(Popups, ANoticeShowsAShortServerTextOnlyWhileItIsNew) {
    run("stage 1; wait 1");
    wrapper::setIntegerForKey("NOTICE_VERSION", 3);
    wrapper::setStringForKey("NOTICE_TEXT", "Ahoy");
    // The settings stay the same for both rounds. The first notice uses up version 3 and shows
    // "Ahoy", so the second falls back to the default text.
    for (const std::string& expected : {std::string("Ahoy"), menus::text("DEFAULT_NOTICE")}) {
        // The test adds nothing to the scene here. It holds the notice itself, while the content
        // that the notice puts up is what shows.
        const auto notice = makeRef<GameNoticeLayer>();
        notice->initWithNoticeLayer();
        wait(0.3);
        EXPECT_TRUE(showsText(expected));
        const MenuItem* button = find<MenuItem>(notice->getContent());
        tap(button);
        // The second tap reaches a notice that is already closing and must do no harm.
        tap(button);
        wait(0.3);
        EXPECT_FALSE(showsText(expected));
    }
}

TEST_F(Popups, TheMusicPanelStaysOutOfSightUntilOpenedAndThenClosesByItself) {
    for (int game = 0; game < 3; ++game) {
        // Leaves the previous game first. Repeating the start shows that the panel's resting place
        // does not drift from one game to the next.
        if (game > 0) run("key 4; wait 1; key 4; wait 0.5");
        run("stage 1; wait 1");
        const Sprite* background = find<MusicManagerLayerBred>()->getBackground();
        // Maps the background into world space, where a right edge at or below zero means that all
        // of it lies left of the screen.
        EXPECT_LE(background->getWorldTransform().apply(Rect({}, background->getContentSize())).maxX(), 0);
    }

    MusicManagerLayerBred* panel = MusicManagerLayerBred::sharedMusicManagerLayerBred();
    panel->moveGameSceneBred();
    // The panel is still open after 4 seconds. A press restarts its wait, so it is open 3 seconds
    // later, 7 after the opening, and closed 5 seconds after the press.
    wait(4);
    EXPECT_TRUE(panel->isMusicDisplay());
    panel->resetMusicPlayStat(MusicManagerLayerBred::kPlaylistPaused);
    EXPECT_TRUE(showsText("Pause", panel));
    tap(panel->getPauseMusic());
    wait(3);
    EXPECT_TRUE(panel->isMusicDisplay()) << "a press starts the wait over";
    wait(2);
    EXPECT_FALSE(panel->isMusicDisplay());
}

TEST_F(Popups, APriceBubbleShowsWholeDigitsAndAPictureWidensItsBubble) {
    run("menu");
    const std::string pointer = CCResource::getName("ui_pur_buton_01xiao.png");
    // The text uses each digit once, so the label is as large as its texture only when every glyph
    // is whole.
    Node* price = PopupBoxLayerBase::createPopupBoxByString("0123456789", "Arial", 20, 10, 16, 16, kPlaceAboveRight,
                                                            false, kLanguageEnglish, pointer, true, true);
    const AtlasLabel* digits = find<AtlasLabel>(price);
    EXPECT_EQ(digits->getContentSize(), digits->getTexture()->getContentSize());

    const auto widthWith = [&](const char* picture) {
        Node* popup = PopupBoxLayerBase::createPopupBoxByStringAndSprite(
            "Some words", "Arial", 20, 10, 0, 0, kPlaceAboveRight, false, kLanguageEnglish, pointer, false, {},
            CCResource::getName(picture));
        return popup->getChildren().front()->getContentSize().width;
    };
    // Both bubbles hold the same words, so the text cancels out and the pictures account for the
    // difference: 170 - 44 = 126, give or take 16.
    EXPECT_NEAR(widthWith("qipaopaopao.png") - widthWith("ui_pur_buton_01xiao.png"), 170 - 44, 16);
}

TEST_F(Popups, ANoticeOverTheMainMenuHandsTheMenuBack) {
    run("menu");
    MainMenuSceneBase* home = MainMenuSceneBase::current();
    auto* notice = autoreleased(new GameNoticeLayer);
    notice->initWithNoticeLayerByText("Ahoy", home);
    root()->addChild(notice->getContent(), 9999);
    // Set by hand because the test adds the notice itself. Closing the notice must clear the flag,
    // as it was given the menu scene to hand back to.
    home->setIsSubLayer(true);
    wait(0.3);
    tap(find<MenuItem>(notice->getContent()));
    wait(0.3);
    EXPECT_FALSE(showsText("Ahoy"));
    EXPECT_FALSE(home->getIsSubLayer());
}

using JapaneseEdition = HostFixture;

// Builds on HostFixture because the language has to be chosen before setUpScreen(). The panel is
// made on its own, without a running game, and must carry the playlist button in its menu.
TEST_F(JapaneseEdition, TheMusicPanelAlsoOffersThePlaylist) {
    Application::setCurrentLanguage(Language::Japanese);
    setUpScreen();
    ModuleCustomConfig::supportJP = true;
    auto* panel = make<MusicManagerLayerBred>();
    panel->resetMusicPlayStat(MusicManagerLayerBred::kPlaylistPlaying);
    EXPECT_EQ(panel->getX33Music()->getParent(), panel->getMenu());
    EXPECT_EQ(panel->getMenu()->getChildrenCount(), 6);
}

}  // namespace
