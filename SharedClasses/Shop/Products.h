#pragma once

#include <string>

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

inline constexpr char kTryWeaponBoughtKey[] = "kHavePurchaselaxer";
inline constexpr char kPromotionSpreeBoughtKey[] = "kHavePurchasePROMOTIONSPREE";
inline constexpr char kSuperWeaponUnlockedKey[] = "k_idSupperWeaponUnlock1";

/// True from the store's product answer until the payment has completed or failed.
inline constexpr char kIsPayingKey[] = "isPaying";

/// The ways to bill a phone, as bits of the edition's `currentIAPType`.
enum Channel : int {
    kChannelTelecom = 0x1,
    kChannelMobile = 0x2,
    kChannelUnicom = 0x4,
    kChannelAnyCarrier = 0x8,
    kChannelMarket = 0x20,
};

/// Whether the edition has any of these channels.
bool hasChannel(int channels);
/// Editions that bill through the telecom carrier do not sell the laser trial to an owner of the big pack.
inline bool bigPackReplacesLaserTrial() {
    return hasChannel(kChannelTelecom);
}
/// Whether the product is sold only once and the player has bought it.
bool isOwned(const std::string& productId);

}  // namespace products
