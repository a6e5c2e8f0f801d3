/*
 * Fills grid pages with items and turns the pages as the player drags. Items join the last page
 * until it is full; then a new page takes the current grid and area. Each page's place follows
 * from its distance to `currentIndex_`, so turning a page means changing that index and moving
 * every page to its new resting place, at once from code or in a glide after a touch. A touch runs
 * through began, moved and ended, and the last decides between a tap and a turn.
 */
#include "SharedClasses/Shop/SlideMenuLayer.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kSwipeDistance = 20;
constexpr float kNormalScale = 1;
constexpr float kPressedScale = 1.1f;
constexpr float kGlideTime = 0.3f;

}  // namespace

// Row and column come from the child's index: with 6 columns, index 8 lands in column 2 of row 1.
// The early return also keeps the divisions from meeting a zero. The area counts down from the
// window's top, so y is subtracted from `top`.
void SlideMenuPage::recalcLayout() {
    if (maxRows_ <= 0 || maxCols_ <= 0) return;
    const Size cell{area_.size.width / float(maxCols_), area_.size.height / float(maxRows_)};
    const float top = winSize().height;

    int index = 0;
    for (const Ref<Node>& item : getChildren()) {
        const Point half = item->getContentSize().center() * item->getScale();
        const float x = area_.minX() + half.x + float(index % maxCols_) * cell.width;
        const float y = top - area_.minY() - half.y - float(index / maxCols_) * cell.height;
        item->setPosition({x, y});
        item->setVisible(y < top - cell.height / 2);
        ++index;
    }
}

// The point is converted into each item's own space, so the page's offset and the item's scale are
// already accounted for.
Node* SlideMenuPage::itemAt(Point world) const {
    for (const Ref<Node>& item : getChildren()) {
        if (Rect({0, 0}, item->getContentSize()).contains(item->convertToNodeSpace(world))) return item;
    }
    return nullptr;
}

bool SlideMenuLayer::init() {
    if (!Layer::init()) return false;
    area_.size = winSize();
    setTouchEnabled(true);
    return true;
}

void SlideMenuLayer::setGrid(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
}

void SlideMenuLayer::setRect(const Rect& area) {
    area_ = area;
    for (const auto& page : pages_) {
        page->setRect(area);
    }
}

// The scale is set before the layout, which multiplies it into the item's half size. With
// `relayout` false the caller has to run `recalcLayout` after the last item.
void SlideMenuLayer::addMenuItemRecalcLayout(Node* item, bool relayout) {
    if (pages_.empty() || pages_.back()->isFull()) addPage();
    item->setScale(kNormalScale);
    pages_.back()->addChild(item);
    if (relayout) pages_.back()->recalcLayout();
    updateIndicators();
}

void SlideMenuLayer::addPage() {
    auto* page = make<SlideMenuPage>();
    page->setMaxRows(rows_);
    page->setMaxCols(columns_);
    page->setRect(area_);
    addChild(page);
    pages_.emplace_back(page);
    // This must precede `placePages`: measured from -1, the first page would rest one window away.
    if (currentIndex_ < 0) currentIndex_ = 0;
    placePages();
}

void SlideMenuLayer::recalcLayout() {
    for (const auto& page : pages_) {
        page->recalcLayout();
    }
    placePages();
}

// With a window 960 wide and page 1 current, page 0 rests at x -960 and page 2 at 960. In a
// vertical menu later pages lie below.
Point SlideMenuLayer::restingPlace(int pageIndex) const {
    const auto ahead = float(pageIndex - currentIndex_);
    return direction_ == Direction::kHorizontal ? Point(ahead * winSize().width, 0)
                                                : Point(0, -ahead * winSize().height);
}

void SlideMenuLayer::placePages() {
    for (int i = 0; i < getPageCount(); ++i) {
        // A glide still running would carry the page off again.
        pages_[i]->stopAllActions();
        pages_[i]->setPosition(restingPlace(i));
    }
}

void SlideMenuLayer::setCurrentPageIndex(int index) {
    if (index < 0 || index >= getPageCount()) return;
    currentIndex_ = index;
    placePages();
    updateIndicators();
}

// A null sprite just clears the slot. A new sign starts hidden until `updateIndicators` next runs.
void SlideMenuLayer::setIndicator(Ref<Sprite>& slot, Sprite* sprite) {
    removeChild(slot);
    slot = sprite;
    if (!sprite) return;
    sprite->setVisible(false);
    sprite->runAction(act::repeatForever(act::sequence(act::fadeTo(1, 128), act::fadeTo(1, 64))));
    addChild(sprite);
}

void SlideMenuLayer::updateIndicators() {
    if (prevIndicator_) prevIndicator_->setVisible(currentIndex_ > 0);
    // Without pages this compares 0 with 0, so the sign stays hidden.
    if (nextIndicator_) nextIndicator_->setVisible(currentIndex_ + 1 < getPageCount());
}

void SlideMenuLayer::registerWithTouchDispatcher() {
    Input::shared().addTargeted(this, 0, true);
}

bool SlideMenuLayer::ccTouchBegan(const Touch& touch) {
    // `currentIndex_` is -1 here and must not be used as an index.
    if (pages_.empty()) return false;
    touchedItem_ = pages_[currentIndex_]->itemAt(touch.location);
    if (touchedItem_) {
        touchedItem_->runAction(act::scaleTo(0.1f, kPressedScale));
        return true;
    }
    const Point point = convertToNodeSpace(touch.location);
    // The area counts from the top of the window, the point from the bottom.
    return area_.contains({point.x, winSize().height - point.y});
}

void SlideMenuLayer::ccTouchMoved(const Touch& touch) {
    const Point moved = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation);
    const Point along = direction_ == Direction::kHorizontal ? Point(moved.x, 0) : Point(0, moved.y);
    for (const auto& page : pages_) {
        page->setPosition(page->getPosition() + along);
    }
}

// A horizontal drag to x -30 gives 1, to 30 gives -1, and anything within 20 gives 0. The vertical
// sign is reversed because the next page comes up from below.
int SlideMenuLayer::draggedStep() const {
    const Point at = pages_[currentIndex_]->getPosition();
    if (direction_ == Direction::kVertical) return (at.y > 0) - (at.y < 0);
    return (at.x < -kSwipeDistance) - (at.x > kSwipeDistance);
}

void SlideMenuLayer::ccTouchEnded(const Touch& touch) {
    // The local reference keeps the item alive while the delegate handles the tap.
    const Ref<Node> item = std::exchange(touchedItem_, nullptr);
    if (item) item->runAction(act::scaleTo(0.2f, kNormalScale));

    const SlideMenuPage* page = pages_[currentIndex_];
    const int step = draggedStep();
    // The current page rests at 0, so even a sideways drag too short to turn the page rules out a
    // tap.
    if (step == 0 && item && page->getPositionX() == 0 && page->itemAt(touch.location) == item) {
        if (delegate_) delegate_->onMenuItemSelected(item);
        return;
    }

    const int index = currentIndex_ + step;
    // Past the first or last page the index stays, and the glide below brings the pages back.
    if (step != 0 && index >= 0 && index < getPageCount()) {
        currentIndex_ = index;
        if (delegate_) delegate_->onCurrentPageSet(index);
    }
    updateIndicators();
    for (int i = 0; i < getPageCount(); ++i) {
        pages_[i]->runAction(act::moveTo(kGlideTime, restingPlace(i)));
    }
}
