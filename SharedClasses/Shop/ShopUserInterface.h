#pragma once

#include "SharedClasses/Shop/ItemForSaleBase.h"
#include "engine/scene/Layer.h"

class ShopLayerBase;

/// The grid of goods on one page of the shop, four cells by two. The shop builds a new one for each page and owns it.
class ShopUserInterface : public engine::Layer, public ItemForSaleDelegate {
public:
    /// Builds the cells; the item type and the parent delegate are set first.
    bool init() override;
    void loadVariableFromModalShopPlist();
    /// Turns the page number when the point is on one of the shop's arrows, and answers whether it is.
    bool iS_TouchVolume(engine::Point point);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;

    engine::Node* gridNode() override { return this; }
    int getJackMoney() override { return moneyJackPot_; }
    void zeroJackMoney() override { moneyJackPot_ = 1; }
    bool touchOrClick() override { return touched_; }
    engine::Node* parentLayer() override { return getParent(); }
    bool getIsBuying() override { return isBuying_; }
    void setIsBuying(bool buying) override { isBuying_ = buying; }
    int get_ItemType() override { return itemType_; }
    const Cells* get_itemArray() override { return &cells_; }
    engine::Point get_ShopPoint() override { return getPosition(); }

    /// A ShopLayerBase::Page.
    void setItemType(int page) { itemType_ = page; }
    ShopLayerBase* getParentDelegate() const { return shop_; }
    void setParentDelegate(ShopLayerBase* shop) { shop_ = shop; }
    int getCurrentPage() const { return currentPage_; }
    int getPageCount() const { return pageCount_; }
    void getDiscountGold() {}

private:
    void showPageCount(int goodCount);
    void showCurrentPage();
    void addBonusBanner();
    void settleAfterSwipe(float distance);
    void glideTo(float x);

    Cells cells_;
    ShopLayerBase* shop_ = nullptr;
    int itemType_ = 0;
    int moneyJackPot_ = 0;
    int currentPage_ = 1;
    int pageCount_ = 1;
    bool touched_ = false;
    bool startedOnArrow_ = false;
    bool isBuying_ = false;
};
