#pragma once

#include <map>
#include <string>
#include <vector>

/// Flags as the player record keeps them: "0" or "1" each.
using FlagList = std::vector<std::string>;

/// Counts by name, such as the catches of each kind of fish.
using CountTable = std::map<std::string, int>;

/// What the player has bought: a text for each item.
using ItemTable = std::map<std::string, std::string>;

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
