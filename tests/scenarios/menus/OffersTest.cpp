// The shop screens that this edition has no way into.

#include "Classes/Shop/ShopLayer.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Shop/PayPages.h"
#include "SharedClasses/Shop/PaySelectLayer.h"
#include "SharedClasses/Shop/Products.h"
#include "SharedClasses/Shop/PublicizePanelLayer.h"
#include "SharedClasses/Shop/ShowBuyItemLayer.h"
#include "app/ModuleCustomConfig.h"
#include "sdk/Settings.h"
#include "tests/scenarios/menus/MenuFixture.h"

using namespace engine;

namespace {

// Checks purchases by the arguments that reach the host in requestProductData. Tests compare them
// as one line of text: the product id followed by two numbers.
class Offers : public MenuFixture {
protected:
    /// The arguments of the one request since the last, which the host is then told to decline.
    std::string takeRequest() {
        // The calls are read before the wait, and reading them also empties the log, so the next
        // request is counted alone.
        const auto requests = callsOf("requestProductData");
        wait(0.2);
        // A request may have left no dialog open, and then there is nothing to answer.
        if (state("dialogs")) run("answer 0; wait 0.2");
        // The fixed text makes a missing or doubled request fail the caller's comparison instead
        // of indexing an empty list.
        return requests.size() == 1 ? drive::toLine(requests[0]) : "none or many";
    }
};

TEST_F(Offers, ThePaymentChoiceSendsTheChannelThatWasPressed) {
    run("menu");
    ShopLayer* store = ShopLayer::sharedShopLayer();
    const TextRecord& good = *store->getCoinGoodInfoByIndex(store->getGoodIndex("PRODUCT_COIN_100"));
    store->buyItemAndroid(good);
    EXPECT_EQ(find<PaySelectLayer>(), nullptr) << "without a SIM there is nothing to choose";
    EXPECT_EQ(takeRequest(), R"(["PRODUCT_COIN_100",1,4])");

    // With a subscriber id set, the same purchase stops at a choice first, and the request goes
    // out only when a button is pressed.
    setSubscriberId("460031234567890");
    ModuleCustomConfig::sdkPayTypeCount = 6;
    store->buyItemAndroid(good);
    EXPECT_EQ(PaySMSLayer::getLogoName(), "egame_logo.png");
    tap(PaySMSLayer::SureButton);
    EXPECT_EQ(takeRequest(), R"(["PRODUCT_COIN_100",2,1])");

    PayOtherLayer* ways = find<PayOtherLayer>();
    // Six pay types do not fit on one page. The page after goNext() holds the last two, so the
    // next item hides, and the last button sends 6.
    ways->goNext();
    ASSERT_EQ(ways->getPayButtons().size(), 2u);
    EXPECT_FALSE(PayOtherLayer::nextItem->isVisible());
    ways->getPayButtons().back()->activate();
    EXPECT_EQ(takeRequest(), R"(["PRODUCT_COIN_100",1,6])");

    run("back");
    EXPECT_EQ(find<PaySelectLayer>(), nullptr);
}

TEST_F(Offers, APromotionComesOnceADayUntilBothOffersAreBought) {
    run("stage 1; wait 1");
    root()->addChild(PublicizePanelLayer::create(kPublicizeAtShop, nullptr), 400);
    wait(1);
    EXPECT_TRUE(state("paused"));
    // Drops the calls recorded so far, so that takeRequest() counts only what the tap causes.
    calls();
    tap(PublicizePanel::m_pMitOK);
    EXPECT_EQ(takeRequest(), R"(["PRODUCT_PROPS_TRYWEAPON",4,1])");
    // The panel paused the stage when it came up, and play must go on once the request has been
    // declined.
    EXPECT_FALSE(state("paused"));

    // The panel shown above used up this day's promotion, so create() gives null until the clock
    // has moved on by 86400 seconds, one day.
    EXPECT_EQ(PublicizePanelLayer::create(kPublicizeAtShop, nullptr), nullptr);
    run("skip 86400; wait 0.1");
    EXPECT_NE(PublicizePanelLayer::create(kPublicizeAtShop, nullptr), nullptr);

    // Both offers are marked as bought directly in the stored settings, without going through a
    // payment.
    wrapper::setBooleanForKey(products::kTryWeaponBoughtKey, true);
    wrapper::setBooleanForKey(products::kPromotionSpreeBoughtKey, true);
    EXPECT_EQ(PublicizePanelLayer::create(kPublicizeAtGameScene, nullptr), nullptr);
}

TEST_F(Offers, ThePackListScrollsWithinItsItemsAndAsksForThePressedPack) {
    run("stage 1; wait 1; network on");
    auto* list = make<ShowBuyItemLayer>();
    root()->addChild(list, 400);
    // The list starts at its top, so a step up must change nothing and five entries stay in the
    // menu.
    list->doUp();
    EXPECT_EQ(list->getPackMenu()->getChildrenCount(), 5);
    // Six steps are more than the list can scroll. The surplus ones must stop at the end, where
    // two entries remain.
    for (int i = 0; i < 6; ++i) {
        list->doDown();
    }
    EXPECT_EQ(list->getPackMenu()->getChildrenCount(), 2);

    calls();
    tap(list->getPackMenu()->getChildByTag(4));
    EXPECT_EQ(takeRequest(), format(R"(["%s.iap.2000coins",0,0])", settings::kProductPrefix));
    // The press also closes the list, so a second pack cannot be asked for from it.
    EXPECT_EQ(find<ShowBuyItemLayer>(), nullptr);
}

// Three items in a grid of one by two make two pages. The listener writes down what it hears, so
// one string checks both the events and their order.
TEST_F(Offers, ASlideMenuTellsTapsFromSwipes) {
    struct Listener final : SlideMenuDelegate {
        void onMenuItemSelected(Node* item) override { heard += format("item%d ", item->getTag()); }
        void onCurrentPageSet(int page) override { heard += format("page%d ", page); }
        std::string heard;
    } listener;

    run("menu");
    auto* menu = make<SlideMenuLayer>();
    menu->setGrid(1, 2);
    menu->setRect({200, 300, 400, 200});
    menu->setdelegate(&listener);
    std::vector<Node*> items;
    for (int tag = 0; tag < 3; ++tag) {
        items.push_back(Sprite::create(CCResource::getName("baoshi_jiesuo.png")));
        // The tag is what the listener prints, so "item1" stands for the second item.
        items.back()->setTag(tag);
        menu->addMenuItem(items.back());
    }
    root()->addChild(menu, 200);

    tap(items[1]);
    // A drag of -20 is too short to turn the page and selects no item either. One of -21 turns to
    // page 1. The one of -80 finds no further page and reports nothing.
    for (float distance : {-20.f, -21.f, -80.f}) {
        swipe(distance, {350, 350});
        wait(0.1);
    }
    // The third item can be hit only because page 1 is showing now.
    tap(items[2]);
    EXPECT_EQ(listener.heard, "item1 page1 item2 ");
}

TEST_F(Offers, TheInformationCueShowsWholeDigitsAndLeaves) {
    run("stage 1; wait 1");
    // Ten digits, each used once, still fit an int. The label matches the size of its digit
    // texture only if no glyph is cut or padded.
    ShopLayer::sharedShopLayer()->showInformationCue(1234567890);
    const auto labels = findAll<AtlasLabel>();
    const auto count = std::ranges::find(labels, "1234567890", &AtlasLabel::getString);
    ASSERT_NE(count, labels.end());
    EXPECT_EQ((*count)->getContentSize(), (*count)->getTexture()->getContentSize());

    // The Ref keeps the bubble alive after it has left the scene, so its parent can still be read.
    const Ref<Node> bubble = (*count)->getParent();
    wait(2.7);
    EXPECT_EQ(bubble->getParent(), nullptr);
}

TEST_F(Offers, AnItemsIconMakesRoomForAFourthDigit) {
    run("menu");
    // The icon is the last child of the item, and its x position tells how much room the number
    // was given. Counts of one to three digits share a place, while 1000 moves it right by one
    // getTextWidth().
    const auto iconX = [](int count) {
        const std::string coin = CCResource::getName("ui_pur_buton_01xiao.png");
        const Node* item = ItemSprite::create(coin, count, coin, CCResource::getName("ui_shop_num_01.png"));
        return item->getChildren().back()->getPositionX();
    };
    EXPECT_FLOAT_EQ(iconX(5), iconX(999));
    EXPECT_FLOAT_EQ(iconX(1000), iconX(999) + float(getTextWidth()));
}

TEST_F(Offers, OnlyThePageTabThatShowsIsDisabled) {
    run("stage 1; wait 1; key 99; wait 0.5");
    ModuleCustomConfig::disableVIPShop = false;
    ShopLayerBase* shop = find<ShopLayerBase>();
    // The new tabs carry no mark of their own. They are told apart by noting the menu items before
    // initGoodPages() and dropping those from the list taken afterwards.
    const std::vector<MenuItem*> before = findAll<MenuItem>(shop);
    shop->initGoodPages();
    std::vector<MenuItem*> tabs = findAll<MenuItem>(shop);
    std::erase_if(tabs, [&](MenuItem* item) { return std::ranges::count(before, item) > 0; });
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_FALSE(tabs[0]->isEnabled());

    tap(tabs[1]);
    EXPECT_TRUE(tabs[0]->isEnabled());
    EXPECT_FALSE(tabs[1]->isEnabled());
}

}  // namespace
