/*
 * Continues the start-up once the logos end: the shared steps first, then the text-message hook,
 * which is empty here, and last the Game Center login, where that service is available.
 */
#include "Classes/Shell/GameApplication.h"

#include "bridge/GameCenterManager.h"

void GameApplication::myMovieFinishedCallback() {
    myMovieFinishedCallbackBase();
    initSMSNOtification();
    initGameCenter();
}

void GameApplication::initGameCenter() {
    wrapper::GameCenterManager* gameCentre = wrapper::GameCenterManager::sharedManager();
    if (gameCentre->isGameCenterAvailable()) gameCentre->authenticateLocalPlayer();
}
