#pragma once

#include "SharedClasses/Shop/HelpPurchaeItemLayerBase.h"
#include "SharedClasses/Shop/ItemForSaleBase.h"

/// This edition's face of a cell.
class HelpPurchaeItemLayer : public HelpPurchaeItemLayerBase {};

/// The cell of a coin pack or a prop: a button of two faces, and a badge while the partner's bonus is on.
class GoldCoin : public ItemForSaleBase {
public:
    void draw() override;
    /// Moves the cell's button.
    void setPosition(engine::Point position) { menu_->setPosition(position); }

    HelpPurchaeItemLayer* getNormalButton() const { return normalButton_; }
    void setNormalButton(HelpPurchaeItemLayer* face) { normalButton_ = face; }
    HelpPurchaeItemLayer* getSelButton() const { return selButton_; }
    void setSelButton(HelpPurchaeItemLayer* face) { selButton_ = face; }
    engine::MenuItem* getGoodsItemSprite() const { return goodsItemSprite_; }
    void setGoodsItemSprite(engine::MenuItem* item) { goodsItemSprite_ = item; }

private:
    void addBonusBadge();

    engine::Ref<HelpPurchaeItemLayer> normalButton_;
    engine::Ref<HelpPurchaeItemLayer> selButton_;
    engine::MenuItem* goodsItemSprite_ = nullptr;
};
