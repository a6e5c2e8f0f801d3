#pragma once

/// A seat: whose cannon fired a shot, and so who is paid for what it catches.
enum ActorType : int {
    kActorTypeLeft = 0,
    kActorTypeRight = 1,
    kActorTypeSingle = 4,
    kActorTypeTutorial = 5,
};

/// A weapon level. The ordinary cannons are counted from 1 to 7, so it is a plain number.
using FishWeaponType = int;
inline constexpr FishWeaponType kWeaponFirstCannon = 1;
inline constexpr FishWeaponType kWeaponLastCannon = 7;
inline constexpr FishWeaponType kWeaponRay = 8;
inline constexpr FishWeaponType kWeaponLevinStorm = 9;
inline constexpr FishWeaponType kWeaponCannon10 = 10;

/// Which screen the player is in.
enum _gameStart : int {
    kGameStartNone = 0,
    kGameStartMenu = 1,
    kGameStartPlay = 2,
    kGameStartFight = 3,
};

/// How far the lesson on special shells has come.
enum _ESpecialCannonTeaching : int {
    kTeachingNone = 0,
    kTeachingGrantShells = 1,
    kTeachingShellsGranted = 2,
    kTeachingPointAtSwitch = 3,
    kTeachingPopupOpened = 4,
    kTeachingPointAtShell = 5,
    kTeachingEquippedTip = 6,
    kTeachingEquippedTipShown = 7,
    kTeachingAwaitFirstShots = 8,
    kTeachingSlowFishTip = 9,
    kTeachingSlowFishTipShown = 10,
    kTeachingAwaitMoreShots = 11,
    kTeachingAmmunitionTip = 12,
    kTeachingAmmunitionTipShown = 13,
    kTeachingAwaitLastShots = 14,
    kTeachingAwaitNextStage = 15,
    kTeachingDone = 16,
};
