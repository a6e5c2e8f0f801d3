/*
 * Finds a good by its identifier, by way of its shop index, and copies its record pair by pair
 * into a JSON object written as indented text.
 */
#include "extern/ProductInfo.h"

#include <json/json.h>

#include "SharedClasses/Data/TextRecord.h"
#include "SharedClasses/Shop/ShopLayerBase.h"
#include "engine/core/Log.h"

std::string ProductInfo::getProductInfo(const std::string& productId) {
    const TextRecord* good = ShopLayerBase::getCoinGoodInfoByIndex(ShopLayerBase::getGoodIndex(productId));
    ENGINE_ASSERT(good);
    Json::Value record;
    if (good) {
        for (const auto& [key, value] : good->values) {
            record[key] = value;
        }
    }
    return Json::StyledWriter().write(record);
}
