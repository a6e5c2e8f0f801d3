/*
 * Buys goods through the open shop and checks that each payment is granted once, charged correctly
 * and leaves nothing behind that blocks the next one. A tap on a goods cell sends
 * requestProductData to the host, the test answers the dialog that follows, and the outcome shows
 * in the player's coins, gems and props. A stored flag marks a running payment, and while it is
 * set no second request may go out. Other tests call the store's payment callbacks directly, or
 * run the game as separate processes on one profile to see what survives a kill.
 */
#include "Classes/Data/GameSetting.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "Classes/Shop/GoldCoin.h"
#include "Classes/Shop/ShopLayer.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Shop/GameShopButtonItem.h"
#include "SharedClasses/Shop/PaySelectLayer.h"
#include "SharedClasses/Shop/Products.h"
#include "SharedClasses/Shop/ShopUserInterface.h"
#include "app/ModuleCustomConfig.h"
#include "tests/scenarios/menus/MenuFixture.h"

using namespace engine;

namespace {

// The helpers below read the page that is showing, so the shop has to be open and turned to the
// right page before cell() or buy() is used.
class Shop : public MenuFixture {
protected:
    void openShop() { run("stage 1; wait 1; key 99; wait 0.5"); }

    /// Null when the page does not offer the product.
    static MenuItem* cell(const std::string& productId) {
        for (const auto& item : *find<ShopUserInterface>()->get_itemArray()) {
            // The cast is unchecked and relies on the shop filling this array with GoldCoin items.
            if (item->getItemTag() == productId) return static_cast<GoldCoin*>(item.get())->getGoodsItemSprite();
        }
        return nullptr;
    }

    // The product must be on the current page, because tap() needs a real node. The flag is
    // printed as 1 or 0, which accepts or declines the dialog.
    void buy(const std::string& productId, bool accept = true) {
        tap(cell(productId));
        run(format("wait 0.2; answer %d; wait 0.2", accept));
    }

