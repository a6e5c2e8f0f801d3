#pragma once

class GameSceneBase;

/// What the score bar and the UI manager both do for the super weapons.
namespace hud {

/// The bubbles beside the super-weapon button.
enum class SuperWeaponTip { FirstUse, Full, Change, Unuseful };
/// All but `Unuseful` show once per installation. False when the tip had been shown before.
bool showSuperWeaponTip(GameSceneBase& scene, SuperWeaponTip tip);

/// True while a weapon is coming or going, or a super weapon is firing.
bool isWeaponBusy(GameSceneBase& scene);
/// Switches the cannon to the super weapon that the player has selected.
void bringInSuperWeapon(GameSceneBase& scene);
/// Takes the super weapon away and gives the cannon back.
void putSuperWeaponAway(GameSceneBase& scene);
/// Empties the energy gauge; the energy comes back when the super weapon has gone.
void setEnergyAside();

}  // namespace hud
