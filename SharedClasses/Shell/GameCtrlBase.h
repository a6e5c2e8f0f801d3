#pragma once

#include <string>

#include "SharedClasses/Shell/LoadingDelegate.h"
#include "engine/files/ResourceUsage.h"
#include "libs/Orchelle/GXGameController.h"

class MainMenuScene;

enum GAMESTATE { kGameStateMenu = 0, kGameStatePlaying = 2, kGameStatePaused = 3 };

/// The answers of GameCtrlBase::getCurrSceneIndex.
enum SceneIndex {
    kSceneIndexNone = 0,
    kSceneIndexMainMenu = 1,
    kSceneIndexGame = 3,
    kSceneIndexFight = 4,
    kSceneIndexLoading = 5,
};

/// Every change of screen goes through here: logos, main menu, loading, and the one- and two-player games. There is no
/// current scene while the logos or the loading screen show. The application owns the controller.
class GameCtrlBase : public GXGameController, public LoadingDelegate {
public:
    /// The installed controller, as the game's class.
    static GameCtrlBase* sharedGame() { return static_cast<GameCtrlBase*>(GXGameController::sharedGame()); }

    bool init();

    /// Makes a scene current and shows it, running the old scene's onExit and the new one's onEnter.
    void setCurScene(GXScene* scene);

    /// Starts the director on the logos.
    void run() override;
    /// Asks the single-player scene to save its state.
    void save() override;
    virtual void home();
    /// The main menu with the stage selection open.
    virtual void homeWithStage();
    virtual void load() {}
    virtual void gameOver() {}
    virtual void gameLobby() {}
    virtual void selectorProtocolRetain() {}
    virtual void selectorProtocolRelease() {}

    /// These show the loading screen for a stage (1 to 4); the game starts when it is done.
    void newGame(int stage);
    void newMultiGame(int stage);
    void loadingComplete() override;
    /// These start the stage that was last asked for, without loading.
    void startNewGame();
    void startNewMultiGame();

    /// Stage 1 without loading.
    void newGame();
    /// Stage 1 without loading and without the scenes' hooks.
    void changeScene();
    /// The main menu by way of the loading screen.
    void loadMainScene();
    /// Shows the current scene again.
    void runGame();

    void removeDRLayer();

    const std::string& getPlanType() const { return planType_; }
    void setPlanType(std::string planType) { planType_ = std::move(planType); }
    int getStage() const { return stage_; }
    void setStage(int stage) { stage_ = stage; }
    GAMESTATE getGameState() const { return gameState_; }
    void setGameState(GAMESTATE state) { gameState_ = state; }
    bool getIsNewGame() const { return isNewGame_; }
    void setIsNewGame(bool isNewGame) { isNewGame_ = isNewGame; }
    bool getIsPassStage() const { return isPassStage_; }
    void setIsPassStage(bool isPassStage) { isPassStage_ = isPassStage; }
    int getCurrSceneIndex() const { return currSceneIndex_; }

private:
    enum class AfterLoading { kMainMenu, kSingleGame, kMultiGame };

    MainMenuScene* showMainMenu();
    void prepareLoading(AfterLoading target, int stage);
    void showLoadingScene(engine::ResourceInfoMap list);

    std::string planType_;
    int stage_ = 0;
    GAMESTATE gameState_ = kGameStateMenu;
    bool isNewGame_ = true;
    bool isPassStage_ = false;
    SceneIndex currSceneIndex_ = kSceneIndexNone;
    int singleStage_ = 1;
    int multiStage_ = 1;
    AfterLoading afterLoading_ = AfterLoading::kMainMenu;
};
