/*
 * Loads the sprite sheet, makes the player panel and hands it its delegate scene.
 */
#include "Classes/Hud/UserInfoLayer.h"

#include "SharedClasses/Hud/HudParts.h"

UserInfoLayer* UserInfoLayer::layer(GXScene* scene) {
    hud::loadSheet("ui_textbox_30.plist");
    UserInfoLayer* panel = engine::make<UserInfoLayer>();
    if (panel) panel->setDelegate(scene);
    return panel;
}
