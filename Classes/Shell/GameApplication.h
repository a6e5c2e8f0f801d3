#pragma once

#include <string>

#include "SharedClasses/Shell/GameApplicationBase.h"

/// This edition's application.
class GameApplication : public GameApplicationBase {
public:
    static GameApplication* sharedApplication() {
        return static_cast<GameApplication*>(GameApplicationBase::sharedApplication());
    }

    /// Called when the logos end.
    void myMovieFinishedCallback();
    void initGameCenter();

    // Hooks of editions that send text messages themselves.
    void initSMSNOtification() {}
    void initSinaLongNumber() {}
    void popSMS() {}
    void QpopSMS() {}
    void alertWithTitle(const std::string& title, const std::string& text) {}
    void messageComposeViewController() {}
};