    static bool isPaying() { return wrapper::getBooleanForKey(products::kIsPayingKey); }
};

TEST_F(Shop, APaidPackIsGrantedOnceAndAFailedOneBlocksNothing) {
    openShop();
    const int before = state("coins");
    // Clears the log, so that exactly one request is expected from the tap.
    calls();
    tap(cell("PRODUCT_COIN_500"));
    const auto requests = callsOf("requestProductData");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(drive::toLine(requests[0]), R"(["PRODUCT_COIN_500",4,1])");

    wait(0.2);
    // The first dialog is still unanswered, so this second purchase must be dropped without a
    // request.
    PaySelectLayer::createWithProductIdentifier("PRODUCT_COIN_100");
    EXPECT_TRUE(callsOf("requestProductData").empty()) << "one payment at a time";
    run("answer 0; wait 0.2");
    EXPECT_EQ(state("coins"), before);

    buy("PRODUCT_COIN_500");
    EXPECT_EQ(state("coins"), before + 500);
    EXPECT_FALSE(isPaying());

    KestovaController::sharedKestovaController()->setShopBonus(true);
    // Turns to the props page and back, so that the coin page is bought from after the bonus was
    // switched on.
    run("press 3; press 2");
    buy("PRODUCT_COIN_100");
    // The 500 coins from before plus 130 for the pack of 100, which is what it yields with the
    // bonus.
    EXPECT_EQ(state("coins"), before + 630);
}

TEST_F(Shop, AKillLosesNoPurchaseAndBlocksNoLaterOne) {
    const auto profile = filesFolder() / "other-profile";
    // The game runs outside this process, where cells cannot be looked up, so the pack is pressed
    // by its coordinates.
    const std::string pressPack = "stage 1; wait 1; key 99; wait 0.5; tap 725 310; wait 0.2; ";

    // Ends while the payment is open. The two prints are the state and the flag, which is still
    // set in the profile for the next run to find.
    const DriverRun interrupted(profile, pressPack + "state; background; get isPaying; kill");
    ASSERT_EQ(interrupted.prints.size(), 2u);
    EXPECT_TRUE(interrupted.prints[1].asBool());

    // Reuses the profile, so the order of these runs matters. The leftover flag must not stop this
    // purchase, and the grant must reach storage within the 0.1 seconds before the kill.
    const DriverRun paid(profile, pressPack + "answer 1; wait 0.1; kill");
    const DriverRun later(profile, "menu; state");
    ASSERT_EQ(later.prints.size(), 1u);
    EXPECT_EQ(later.prints[0]["coins"].asInt(), interrupted.prints[0]["coins"].asInt() + 500);
}

TEST_F(Shop, EveryWayAPaymentCanEndClearsTheFlag) {
    run("menu");
    ShopLayer* store = ShopLayer::sharedShopLayer();
    const int coins = state("coins");
    // Three ends without a grant: a product list that cannot be parsed, a failed verification and
    // a product nobody knows.
    const std::function<void()> endings[] = {
        [&] { store->didReceivedProducts(std::string("<broken")); },
        [&] { store->didCompleteTransactionAndVerifyFailed("PRODUCT_COIN_100", "forged"); },
        [&] { store->didCompleteTransaction("PRODUCT_UNKNOWN"); },
    };
    for (const auto& end : endings) {
        calls();
        // Sets the flag anew for each ending. Both products are queued for payment, even the one
        // without a price.
        store->didReceivedProducts(std::string("<list> <PRODUCT_COIN_100 price='1'/> <PRODUCT_COIN_200/> </list>"));
        EXPECT_EQ(callsOf("addPayment").size(), 2u);
        EXPECT_TRUE(isPaying());
        end();
        EXPECT_FALSE(isPaying());
    }
    EXPECT_EQ(state("coins"), coins);

    ShopLayer::purgeShopLayer();
    // The store is the delegate for transactions, so purging it must also take it out of there, or
    // a later callback would reach a deleted object.
    EXPECT_EQ(wrapper::IAP::getTransactionDelegate(), nullptr);
}

TEST_F(Shop, OneOffPropsLeaveThePageAndAreGrantedOutsideAGameToo) {
    openShop();
    run("press 3");
    buy(products::kPromotionSpree);
    // Turning the page away and back lays the goods out again. The spree alone removes the trial
    // weapon's cell too, and opens the second stage, index 1.
    run("press 2; press 3");
    EXPECT_EQ(cell(products::kPromotionSpree), nullptr);
    EXPECT_EQ(cell(products::kTryWeapon), nullptr);
    EXPECT_TRUE(player()->isSceneOpened(1));

    run("key 4; wait 0.5; key 4; wait 1; key 4; wait 0.5; menu");
    // The game has been left for the main menu, so this purchase completes with no stage to apply
    // it to and must be recorded all the same.
    ShopLayer::sharedShopLayer()->didCompleteTransaction(products::kSaveWeapon);
    EXPECT_TRUE(products::isOwned(products::kSaveWeapon));
}

TEST_F(Shop, GemPropsCostGemsAndTheirPromptGoesWithTheShop) {
    openShop();
    run("press 3");
    // One gem short: the price is 3, as the second half shows by going from 3 to 0. The tap then
    // opens a prompt and takes nothing.
    player()->setGemNumber(2);
    const int shells = player()->getFirecrackerNumber();

    tap(cell(products::kFirecracker));
    wait(0.5);
    tap(find<MenuItem>(find<TutorialConfirmLayer>()));
    // Changes pages after the prompt was answered, and no prompt may remain on either of them.
    run("wait 0.5; press 2; press 3");
    EXPECT_EQ(find<TutorialConfirmLayer>(), nullptr);
    EXPECT_EQ(player()->getGemNumber(), 2);
    EXPECT_EQ(player()->getFirecrackerNumber(), shells);

    player()->setGemNumber(3);
    tap(cell(products::kFirecracker));
    EXPECT_EQ(player()->getGemNumber(), 0);
    // Three gems buy five shells.
    EXPECT_EQ(player()->getFirecrackerNumber(), shells + 5);

    run("wait 0.5; back; wait 0.5");
    EXPECT_EQ(find<ShopLayerBase>(), nullptr);
    EXPECT_EQ(find<TutorialConfirmLayer>(), nullptr);
}

TEST_F(Shop, EachOpenerGetsTheGameBackAsItWas) {
    run("stage 1; wait 1");
    // The ways into the shop differ, but each must lead back to the same running game. The first
    // way is repeated last, to show that the others left it working.
    const std::function<void()> openers[] = {
        [this] { run("key 99"); },
        [this] { tap(ScoreBarLayer::m_DiamondPoing); },
        [this] {
            // With coins left the pad would not lead to the shop, so they are taken away first.
            player()->setCoins(0);
            run("pad 335");
        },
        [this] { run("key 99"); },
    };
    // The number of buttons before any visit, compared after each one to catch leftovers.
    const std::size_t buttons = drive::findButtons().size();
    for (const auto& open : openers) {
        open();
        wait(1);
        EXPECT_TRUE(wrapper::getBooleanForKey("bInShop"));
        EXPECT_TRUE(state("paused"));

        run("key 4; wait 1");
        EXPECT_FALSE(wrapper::getBooleanForKey("bInShop"));
        EXPECT_FALSE(state("paused"));
        EXPECT_EQ(state("status"), kStatusPlay);
        EXPECT_EQ(root()->getChildByTag(KestovaController::kCursorTag), nullptr);
        EXPECT_TRUE(root()->getChildByTag(KestovaController::kHandTag)->isVisible());
        EXPECT_EQ(drive::findButtons().size(), buttons);
    }
}

TEST_F(Shop, APageTakesEightGoodsOfTheFirstGroupOrNone) {
    run("stage 1; wait 1");
    std::string packs;
    // Builds ten packs, two more than a page takes, with a comma before all but the first.
    for (int i = 0; i < 10; ++i) {
        packs += format(R"(%s{"itemType": 0, "moneyAmount": %d})", i ? "," : "", i);
    }
    GameSetting::sharedGameSetting()->productsText = R"({"root": [{"Item": [)" + packs + R"(]}, {"Item": []}]})";
    const auto goods = GameShopButtonItem::shareGameShopItem()->getItemData(0).front();
    ASSERT_EQ(goods.size(), 8u);
    // The eighth good, index 7, fills the last place of the page.
    EXPECT_EQ(Point(goods[7].layoutX, goods[7].layoutY), Point(870, 290));

    GameSetting::sharedGameSetting()->productsText.reset();
    run("key 99; wait 0.5");
    EXPECT_EQ(find<ShopLayerBase>()->getPageCountLabel()->getString(), "0");

    // Without the list of ids there is no index to find, so the lookups answer -1 and null instead
    // of reading past it.
    GameSetting::sharedGameSetting()->goodIdArray.reset();
    EXPECT_EQ(ShopLayer::getGoodIndex("PRODUCT_COIN_100"), -1);
    EXPECT_EQ(ShopLayer::getCoinGoodInfoByIndex(0), nullptr);
}

TEST_F(Shop, WithoutAChoiceTheRequestGoesStraightOutAndTheGuardLeaves) {
    run("menu");
    setSubscriberId("460001234567890");
    ModuleCustomConfig::disablePaySelectLayerShow = true;
    // The second round shows that the guard of the first has gone. Had it stayed, no request would
    // come and at(0) would throw.
    for (int round = 0; round < 2; ++round) {
        calls();
        PaySelectLayer::createWithProductIdentifier("PRODUCT_COIN_100");
        EXPECT_EQ(drive::toLine(callsOf("requestProductData").at(0)), R"(["PRODUCT_COIN_100",2,4])");
        run("wait 0.2; answer 0; wait 0.2");
        EXPECT_EQ(find<PaySelectLayer>(), nullptr);
    }
}

}  // namespace
