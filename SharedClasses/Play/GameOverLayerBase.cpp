/*
 * Provides the panel shown at the end of a two-player round, either through the layout loader or
 * built in code. The loader finds the class by its registered names, and menuCallBack() passes
 * presses on by the sender's tag to the running fight scene. The panel built by
 * initWithMenuTarget() connects its buttons directly to the given scene instead.
 */
#include "SharedClasses/Play/GameOverLayerBase.h"

#include "Classes/Play/FightScene.h"
#include "SharedClasses/Play/StageKit.h"
#include "engine/Engine.h"
#include "libs/Orchelle/GXGameController.h"

using namespace engine;

namespace {

enum Tag { kRestartTag = 1, kMainMenuTag = 2, kMenuTag = 998 };

}  // namespace

// Both names lead to the same factory function, so a layout may use either of them.
CGenDynamic GameOverLayerBase::GameOverLayergd("GameOverLayer", &GameOverLayerBase::createInstance);
CGenDynamic GameOverLayerBase::GameOverLayerBasegd("GameOverLayerBase", &GameOverLayerBase::createInstance);

void GameOverLayerBase::registProperty() {
    // The bound members are static, so they are shared between panels.
    bindMember("setrestartItem", restartItem);
    bindMember("setmainMenuItem", mainMenuItem);
}

void GameOverLayerBase::menuCallBack(Node* sender) {
    if (sender->getTag() == kRestartTag) {
        restart(sender);
    } else if (sender->getTag() == kMainMenuTag) {
        mainMenu(sender);
    }
}

void GameOverLayerBase::restart(Node* sender) {
    // If the running scene is not a fight, the press is ignored.
    if (auto* scene = GXGameController::currentScene<FightScene>()) scene->reBegainGame(sender);
}

void GameOverLayerBase::mainMenu(Node* sender) {
    if (auto* scene = GXGameController::currentScene<FightScene>()) scene->backToMenu(sender);
}

bool GameOverLayerBase::initWithMenuTarget(FightScene* target) {
    constexpr std::array kSheets{"ui_2p_gameover.plist", "PauseMenuLayer.plist"};
    constexpr int kMenuZ = 21;
    // Sheets have to be loaded before the pictures and buttons below ask for their frames, and are
    // let go once those exist.
    for (const char* sheet : kSheets) {
        hud::loadSheet(sheet);
    }

    const Point centre = visibleRect().center();
    hud::place(this, hud::picture("ui_2p_bg_007.png"), centre);
    hud::place(this, hud::picture("ui_2p_007.png"), centre + Point{0, 112});

    MenuItem* again = stage::button("ui_2p_021.png", "ui_2p_022.png", callback(target, &FightScene::reBegainGame));
    again->setTag(kRestartTag);
    again->setPosition({0, 5});
    MenuItem* leave = stage::button("ui_button_15.png", "ui_button_16.png", callback(target, &FightScene::backToMenu));
    leave->setPosition({0, -85});
    hud::place(this, Menu::create({again, leave}), centre, kMenuZ, kMenuTag);

    for (const char* sheet : kSheets) {
        hud::unloadSheet(sheet);
    }
    return true;
}
