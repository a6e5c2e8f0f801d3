/*
 * Hands toxic-fog and strengthen shells to the shared cannon type, then refreshes the backpack's
 * switch button, which so finds the new kind already set. Other kinds just refresh the button.
 */
#include "SharedClasses/Weapons/AutoEquipCannon.h"

#include "Classes/Hud/CPlayerBackpack.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Weapons/CCannonType.h"

AutoEquipCannon* AutoEquipCannon::sharedAutoEquipCannon() {
    static AutoEquipCannon instance;
    return &instance;
}

void AutoEquipCannon::autoEquip(ShellType type) {
    if (!GameSceneBase::current() || !judgeConditions(type)) return;
    if (type == kShellToxicFog || type == kShellStrengthen) CCannonType::sharedType()->setType(type);
    if (CPlayerBackpack* backpack = CPlayerBackpack::current()) backpack->changeSwitchButton();
}
