#pragma once

/// The keys of the TV box's remote, as the host sends them.
enum RemoteKey : int {
    kKeyBack = 4,
    kKeyUp = 19,
    kKeyDown = 20,
    kKeyLeft = 21,
    kKeyRight = 22,
    kKeyOK = 66,
    kKeyMenu = 82,
    kKeyLaser = 97,
    kKeyShop = 99,
    kKeyUpLeft = 200,
    kKeyUpRight = 201,
    kKeyDownRight = 202,
    kKeyDownLeft = 203,
};

/// The events of the partner's game-pad, as the host sends them.
enum PadEvent : int {
    kPadNoDevice = 328,
    kPadTouchDown = 330,
    kPadTouchEnd = 331,
    kPadMove = 332,
    kPadDrag = 333,
    /// x runs from about -39 (right) to 39 (left).
    kPadAim = 334,
    kPadFire = 335,
    kPadWeaponUp = 336,
    kPadWeaponDown = 337,
    kPadBulletUp = 338,
    kPadBulletDown = 339,
    kPadBulletLeft = 340,
    kPadBulletRight = 341,
    kPadShowHand = 342,
    kPadHideHand = 343,
    kPadClick = 344,
};

/// The cannon's angle is 90 degrees plus this for each unit of an aim event.
inline constexpr float kDegreesPerAimUnit = 2.25f;
