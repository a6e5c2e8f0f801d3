#pragma once

// The vocabulary that weapons, fish, the HUD and the play scenes share.

/// The level that every weapon, bullet and net carries. Levels are counted and multiplied, so they travel as int.
enum FishWeaponType : int {
    kWeaponFirstCannon = 1,
    kWeaponLastCannon = 7,
    kWeaponRay = 8,
    kWeaponStorm = 9,
    kWeaponCannon10 = 10,
    kWeaponWhirlpool = 12,
    kWeaponFirecrackerSubNet = 13,
};

constexpr bool isCannonLevel(int level) {
    return (level >= kWeaponFirstCannon && level <= kWeaponLastCannon) || level == kWeaponCannon10;
}

constexpr bool isSuperWeaponLevel(int level) {
    return level == kWeaponRay || level == kWeaponStorm;
}

/// What a cannon is loaded with. The prize and bound-fog kinds only ever mark nets.
enum _ECannonType : int {
    kShellOrdinary = 0,
    kShellToxicFog = 1,
    kShellStrengthen = 2,
    kShellPrizeNet = 3,
    kShellBoundFog = 4,
    kShellFirecracker = 5,
};
using ShellType = _ECannonType;

/// The seat that a player, a weapon, a shot or a catch belongs to.
enum ActorType : int {
    kSeatLeft = 0,
    kSeatRight = 1,
    kSeatSingle = 4,
    kSeatTutorial = 5,
};

/// How a fish treats the bullet that touches it.
enum BulletType : int {
    kBulletOrdinary = 0,
    kBulletRay = 1,
    kBulletStorm = 2,
    kBulletHarpoon = 3,
    kBulletWhirlpool = 4,
};

// The actor groups of a play scene.
inline constexpr char kGroupFish[] = "GroupFishActor";
inline constexpr char kGroupBullet[] = "GroupHeroBullet";
inline constexpr char kGroupNet[] = "GroupFishNetActor";
inline constexpr char kGroupGoldPrize[] = "GroupGoldPrizeActor";
inline constexpr char kGroupBigGoldPrize[] = "GroupBigGoldPrizeActor";
inline constexpr char kGroupChest[] = "GroupChestActor";
inline constexpr char kGroupMaxChest[] = "GroupMAXChestActor";
inline constexpr char kGroupStarfish[] = "GroupStarfishActor";

/// Children of a play scene's root node that more than one class looks up.
enum RootTag : int {
    kRootTagPauseMenu = 4,
    kRootTagWeaponArrows = 17,
    kRootTagWeaponLock = 21,
    kRootTagBigCoinsBanner = 29,
    kRootTagShareScreen = 120,
    kRootTagStageTitle = 222,
    kRootTagMoneyEffect = 999,
    kRootTagHandCursor = 1100,
    kRootTagDailyReward = 9987,
};

/// The rainbow that the HUD shows in the middle layer while the bank of super weapons is full.
inline constexpr int kFullBankRainbowTag = 54321;

/// How many super weapons the bank holds.
inline constexpr int kFullBank = 3;
