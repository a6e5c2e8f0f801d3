#pragma once

#include "SharedClasses/Shop/ShopLayerBase.h"

/// The receiver of the store's answers. It lives from its first use until the shutdown, and is never shown.
class ShopLayer : public ShopLayerBase {
public:
    static ShopLayer* sharedShopLayer();
    static void purgeShopLayer();

private:
    static CGenDynamic ShopLayergd;
};
