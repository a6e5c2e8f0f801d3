#pragma once

// The keys of the key-value store that more than one class uses. Saved games depend on their spelling.

// Launches and settings.
inline constexpr char kKeyFirstOpenTime[] = "firstOpenTime";
inline constexpr char kKeySessionCount[] = "SessionTime";
inline constexpr char kKeyLastStage[] = "UserPreviousPlayedStage";
inline constexpr char kKeyEffectVolume[] = "EffectVolume";
inline constexpr char kKeyMusicVolume[] = "MusicVolume";

// The notice from the server, and the version of it that the player has read.
inline constexpr char kKeyNoticeText[] = "NOTICE_TEXT";
inline constexpr char kKeyNoticeVersion[] = "NOTICE_VERSION";
inline constexpr char kKeyNoticeVersionRead[] = "LOOK_VERSION";

// What the player has been taught, told or offered.
inline constexpr char kKeyTutorialPlayed[] = "TutorialPlayed";
inline constexpr char kKeyTutorialAwardReceived[] = "TutorialAwardReceived";
inline constexpr char kKeyStormAnnounced[] = "unlock_first";
inline constexpr char kKeyFirstEquipStrengthen[] = "KFirstEquipStrengthenCannon";
inline constexpr char kKeyHawaiiOffered[] = "beAskTurnScene2";
inline constexpr char kKeyCaribbeanOffered[] = "beAskTurnScene3";
inline constexpr char kKeyAegeanNoticeDue[] = "kShowAegeanSeaSceneOpenedAlert";
inline constexpr char kKeyMusicPromotionDue[] = "k_isNeedToQuenzaAtMusicBtn";

// The shop.
inline constexpr char kKeyInShop[] = "bInShop";
inline constexpr char kKeyGems[] = "GemAllNum";

// The super weapons' state.
inline constexpr char kKeyBankedWeapons[] = "k_supperWeaponNum";
inline constexpr char kKeyBankedEnergy[] = "k_supperWeaponSaveNormal";
inline constexpr char kKeyTotalSavedEnergy[] = "k_supperWeaponTotalSave";
inline constexpr char kKeyWeaponSaveBought[] = "k_isBuyedSupperWeaponSave";
inline constexpr char kKeySelectedSuperWeapon[] = "CurrentSpecialWeaponSelected";
inline constexpr char kKeyShowChangeWeaponPrompt[] = "kShowChangeWeaponPrompt";
inline constexpr char kKeyLaserCharges[] = "LaserNum";
inline constexpr char kKeyEnergyBeforeWeapon[] = "OldLaserNum";
inline constexpr char kKeyLaserUse[] = "UseLaser";

/// The values stored under kKeyLaserUse.
enum LaserUse : int {
    kLaserIdle = 0,
    kLaserRequested = 1,
    kLaserBroughtIn = 2,
    kLaserCharged = 3,
};
