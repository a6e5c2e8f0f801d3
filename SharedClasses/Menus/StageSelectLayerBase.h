#pragma once

#include "bridge/AlertView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

class PauseMenuLayerBase;
class StartMenuLayerBase;
class UnLockStageLayerBase;

/// The four seas as the pages of a strip, each with a card and a button that starts the stage or tells how to unlock
/// it. It drops in over the main menu or the pause menu, whose scene owns it. A stage is its page plus one.
class StageSelectLayerBase : public engine::Layer, public wrapper::CCAlertViewDelegate {
public:
    static constexpr char kTextSheet[] = "UI_ChooseSceneText.plist";
    static constexpr int kPageCount = 4;
    static constexpr int kUnlockPopupTag = 111;
    static constexpr int kCoinPrice = 1000;
    static constexpr int kGemPrice = 15;

    StageSelectLayerBase();
    ~StageSelectLayerBase() override;

    /// The stage selection that exists now, or null.
    static StageSelectLayerBase* GetSingle() { return single_; }

    bool init() override;
    /// Puts the layer above the screen and drops it into place.
    void dropIn();
    /// Slides the layer out and returns to the menu that opened it.
    void back(engine::Object* sender = nullptr);
    void keyBackClicked() override;

    int getCurrentPage() const { return currentPage_; }
    /// Glides to a page.
    void setCurrentPage(int page);
    /// Jumps to the page of a stage.
    void SetDefaultPage(int stage);
    void OtherLeft();
    void OtherRight();

    void playGame();
    void playGameByKestovaBox();
    void sceneIntroduce();
    void romeveTipsLayer();

    // Unlocking the stage of the current page.
    void buyLayer();
    void showPurchaseUI(int stage);
    void useCoin();
    void useGem();
    void useMoney();
    /// Tells the player that a stage is open now, and gives its page a play button.
    void tipforUnlockStage(int stage);
    void unLockStageOK(int stage);
    /// Forgets the unlock popup.
    void regestTouch();
    engine::Object* delegateAsObject() override { return this; }
    void clickedButtonAtIndex(int index) override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const engine::Touch& touch) override { return true; }
    void ccTouchMoved(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;

    StartMenuLayerBase* getParentDeleaget() const { return parentDelegate_; }
    void setParentDeleaget(StartMenuLayerBase* menu) { parentDelegate_ = menu; }
    PauseMenuLayerBase* getPauseDeleaget() const { return pauseDelegate_; }
    void setPauseDeleaget(PauseMenuLayerBase* menu) { pauseDelegate_ = menu; }
    bool getShowBuyLayer() const { return popupShown_; }
    void setShowBuyLayer(bool shown) { popupShown_ = shown; }
    bool getPurchaseConfirmation() const { return confirmingPurchase_; }
    void setPurchaseConfirmation(bool pending) { confirmingPurchase_ = pending; }
    /// Whether the unlock that awaits confirmation is paid with gems.
    bool getbBuyLayer3() const { return payWithGems_; }
    void setbBuyLayer3(bool withGems) { payWithGems_ = withGems; }
    bool getIsExiting() const { return isExiting_; }
    void setIsExiting(bool exiting) { isExiting_ = exiting; }
    UnLockStageLayerBase* getUnLockLayer() const;
    void setUnLockLayer(UnLockStageLayerBase* popup);

    /// The number of decimal digits; none for 0.
    static int MoneyNum(int number);

    // This edition's pages have no background of their own and no row of page dots.
    void DrawBackGround() {}
    void DrawPageControl() {}
    void indicatorClick() {}
    void closeHelpLayer() {}

private:
    static constexpr int markTag(int stage) { return 20 * stage; }
    static constexpr int buttonMenuTag(int stage) { return 30 + stage; }

    void DrawHelpImages();
    void DrawReturnButton();
    void addCard(int stage);
    engine::MenuItem* addStageButton(int stage, bool open, float captionOffset, int menuTag);
    void showAd();

    void turnPage(int step);
    void UpdateCurrentPage();
    void backOnNextFrame(float dt) { back(); }
    void romeveLayer();

    void closePopup();
    void askToPay(const char* questionKey, bool withGems);
    void showRefusal(const char* reasonKey);
    void payForStage();

    static inline StageSelectLayerBase* single_ = nullptr;

    StartMenuLayerBase* parentDelegate_ = nullptr;
    PauseMenuLayerBase* pauseDelegate_ = nullptr;
    engine::Layer* strip_ = nullptr;
    engine::MenuItem* leftArrow_ = nullptr;
    engine::MenuItem* rightArrow_ = nullptr;
    engine::Node* descriptionTip_ = nullptr;
    engine::Ref<UnLockStageLayerBase> popup_;
    engine::Point firstButtonPosition_;
    int currentPage_ = 0;
    bool popupShown_ = false;
    bool confirmingPurchase_ = false;
    bool payWithGems_ = false;
    bool isExiting_ = false;
    /// False once a game has been started.
    bool enabled_ = true;
};
