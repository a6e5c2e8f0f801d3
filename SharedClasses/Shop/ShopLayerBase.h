#pragma once

#include <string>
#include <vector>

#include "SharedClasses/Data/TextRecord.h"
#include "bridge/IAP.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "extern/CCBReader/CObject.h"

class GameApplicationBase;
class GameSceneBase;
class ShopUserInterface;

/// The shop. One instance, read from "GUI_GameShopLayer.ccb", is the screen over the paused play scene, with a page of
/// coin packs and a page of props. Another, `ShopLayer::sharedShopLayer`, is never shown: it receives the store's
/// answers and grants what was paid for, whether or not a shop is open.
class ShopLayerBase : public CObject,
                      public wrapper::IAPPurchaseLoginDelegate,
                      public wrapper::IAPPurchaseProductDelegate,
                      public wrapper::IAPPurchaseTransactionDelegate {
public:
    enum Page { kCoinPage = 0, kPropsPage = 1 };
    enum PayMode { kPayBySdk = 1, kPayBySms = 2, kPayByHostChoice = 4 };
    enum Carrier { kCarrierNone = 0, kCarrierTelecom = 1, kCarrierMobile = 2, kCarrierUnicom = 3 };

    static CObject* createInstance() { return new ShopLayerBase; }
    ShopLayerBase();
    ~ShopLayerBase() override;

    // The screen. Its opener adds it to the play scene, sets the page with `setType` and calls `drawShop`.
    void registProperty() override;
    void didLoadFromCCB() override;
    bool init() override;
    void menuCallBack(engine::Node* sender) override;
    void keyBackClicked() override { clickBack(); }
    void drawShop();
    /// Closes the shop, unless a purchase or the promotion panel holds it open.
    void clickBack(engine::Object* sender = nullptr);
    void buttonItem() { showPage(kCoinPage); }
    void buttonItem1() { showPage(kPropsPage); }
    /// The redeem button.
    void exchange();
    /// Blurs and pauses the play scene, or restores it. The second flag has no effect.
    void setGamePause(bool pause, bool spareFlag = false);
    static bool isInGameScene();
    /// Shows a bubble with a count in the play scene's corner.
    void showInformationCue(int count);

    // The product list.
    /// -1 when there is no such product.
    static int getGoodIndex(const std::string& productId);
    static const TextRecord* getCoinGoodInfoByIndex(int index);
    static std::string getGoodIdentifier(int index);

    // Buying.
    void buyGood(int index, int payMode, int tag);
    /// Offers the in-game choice of a payment channel.
    void buyItemAndroid(const TextRecord& good);
    /// A Carrier, by the subscriber id.
    static int getIMSIType();
    static bool isPayModeEnabled(int mode);
    static int getPayModeByID(int id) { return 0; }
    static bool isSDKGood(int id) { return id >= 7 && id <= 12; }
    /// A payment does not outlive the process, so the application calls this at launch.
    static void forgetInterruptedPayment();

    // The store's answers.
    void didLoginFailed() override;
    void didLoginSuccess() override;
    void didReceivedProducts(const std::vector<std::string>& productIds) override;
    void didReceivedProducts(const std::string& text) override;
    void didFailedTransaction(const std::string& productId) override;
    void didCompleteTransaction(const std::string& productId) override;
    void didRestoreTransaction(const std::string& productId) override {}
    void didCompleteTransactionAndVerifySucceed(const std::string& productId) override;
    void didCompleteTransactionAndVerifyFailed(const std::string& productId, const std::string& reason) override;

    // Tabs over whole pages, for editions that have such pages; here the tabs are the layout's.
    void initGoodPages();
    void selectPageIndex(int index);
    void pageBtnClicked(engine::Node* sender) { selectPageIndex(sender->getTag()); }
    bool initSMSPage() { return false; }
    bool initSDKPage() { return false; }
    engine::Layer* initGoldPage() { return nullptr; }
    engine::Layer* initVIPPage() { return nullptr; }
    void loadDataSource() { addBanner(); }
    void addBanner() {}
    void releaseNil() { setShopUserInterface(nullptr); }

    /// A Page.
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    ShopUserInterface* getShopUserInterface() const;
    void setShopUserInterface(ShopUserInterface* grid);
    engine::AtlasLabel* getPageLabel() const { return pageLabel_; }
    engine::AtlasLabel* getPageCountLabel() const { return pageCountLabel_; }
    int getRetryCount() const { return retryCount_; }
    void setRetryCount(int count) { retryCount_ = count; }
    int getMoneyInJackPot() const { return moneyInJackPot_; }
    void setMoneyInJackPot(int money) { moneyInJackPot_ = money; }
    GameApplicationBase* getAppDelegate() const { return appDelegate_; }
    void setAppDelegate(GameApplicationBase* application) { appDelegate_ = application; }

    // The layout's nodes, of the screen that was read last.
    static inline engine::Node *m_JinBiPoint, *m_WuQiPoing, *m_JiangLiPoing;
    static inline engine::Node *m_jinBiButton, *m_wuQiButton, *m_jinBiSprite, *m_wuQiSprite;
    static inline engine::Sprite *m_SpriteR, *m_SpriteL;
    static inline engine::Node *m_ShopLabel, *m_ShopMaxLabel, *m_backButton, *m_backSp, *m_FreeCoin;

protected:
    void receiveStoreAnswers();

private:
    static constexpr char kSheet[] = "ui_shop.plist";

    static CGenDynamic ShopLayerBasegd;

    void showPage(int page);
    void buildContent();
    void addFreeCoinCaption();
    void addRedeemButton();
    void highlightTab();
    void returnToGame(GameSceneBase& scene);
    static void showFirstUnlockTip(GameSceneBase& scene);

    engine::Ref<ShopUserInterface> shopUserInterface_;
    engine::Layer* contentLayer_ = nullptr;
    engine::AtlasLabel* pageLabel_ = nullptr;
    engine::AtlasLabel* pageCountLabel_ = nullptr;
    engine::Menu* pageMenu_ = nullptr;
    engine::LayerMultiplex* pageSwitch_ = nullptr;
    GameApplicationBase* appDelegate_ = nullptr;
    int type_ = kCoinPage;
    int moneyInJackPot_ = 0;
    int retryCount_ = 0;
};
