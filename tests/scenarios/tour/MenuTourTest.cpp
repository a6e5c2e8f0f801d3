/*
 * Walks through the menus, the stage list, the shop and the payment pages, and stops at each
 * screen with visit(), which runs a script, takes a screenshot if a folder is set and looks for
 * leftover English in a Chinese run. Screens with a way in are reached by scripts such as "press
 * 1"; others are called up in code, or built and hung on the root node for one stop. The stops
 * inside a test depend on their order, because each script carries on from the screen that the
 * last one left.
 */
#include "Classes/Menus/AchievementShareLayer.h"
#include "Classes/Menus/MusicManagerLayerBred.h"
#include "Classes/Shop/ShopLayer.h"
#include "SharedClasses/Menus/BaseBoardLayer.h"
#include "SharedClasses/Menus/CCAlertLayer.h"
#include "SharedClasses/Menus/GameNoticeLayer.h"
#include "SharedClasses/Menus/HowToPlayLayerBase.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/PopupBoxLayerBase.h"
#include "SharedClasses/Menus/StageSelectLayerBase.h"
#include "SharedClasses/Menus/StartMenuLayerBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Shop/PayPages.h"
#include "SharedClasses/Shop/PaySelectLayer.h"
#include "SharedClasses/Shop/PublicizePanelLayer.h"
#include "SharedClasses/Shop/ShowBuyItemLayer.h"
#include "app/ModuleCustomConfig.h"
#include "tests/scenarios/tour/TourFixture.h"

using namespace engine;

