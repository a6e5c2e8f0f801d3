/*
 * Reads the product text into groups of goods and gives them grid positions for the current
 * resolution. getItemData walks the groups under "root", and readGroup walks the "Item" array of
 * one group, keeps what belongsOnPage accepts and assigns the cells in the order of the file. The
 * reader is shared and remembers the size of the first group, so each call to getItemData changes
 * what getGoodsCount answers.
 */
#include "SharedClasses/Shop/GameShopButtonItem.h"

#include <array>

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Shop/Products.h"
#include "extern/PerResolution.h"
#include "sdk/CDictionaryDataGather.h"

using FennickSDK::CDictionaryDataGather;

namespace {

constexpr int kColumns = 4;

struct GridLayout {
    std::array<float, kColumns> columnX;
    // Two rows of kColumns cells make 8. That must not be less than kGoodsPerPage, because
    // readGroup uses goods.size() / kColumns as the index here.
    std::array<float, 2> rowY;
    float labelBaseY;
};

constexpr PerResolution<GridLayout> kLayout{{
    {{130, 205, 280, 350}, {190, 110}, -6},
    {{285, 430, 575, 725}, {475, 315}, -45},
    {{260, 410, 560, 700}, {380, 220}, -12},
    {{174, 249, 324, 394}, {190, 110}, -6},
    {{430, 575, 725, 870}, {450, 290}, -12},
}};

goodInfo readGood(const CDictionaryDataGather& item) {
    // A key that is missing gives an empty string, so a good is still built from an incomplete
    // item.
    const auto text = [&item](const char* key) { return item.GetItemStringValue(key).value_or(""); };
    goodInfo good;
    good.productId = text("pProductID");
    good.itemType = item.GetItemIntValue("itemType", -1);
    good.itemId = item.GetItemIntValue("itemID");
    good.itemName = text("itemName");
    good.moneyAmount = boundedTotal(item.GetItemIntValue("moneyAmount"));
    good.typeAttribute = text("typeAttribute");
    good.coins = static_cast<float>(item.GetItemFloatValue("coins"));
    good.chinaCoins = static_cast<float>(item.GetItemFloatValue("chinaCoins"));
    good.japanCoins = item.GetItemIntValue("japanCoins");
    good.imgName = text("imgName");
    good.imgNameGray = text("imgNameGray");
    good.desc = item.GetItemBoolValue("desc");
    good.supportOtherSDK = item.GetItemBoolValue("supportOtherSDK");
    good.supportSMS = item.GetItemBoolValue("supportSMS");
    good.gid = text("gid");
    good.DXSMSKey = text("DXSMSKey");
    good.CMGCSMSKey = text("CMGCSMSKey");
    good.CUPayCode = text("CUPayCode");
    return good;
}

bool belongsOnPage(const goodInfo& good, int page) {
    if (page == 0) return good.itemType == kGoodCoinPack;
    // Goods of the stage type are on no page, and a product that is already owned disappears from
    // the prop pages.
    return good.itemType != kGoodCoinPack && good.itemType != kGoodStage && !products::isOwned(good.productId);
}

GameShopButtonItem::Group readGroup(const CDictionaryDataGather& source, int page) {
    const GridLayout& layout = kLayout.get();
    GameShopButtonItem::Group goods;
    // The limit is on goods accepted and not on items read, so goods for another page do not use
    // up cells.
    for (int i = 0; i < source.getArrayCount("Item") && goods.size() < GameShopButtonItem::kGoodsPerPage; ++i) {
        const auto item = source.GetSubItemFromArray("Item", i);
        if (!item) continue;
        goodInfo good = readGood(*item);
        if (!belongsOnPage(good, page)) continue;

        // The size before the push is the number of the cell, so skipped items leave no gap. For
        // the sixth good the size is 5, giving column 1 and row 1, which is 205, 110 in the first
        // layout.
        good.layoutX = layout.columnX[goods.size() % kColumns];
        good.layoutY = layout.rowY[goods.size() / kColumns];
        good.labelBaseY = layout.labelBaseY;
        goods.push_back(std::move(good));
    }
    return goods;
}

}  // namespace

GameShopButtonItem* GameShopButtonItem::shareGameShopItem() {
    static GameShopButtonItem reader;
    return &reader;
}

std::vector<GameShopButtonItem::Group> GameShopButtonItem::getItemData(int page) {
    const CDictionaryDataGather file(GameSetting::sharedGameSetting()->productsText.value_or(""));
    std::vector<Group> groups;
    for (int i = 0; i < file.getArrayCount("root"); ++i) {
        // A group that cannot be read still gets a place in the result, so positions stay in step
        // with the file.
        groups.push_back(readGroup(file.GetSubItemFromArray("root", i).value_or(CDictionaryDataGather()), page));
    }
    // The default is one empty group, which keeps front() valid below and makes the count 0.
    if (groups.empty()) groups = getDefaultItemData();
    goodsCount_ = static_cast<int>(groups.front().size());
    return groups;
}
