#pragma once

#include <vector>

#include "SharedClasses/Menus/LogoWaveLayer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "extern/CCBReader/CObject.h"

class MainMenuSceneBase;

/// The buttons of the home screen, read from "GUI_GameStartMenuLayer.ccb": the ways into a game, and two groups of
/// small buttons that pop in and out. It also shows the title and takes the back key. The main menu owns it.
class StartMenuLayerBase : public CObject {
public:
    static constexpr int kMenuTag = 997;

    /// The tags of the layout's items.
    enum Item {
        kItemNewGame = 1,
        kItemStages = 2,
        kItemTwoPlayers = 3,
        kItemAchievements = 4,
        kItemLeaderboard = 5,
        kItemHelp = 6,
        kItemOptions = 7,
        kItemGemTip = 8,
        kItemWeibo = 9,
        kItemTwitter = 10,
        kItemFacebook = 11,
        kItemCustomerService = 12,
        kItemExit = 13,
        kItemLeftGroup = 20,
        kItemRightGroup = 21,
    };

    static CObject* createInstance() { return new StartMenuLayerBase; }
    StartMenuLayerBase();
    ~StartMenuLayerBase() override;

    void registProperty() override;
    void didLoadFromCCB() override { init(); }
    bool init() override;
    void menuCallBack(engine::Node* sender) override;
    void keyBackClicked() override;

    void menuNewGame();
    void menuTwoPlayerGame();
    /// Opens the stage selection.
    void menuContinue();
    void menuShowHowToPlay();
    void menuOption();
    /// Opens the gem tip.
    void menu_Item8();
    void menu_exit() { keyBackClicked(); }

    /// Each shows or hides one group of small buttons, and hides the other.
    void showButtons();
    void showButtons1();
    void itemButtleHideAll();

    /// Adds the sparkles and bubbles to `parent`, or to the menu itself.
    void initWaterAnimation(engine::Node* parent = nullptr);
    /// Takes them off the main menu's scene again.
    static void removeWaterAnimation();

    LogoWaveLayer* getTitle() const { return title_; }
    void setTitle(LogoWaveLayer* title) { title_ = title; }

    // Handlers for menu items that this edition's layout does not have.
    void EnterSceneSelect();
    void specialBtnClicked();
    void showGameCenter();
    void menuLicenses();
    static bool haveMultiGame();
    void initLight1(engine::Node* node) { node->removeFromParent(); }
    void showNewsCenter() {}
    void logoDown() {}
    void logoUp() {}
    void addShopLayer() {}
    void moveAction() {}
    void initWaterLight() {}
    void initShareMenu() {}
    void menuCollect() {}

    // The layout's nodes, of the menu that was read last.
    static inline engine::MenuItem* newGameItem = nullptr;
    static inline engine::Node *sceneItem, *sceneTwoPlayer, *fightItem, *achieveItem, *rankItem, *helpItem;
    static inline engine::Node *settingItem, *exitItem, *facebookItem, *twitterItem, *sinaWeiboItem, *emailItem;
    static inline engine::Node *startMenu, *startGameWord, *stageSelectWord;
    static inline engine::Node *itemSpriteAchieve, *itemSpriteHelp, *itemSpriteExit, *itemSpriteSetting;
    static inline engine::Node *itemSpriteRank, *itemSprite4;
    static inline engine::Node *itemSpriteEmail, *itemSpriteFacebook, *itemSpriteTwitter, *itemSpriteWeibo;
    static inline engine::Node *spriteBgSceneItem, *spriteBgTwoPlayer, *spriteSceneItem, *spriteTwoPlayer;
    static inline engine::Node *m_lizhi1_Point, *m_lizhi2_Point, *m_lizhi3_Point, *m_lizhi4_Point;
    static inline engine::Node *m_lizhi5_Point, *m_lizhi6_Point, *m_mailSp, *m_sttingSp;

private:
    static CGenDynamic StartMenuLayerBasegd;

    /// The main menu, unless it is not current or a sub-layer is open.
    static MainMenuSceneBase* idleMainMenu();
    void runItem(int tag);
    void showVersionBuild();
    void arrangeMenuItemOrder();

    static void runShowAction(engine::Node* node, float delay);
    static void runHideAction(engine::Node* node, float delay);
    void itemShowButtleL();
    void itemHideButtleL();
    void itemShowButtleR();
    void itemHideButtleR();

    void buildGemTip();
    void GemTipclose();
    void removeGemTip();
    void showOnlyHand();
    void showAllAgain();

    engine::Ref<LogoWaveLayer> title_;
    engine::Sprite* gemTipBoard_ = nullptr;
    engine::MenuItem* gemTipCloseItem_ = nullptr;
    std::vector<engine::Ref<engine::Node>> hiddenForGemTip_;
    bool leftGroupHidden_ = true;
    bool rightGroupHidden_ = true;
    bool menuEnabled_ = true;
    /// A sound effect that ends with the menu; 0 for none.
    unsigned heldEffect_ = 0;
};
