#pragma once

#include "extern/CCBReader/CObject.h"

class FightScene;

/// The panel that ends a two-player round: play again, or back to the start menu. The fight scene reads it from
/// "GUI_GameOver.ccb", which names it "GameOverLayer".
class GameOverLayerBase : public CObject {
public:
    static CObject* createInstance() { return new GameOverLayerBase; }

    void didLoadFromCCB() override {}
    void registProperty() override;
    void menuCallBack(engine::Node* sender) override;

    /// Builds the same panel without its layout file.
    virtual bool initWithMenuTarget(FightScene* target);
    virtual void restart(engine::Node* sender);
    virtual void mainMenu(engine::Node* sender);

    static inline engine::Node* restartItem = nullptr;
    static inline engine::Node* mainMenuItem = nullptr;

private:
    static CGenDynamic GameOverLayergd;
    static CGenDynamic GameOverLayerBasegd;
};
