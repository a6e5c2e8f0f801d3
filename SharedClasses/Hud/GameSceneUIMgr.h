#pragma once

#include <functional>
#include <string>

#include "SharedClasses/Play/PlayTypes.h"
#include "libs/Orchelle/GXSceneWithSessionController.h"

namespace engine {
class Action;
class Menu;
class Node;
}  // namespace engine

class ChestGameLayer;
class CompactUserInfo;
class CPlayerBackpack;
class GameBackgroundLayer;
class GameSceneTipLayer;
class ScoreBarLayer;
class TutorialConfirmLayer;
class UserInfoLayerBase;

/// Builds and drives the HUD, the banners and the popups of a play scene on that scene's behalf. Each play scene owns
/// one. It is never shown as a scene itself: it only holds the nodes and their handlers.
class GameSceneUIMgr : public GXSceneWithSessionController {
public:
    /// The manager of the current play scene, or null.
    static GameSceneUIMgr* shareGameSceneUIMgr();

    // Building the HUD.
    void initWithCurStage(int stage);
    void initBgLayer();
    void initTipLayer();
    /// The score bar, and the backpack beside it.
    void loadScoreLayer();
    void loadUserInfoLayer();
    void loadCompactUserInfoLayer();
    void initChestGameLayer();
    void initDropLayer();
    void addChangeWeaponMenu(engine::Point point, engine::Point spacing);
    void changeWeapon(engine::Node* sender);

    /// Every frame: turns a full energy gauge into a banked or a fired super weapon.
    void updateSupperWeaponUI();

    // Tips.
    /// 1 announces the fish season, anything else an ordinary wave.
    void showNextWaveTip(int kind = 0);
    void hideNextWaveTip() {}
    void showUserCenterRegisterTipWithDelay(float seconds);
    void fingerTipSprite() {}
    void removefingerTipSprite(engine::Node* node);
    engine::Action focusAction();
    engine::Action fingerAction();
    void closedDebugBoxMenu() {}

    // Banners and effects.
    void levelUp(engine::Point position, float moveTime, float holdTime);
    /// The banner of a big catch. The scene opens a waiting chest when it ends.
    void coinsAnimation(engine::Point point);
    void startAction();
    void AddBigPrize();
    void doNeedAddCoin(float dt, engine::Point particlePoint, engine::Point signPoint);
    /// The pictures of those two effects, which the tutorial shows as well.
    static void showCoinsBanner(engine::Node* root, engine::Sprite* banner, int odds, std::function<void()> onShown);
    static void showTopUp(engine::Node* root, engine::Point particlePoint, engine::Point signPoint);
    void showGetMoneyLayer(engine::Point point);
    void addPurchaseTip();
    void patchinfoConfirmed();

    // Offers to visit a newly opened stage.
    void showHawaiiUnlocked();
    void showAegeanSeaSceneOpenedAlert();
    void showAegeanSceneAlertIfNeeded();
    void cancelEnterHawaiiScene();
    void cancelEnterCaribbeanScene();
    void cancelEnterAegeanScene();
    /// Cancels every offer that the remote controller knows to be open.
    void cancelEnterScene();

    // Pause, shop and sharing.
    /// The blurred sea and the pause menu.
    void pauseGame(engine::Point point);
    /// The blurred sea alone, behind another panel.
    void pauseGameBG(engine::Point point);
    void EnterShop();
    void showEnterShopPrompt() { EnterShop(); }
    void cancelEnterShop();
    void saveImage(engine::Node* sender);
    void showShareImageLayer();
    void showShareRankingLayer();

    // Shells.
    void switchFirecracker();
    /// Back to the plain cannon and plain shells, for a boss battle.
    void switchNormalWeapon();
    void restoreWeapon();

    ChestGameLayer* getChestGameLayer() const { return chestGameLayer_; }
    void setChestGameLayer(ChestGameLayer* layer);
    CompactUserInfo* getCompactUserInfo() const { return compactUserInfo_; }
    void setCompactUserInfo(CompactUserInfo* panel);
    int getCurStage() const { return curStage_; }
    void setCurStage(int stage) { curStage_ = stage; }
    ScoreBarLayer* getscoreBar() const { return scoreBar_; }
    void setscoreBar(ScoreBarLayer* bar);
    UserInfoLayerBase* getuserInfoLayer() const { return userInfoLayer_; }
    void setuserInfoLayer(UserInfoLayerBase* panel);
    GameBackgroundLayer* getbackgroundLayer() const { return backgroundLayer_; }
    void setbackgroundLayer(GameBackgroundLayer* layer);
    engine::Menu* getuserMusicBtn() const { return userMusicBtn_; }
    void setuserMusicBtn(engine::Menu* menu) { userMusicBtn_ = menu; }
    CPlayerBackpack* getPlayerBackpack() const { return playerBackpack_; }
    void setPlayerBackpack(CPlayerBackpack* backpack);

private:
    void updateRainbow(int banked);
    int bankSuperWeapon(int banked);
    void offerNewStages(int level);
    void addBlur(engine::Point point, int zOrder);
    void offerHawaii(int zOrder);
    void loadShell(ShellType shell);

    int curStage_ = 0;
    ShellType savedShellType_ = kShellOrdinary;
    engine::Menu* userMusicBtn_ = nullptr;
    engine::Ref<ChestGameLayer> chestGameLayer_;
    engine::Ref<CompactUserInfo> compactUserInfo_;
    engine::Ref<ScoreBarLayer> scoreBar_;
    engine::Ref<UserInfoLayerBase> userInfoLayer_;
    engine::Ref<GameBackgroundLayer> backgroundLayer_;
    engine::Ref<CPlayerBackpack> playerBackpack_;
    engine::Ref<GameSceneTipLayer> tipLayer_;
    engine::Ref<TutorialConfirmLayer> hawaiiBox_;
    engine::Ref<TutorialConfirmLayer> caribbeanBox_;
    engine::Ref<TutorialConfirmLayer> aegeanBox_;
    engine::Ref<TutorialConfirmLayer> shopPromptBox_;
};
