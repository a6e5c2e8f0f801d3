#pragma once

#include <string>

#include "bridge/AlertView.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"

/// The application: it starts every service at launch, saves when the game goes to the background, resumes, and purges
/// everything at the shutdown. The first surface creates it, and it lives as long as the process.
class GameApplicationBase : public engine::Application, public wrapper::CCAlertViewDelegate, public engine::Object {
public:
    ~GameApplicationBase() override;

    /// Null before the first surface exists.
    static GameApplicationBase* sharedApplication();
    /// Whether the launch has finished and the shutdown has not begun: only then the game's singletons are there.
    static bool isRunning() { return launched_ && !terminated_; }

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillResignActive() override;
    /// Chooses the resource set and installs the game controller.
    virtual void initInstance();
    /// Purges every singleton, once.
    void shutDown();

    void clickedButtonAtIndex(int index) override {}
    engine::Object* delegateAsObject() override { return this; }

    /// The start-up that follows the logos.
    void myMovieFinishedCallbackBase();
    void showFeedBackView() {}

    /// Credits coins from outside play (purchases, offer walls, redeem codes) and saves the record at once.
    void playerGetMoney(int amount);
    /// Opens the payment for a locked stage, by its 0-based page.
    void requestNewStage(int page);
    /// Tells the player that a stage has been unlocked.
    void tipforUnlockStage();
    /// Saves the record of a new player.
    void insertNewRecord();

    /// Moves the settings and record files of older versions into the store, on the first launch only.
    static void checkUserData();
    static void transformUserDefault();
    static void transformPlayerEntity();

private:
    void startServices();
    static void applyStoredVolumes();
    void detectFirstLaunch();
    void initDataBase();
    void appPushNotification();

    static inline bool launched_ = false;
    static inline bool terminated_ = false;
    bool firstLaunch_ = false;
};

/// Unless `confirmed`, only has the Java side ask the player; a yes comes back here and shuts the game down.
void applicationWillTerminate(bool confirmed);

/// Plays a sound effect once.
void playEffect(const std::string& file);
