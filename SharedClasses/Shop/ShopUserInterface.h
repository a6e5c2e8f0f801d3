#pragma once

#include "SharedClasses/Shop/GameShopButtonItem.h"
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
    /// Only the first group is shown.
    const std::vector<GameShopButtonItem::Group>& getGoods() const { return goods_; }
    void setMoneyJackPot(int money) { moneyJackPot_ = money; }
    /// Counted from 1.
    int getCurrentPage() const { return currentPage_; }
    void setCurrentPage(int page) { currentPage_ = page; }
    int getPageCount() const { return pageCount_; }
    void setPageCount(int count) { pageCount_ = count; }

    // About the start of the last touch.
    engine::Point getTouchStart() const { return touchStart_; }
    engine::Point getMoveOffset() const { return moveOffset_; }
    bool isRightArrowHit() const { return rightArrowHit_; }
    bool isLeftArrowHit() const { return leftArrowHit_; }
    bool hasStartedOnArrow() const { return startedOnArrow_; }

    void getDiscountGold() {}

private:
    void showPageCount(int goodCount);
    void showCurrentPage();
    void addBonusBanner();
    void settleAfterSwipe(float distance);
    void glideTo(float x);

    std::vector<GameShopButtonItem::Group> goods_;
    Cells cells_;
    ShopLayerBase* shop_ = nullptr;
    int itemType_ = 0;
    int moneyJackPot_ = 0;
    int currentPage_ = 1;
    int pageCount_ = 1;
    engine::Point touchStart_;
    engine::Point moveOffset_;
    bool touched_ = false;
    bool rightArrowHit_ = false;
    bool leftArrowHit_ = false;
    bool startedOnArrow_ = false;
    bool isBuying_ = false;
};
