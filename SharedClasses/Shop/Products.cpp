/*
 * Answers which billing channels the edition has and whether a one-off product is already bought.
 */
#include "SharedClasses/Shop/Products.h"

#include "SharedClasses/Data/StoreKeys.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/Store.h"

bool products::hasChannel(int channels) {
    // One shared bit is enough: currentIAPType 0x6 asked for 0x3 gives 0x2, so true.
    return (ModuleCustomConfig::currentIAPType & channels) != 0;
}

bool products::isOwned(const std::string& productId) {
    constexpr std::pair<const char*, const char*> kOneOffs[] = {
        {kTryWeapon, kTryWeaponBoughtKey},
        {kPromotionSpree, kPromotionSpreeBoughtKey},
        {kSaveWeapon, kKeyWeaponSaveBought},
        {kUnlockSuperWeapon, kSuperWeaponUnlockedKey},
    };
    for (const auto& [product, key] : kOneOffs) {
        if (productId == product) return wrapper::getBooleanForKey(key, false);
    }
    // Products outside the table, such as kFirecracker, count as not owned.
    return false;
}
