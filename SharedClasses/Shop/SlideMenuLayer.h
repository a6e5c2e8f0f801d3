#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// Hears what the player does in a slide menu.
class SlideMenuDelegate {
public:
    virtual void onMenuItemSelected(engine::Node* item) = 0;
    virtual void onCurrentPageSet(int pageIndex) = 0;

protected:
    ~SlideMenuDelegate() = default;
};

/// One page of a slide menu: its children in a grid, row by row. The area is measured from the top of the window.
class SlideMenuPage : public engine::Node {
public:
    void recalcLayout();
    bool isFull() const { return getChildrenCount() >= maxRows_ * maxCols_; }
    /// The first item under a point of the screen, or null.
    engine::Node* itemAt(engine::Point world) const;

    void setRect(const engine::Rect& area) { area_ = area; }
    int getMaxRows() const { return maxRows_; }
    void setMaxRows(int rows) { maxRows_ = rows; }
    int getMaxCols() const { return maxCols_; }
    void setMaxCols(int columns) { maxCols_ = columns; }

private:
    engine::Rect area_;
    int maxRows_ = 0;
    int maxCols_ = 0;
};

/// A grid of icons on as many pages as they need, which the player swipes through and taps.
class SlideMenuLayer : public engine::Layer {
public:
    enum class Direction { kHorizontal, kVertical };

    bool init() override;

    void addMenuItem(engine::Node* item) { addMenuItemRecalcLayout(item, true); }
    void addMenuItemRecalcLayout(engine::Node* item, bool relayout);
    void recalcLayout();
    /// The area of every page, measured from the top of the window.
    void setRect(const engine::Rect& area);
    /// For the pages that are added from now on.
    void setGrid(int rows, int columns);
    void setDirection(Direction direction) { direction_ = direction; }

    int getPageCount() const { return static_cast<int>(pages_.size()); }
    /// -1 while there is no page.
    int getCurrentPageIndex() const { return currentIndex_; }
    void setCurrentPageIndex(int index);

    /// Signs that pulse while there is a page in their direction.
    void setNextPageIndicator(engine::Sprite* sprite) { setIndicator(nextIndicator_, sprite); }
    void setPrevPageIndicator(engine::Sprite* sprite) { setIndicator(prevIndicator_, sprite); }

    SlideMenuDelegate* getdelegate() const { return delegate_; }
    void setdelegate(SlideMenuDelegate* delegate) { delegate_ = delegate; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchMoved(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;

private:
    void addPage();
    engine::Point restingPlace(int pageIndex) const;
    void placePages();
    /// By how many pages the drag so far turns the menu.
    int draggedStep() const;
    void setIndicator(engine::Ref<engine::Sprite>& slot, engine::Sprite* sprite);
    void updateIndicators();

    Direction direction_ = Direction::kHorizontal;
    int rows_ = 4;
    int columns_ = 6;
    engine::Rect area_;
    std::vector<engine::Ref<SlideMenuPage>> pages_;
    int currentIndex_ = -1;
    engine::Ref<engine::Node> touchedItem_;
    engine::Ref<engine::Sprite> nextIndicator_;
    engine::Ref<engine::Sprite> prevIndicator_;
    SlideMenuDelegate* delegate_ = nullptr;
};
