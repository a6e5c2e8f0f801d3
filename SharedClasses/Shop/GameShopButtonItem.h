#pragma once

#include <vector>

#include "SharedClasses/Shop/goodInfo.h"

/// Reads the goods of a page of the shop out of the product file, and gives each its place in the grid.
class GameShopButtonItem {
public:
    using Group = std::vector<goodInfo>;

    static constexpr int kGoodsPerPage = 8;

    static GameShopButtonItem* shareGameShopItem();

    /// One group for each group of the file, and always at least one. Page 0 has the coin packs, any other the props
    /// that are still for sale; a group holds no more goods than a page has cells.
    std::vector<Group> getItemData(int page);
    static std::vector<Group> getDefaultItemData() { return {Group()}; }
    /// The number of goods in the first group of the page that was read last, which is the group that the grid shows.
    int getGoodsCount() const { return goodsCount_; }

private:
    int goodsCount_ = 0;
};
