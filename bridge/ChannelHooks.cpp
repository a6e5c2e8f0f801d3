#include "bridge/ChannelHooks.h"

#include "SharedClasses/Menus/MainMenuSceneBase.h"

void specialChannel::resetMainMenuStatus() {
    if (MainMenuSceneBase* mainMenu = MainMenuSceneBase::current()) mainMenu->setIsSubLayer(false);
}
