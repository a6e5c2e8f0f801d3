#pragma once

/// The products that the game's code knows by name, and the stored keys that remember their purchase.
namespace products {

inline constexpr char kSaveWeapon[] = "PRODUCT_PROPS_SAVEWEAPON";
inline constexpr char kTryWeapon[] = "PRODUCT_PROPS_TRYWEAPON";
inline constexpr char kPromotionSpree[] = "PRODUCT_PROPS_PROMOTIONSPREE";
inline constexpr char kUnlockSuperWeapon[] = "PRODUCT_PROPS_UNLOCKSUPPERWEAPON";
inline constexpr char kFirecracker[] = "PRODUCT_PROPS_FIRECRACKER";
inline constexpr char kUnlockHawaii[] = "PRODUCT_UNLOCK_HAWAII";
inline constexpr char kUnlockCaribbean[] = "PRODUCT_UNLOCK_CARIBBEAN";
inline constexpr char kUnlockAegean[] = "PRODUCT_UNLOCK_AEGEAN";

inline constexpr char kSaveWeaponBoughtKey[] = "k_isBuyedSupperWeaponSave";
inline constexpr char kTryWeaponBoughtKey[] = "kHavePurchaselaxer";
inline constexpr char kPromotionSpreeBoughtKey[] = "kHavePurchasePROMOTIONSPREE";
inline constexpr char kSuperWeaponUnlockedKey[] = "k_idSupperWeaponUnlock1";

/// True from the store's product answer until the payment has completed or failed.
inline constexpr char kIsPayingKey[] = "isPaying";

}  // namespace products
