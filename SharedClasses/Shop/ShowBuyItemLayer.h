#pragma once

#include <vector>

#include "SharedClasses/Shop/ShopWidgets.h"
#include "SharedClasses/Shop/SlideMenuLayer.h"

/// A plain list of coin packs over the paused play scene, which owns it; each button asks the store for a fixed pack.
/// This edition has the shop in its place.
class ShowBuyItemLayer : public engine::Menu, public SlideMenuDelegate {
public:
    bool init() override;
    void back();
    void keyBackClicked() override { back(); }

    /// The sender's tag names the pack.
    void getMoreMoney(engine::Node* sender);
    void DelGuangHuan(float dt);

    /// Shows the packs from the first item on.
    void purcheaseItems();
    void doUp() { scrollBy(-1); }
    void doDown() { scrollBy(1); }
    /// Arrows are optional; they show while the list can move their way.
    void setArrows(engine::Node* up, engine::Node* down);
    ClipMenu* getPackMenu() const { return packMenu_; }

    void onMenuItemSelected(engine::Node* item) override {}
    void onCurrentPageSet(int pageIndex) override {}

private:
    void addPacks();
    void scrollBy(int step);
    void returnToGame();

    std::vector<engine::Ref<engine::MenuItem>> items_;
    int firstItem_ = -1;
    ClipMenu* packMenu_ = nullptr;
    engine::Ref<engine::Node> upArrow_;
    engine::Ref<engine::Node> downArrow_;
};
