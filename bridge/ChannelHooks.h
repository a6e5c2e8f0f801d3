#pragma once

#include "bridge/Text.h"

/// What the distribution channel does with the start menu's special button. This edition's opens nothing.
class specialChannel {
public:
    /// Returns the main menu, when it is the current scene, to its top level.
    static void resetMainMenuStatus();
    static void startMenuSpecialButtonClicked() { resetMainMenuStatus(); }
};

/// Hooks for editions that keep the player's record in an online account; this edition has no accounts.
class VXUserCenterWrapper {
public:
    static void initVXUserCenter() {}
    static void login() {}
    static void loginAndSaveUserData() {}
    static void startRegister() {}
    static void saveUserData() {}
    static void archiveUserData(wrapper::Text name, wrapper::Text data) {}
    static void recoverUserData() {}
};
