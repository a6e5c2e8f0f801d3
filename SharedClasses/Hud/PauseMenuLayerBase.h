#pragma once

#include "extern/CCBReader/CObject.h"

class GameSceneBase;

/// The panel over a paused game: resume, give up, change stage, options, and restart in the two-player game.
/// It is read from "GUI_PauseMenuLayer.ccb" or "GUI_FightPauseMenu.ccb"; the scene removes it when play resumes.
class PauseMenuLayerBase : public CObject {
public:
    static CObject* createInstance();
    /// A menu without a layout file.
    static PauseMenuLayerBase* layer(GameSceneBase* scene);

    ~PauseMenuLayerBase() override;

    bool init() override;
    bool initWithDelegate(GameSceneBase* scene);
    void registProperty() override;
    void didLoadFromCCB() override;
    void menuCallBack(engine::Node* sender) override;
    void onEnter() override;
    void keyBackClicked() override;

    void setDelegate(GameSceneBase* scene) { delegate_ = scene; }
    GameSceneBase* getDelegate() const { return delegate_; }
    /// Set by the first press that leaves the menu, so that a second does nothing. The screen that it opened clears it.
    void setBusy(bool busy) { busy_ = busy; }

    void resumeGame(engine::Node* sender);
    void giveup(engine::Node* sender);
    void SelectOther(engine::Node* sender);
    void OptionFunction(engine::Node* sender);
    void restartGame(engine::Node* sender);

    /// Resumes play; also what closing the options does.
    void removePause();
    /// Shows the menu again when the stage list closes.
    void resetPauseMenu() { ShowMenu(); }
    virtual void ShowMenu();
    void removeAdView();
    void setFightMenuBgRotation(float degrees);
    void showAskMenuItemAction(engine::Node* sender);

    // Hooks that have no effect in this edition.
    void showAskMenuItem() {}
    void down(engine::Node* sender) {}
    void alertView(engine::Object* view, int index) {}

    // Layout members. Only one menu is up at a time; they are null while there is none.
    static inline engine::Node* menuBg = nullptr;
    static inline engine::Node* _fightMenuBg = nullptr;
    static inline engine::Node* m_backButton = nullptr;
    static inline engine::Node* mainMenu = nullptr;
    static inline engine::Node* stageSelect = nullptr;
    static inline engine::Node* shop = nullptr;

private:
    bool isGameScene() const;
    void addADBanner();
    void showAd();
    void pauseToStartMenu();
    void pauseToSelectScene();
    void showOptions();
    void keepEnergy();

    GameSceneBase* delegate_ = nullptr;
    bool busy_ = false;
};