namespace {

using MenuTour = TourFixture;

TEST_P(MenuTour, StartMenu) {
    // Nothing is pressed for the logos, so these two stops depend on time alone. The second comes
    // 3.2 seconds of waiting after the first.
    visit("logo-maker", "wait 0.5");
    visit("logo-partner", "wait 3.2");
    visit("start-menu", "menu; wait 4");
    visit("start-menu-buttons", "press 20; wait 1");
    visit("options", format("press %d; wait 1", StartMenuLayerBase::kItemOptions));
    visit("about", "press 1; wait 1");
    // One step back for each screen opened above, about and then options, so that the start menu
    // is in front again for the calls that follow.
    run("back; wait 1");
    run("back; wait 1");

    find<StartMenuLayerBase>()->menuShowHowToPlay();
    // The page is turned after its picture, so help-1 shows the page on which the layer opens. The
    // last turn is asked for on the last page, with no picture after it.
    for (int page = 1; page <= HowToPlayLayerBase::kPageCount; ++page) {
        visit(format("help-%d", page), "wait 1");
        find<HowToPlayLayerBase>()->movePageRight();
    }
    run("back; wait 1");

    AchievementShareLayer* card = AchievementShareLayer::create();
    card->initWithIndex(0, true);
    card->setPosition(visibleRect().center());
    // This overload of visit() adds the card to the root and takes it off again after the stop, so
    // it cannot cover the next picture.
    visit("achievement", card);
    visit("board", autoreleased(new BaseBoardLayer));
    visit("exit", "back; wait 1");
}

TEST_P(MenuTour, StageList) {
    run(format("menu; press %d; wait 1", StartMenuLayerBase::kItemStages));
    StageSelectLayerBase* list = StageSelectLayerBase::GetSingle();
    ASSERT_NE(list, nullptr);
    for (int stage = 1; stage <= StageSelectLayerBase::kPageCount; ++stage) {
        list->SetDefaultPage(stage);
        visit(format("stages-%d", stage), "wait 1");
        list->sceneIntroduce();
        visit(format("stages-%d-hint", stage), "wait 1");
        // The hint has to go before the purchase box comes up, or the unlock picture would show
        // both.
        list->romeveTipsLayer();
        // Stage 1 gets no unlock stop. With a kPageCount of 4, for example, the loop would make 4
        // + 4 + 3 = 11 stops.
        if (stage == 1) continue;
        list->showPurchaseUI(stage);
        visit(format("stages-%d-unlock", stage), "wait 1");
        run("back; wait 1");
    }
}

TEST_P(MenuTour, ShopAndPanels) {
    visit("shop-coins", "stage 1; wait 7; key 99; wait 1");
    visit("shop-props", "press 3; wait 1");
    run("key 4; wait 1; network on");

    GameSceneBase::current()->saveImage();
    visit("share", "wait 2");
    run("press 0; wait 1");

    // The test holds its own reference, so the layer can still be closed after the stop.
    const auto notice = makeRef<GameNoticeLayer>();
    notice->initWithNoticeLayer();
    visit("notice", "wait 1");
    notice->closeNoticeLayer();
    wait(1);

    MusicManagerLayerBred::sharedMusicManagerLayerBred()->moveGameSceneBred();
    visit("music", "wait 2");
    wait(5);
    visit("coin-packs", make<ShowBuyItemLayer>());
    visit("promotion", PublicizePanelLayer::create(kPublicizeAtShop, nullptr));
}

TEST_P(MenuTour, SmallWidgets) {
    run("stage 1; wait 7");
    const Rect screen = visibleRect();
    // Turns fractions of the visible area into a point. With an area of 480 by 320 at the origin,
    // at(0.1, 0.5) gives (48, 160).
    const auto at = [&](float x, float y) {
        return screen.origin + Point(screen.size.width * x, screen.size.height * y);
    };
    const std::string coin = CCResource::getName("ui_pur_buton_01xiao.png");
    const std::string gem = CCResource::getName("baoshi_jiesuo.png");
    const std::string words = menus::text("Sorry");

    // Both bubbles hang on one parent, so a single stop shows them together and removes them
    // together.
    Node* bubbles = Node::create();
    menus::place(bubbles,
                 PopupBoxLayerBase::createPopupBoxByString("250", "Arial", 20, 10, 0, 0, kPlaceAboveRight, false,
                                                           kLanguageEnglish, coin, true, true),
                 at(0.1f, 0.5f));
    menus::place(
        bubbles,
        PopupBoxLayerBase::createPopupBoxByStringAndSprite(words, "Arial", 20, 10, 0, 0, kPlaceBelowLeft, false,
                                                           kLanguageEnglish, coin, false, {-110, -90}, gem),
        at(0.8f, 0.8f));
    ShopLayer::sharedShopLayer()->showInformationCue(42);
    visit("bubbles", bubbles);

    auto* mask = make<MaskLayer>();
    menus::place(mask, menus::fileSprite("offer_pack.png"), screen.center());
    visit("mask", mask);

    auto* alert = autoreleased(new CCAlertLayer);
    alert->initWithTitle(words, menus::text("Gem is not enough"), CCResource::getName("alert_bg.png"),
                         CCResource::getName("alert_button_1.png"), CCResource::getName("alert_button_2.png"),
                         menus::text("OK"), nullptr);
    alert->show();
    visit("alert", alert);

    // The switches and the bonus are set before key 99 brings up the shop, and initGoodPages()
    // then builds the pages with them in force.
    ModuleCustomConfig::disableRedeem = ModuleCustomConfig::disableVIPShop = false;
    KestovaController::sharedKestovaController()->setShopBonus(true);
    run("key 99; wait 1");
    find<ShopLayerBase>()->initGoodPages();
    visit("shop-extras", "wait 1");
}

TEST_P(MenuTour, PaymentChoice) {
    run("menu");
    setSubscriberId("460031234567890");
    ModuleCustomConfig::sdkPayTypeCount = 6;
    ShopLayer* store = ShopLayer::sharedShopLayer();
    store->buyItemAndroid(*store->getCoinGoodInfoByIndex(store->getGoodIndex("PRODUCT_COIN_100")));
    visit("pay-by-message", "wait 1");
    // Ends the test here if the purchase has not opened the choice of payment, before the pages
    // inside it are looked up and used.
    ASSERT_NE(find<PaySelectLayer>(), nullptr);
    // The second page is shown by swapping visibility, with no press on a button.
    find<PaySMSLayer>()->setVisible(false);
    find<PayOtherLayer>()->setVisible(true);
    visit("pay-otherwise", "wait 1");
}

// Without TIDALUNE_TOUR, devices() gives three sizes in each of three languages, so the five tests
// above make 5 x 9 = 45 runs. With it set, there is one device and five runs.
INSTANTIATE_TEST_SUITE_P(Tour, MenuTour, testing::ValuesIn(TourFixture::devices()));

}  // namespace
