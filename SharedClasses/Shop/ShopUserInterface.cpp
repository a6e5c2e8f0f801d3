/*
 * Builds the cells for one shop page and turns touches into page numbers and sideways glides.
 * Loading reads the goods for the item type, hands them to the remote controller and makes cells
 * for the kinds it can show. A touch's start tests the arrows and changes the page number; its end
 * moves the grid. While a purchase is under way, touches are claimed but ignored. The labels and
 * arrows belong to the shop, so its layout must be read and the parent delegate set before init.
 */
#include "SharedClasses/Shop/ShopUserInterface.h"

#include <cmath>

#include "Classes/Shop/GoldCoin.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Shop/GameShopButtonItem.h"
#include "SharedClasses/Shop/ShopLayerBase.h"
#include "bridge/KestovaController.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -130;
constexpr int kHandZ = 1300;
constexpr float kSwipeDistance = 60;
constexpr float kGlideTime = 0.2f;
// Horizontal shift per page number when an arrow is used: page 2 glides to -300, page 3 to -450.
constexpr float kArrowStep = -150;
constexpr auto kBonusBannerPosition = menus::perSet<Point>({350, 223}, {670, 450}, {930, 550});

}  // namespace

bool ShopUserInterface::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    loadVariableFromModalShopPlist();
    return true;
}

void ShopUserInterface::loadVariableFromModalShopPlist() {
    // Old children and cells go first, so loading again does not double the grid.
    removeAllChildren();
    cells_.clear();
    GameShopButtonItem* reader = GameShopButtonItem::shareGameShopItem();
    goods_ = reader->getItemData(itemType_);
    // At least one group must come back from the reader; the group itself may be empty.
    const GameShopButtonItem::Group& goods = goods_.front();
    showPageCount(reader->getGoodsCount());
    // The shop sets the highlights for its page afterwards.
    ShopLayerBase::m_jinBiSprite->setVisible(false);
    ShopLayerBase::m_wuQiSprite->setVisible(true);

    KestovaController* remote = KestovaController::sharedKestovaController();
    for (int i = 0; i < std::ssize(goods); ++i) {
        // The remote is given every good, including those skipped below, so its index can differ
        // from the one in cells_. If the second of three goods is skipped, the third is 2 for the
        // remote and 1 in cells_.
        remote->setShopGood(i, goods[i]);
        if (goods[i].typeAttribute != "Bullet" && goods[i].typeAttribute != "GoldCoin") continue;
        cells_.push_back(makeRef<GoldCoin>());
        cells_.back()->initWithData(goods[i], this);
    }
    remote->selectShopCell(0, 0);

    // This hand is for remotes that step from cell to cell; the pointing one is the play scene's.
    if (Sprite* hand = menus::addHand(this, {}, kHandZ)) {
        // The layout point is treated as the cell's top left corner, so the hand moves right and
        // down by half its size. A hand of 40 by 60 for a good at (100, 300) goes to (120, 270).
        // With no goods, a default record supplies the point.
        const goodInfo first = goods.empty() ? goodInfo() : goods.front();
        const Point half = hand->getContentSize().center();
        hand->setPosition({first.layoutX + half.x, first.layoutY - half.y});
        hand->setVisible(false);
    }
    if (itemType_ == ShopLayerBase::kCoinPage && remote->hasShopBonus()) addBonusBanner();
}

void ShopUserInterface::addBonusBanner() {
    Sprite* banner = menus::place(this, menus::fileSprite("ui_shop_hot.png"), kBonusBannerPosition.get());
    if (banner) banner->setScale(1.5f);
}

void ShopUserInterface::showPageCount(int goodCount) {
    // Rounds up, so a part-filled page counts: at 8 goods a page, 9 goods make (9 + 7) / 8 = 2
    // pages. No goods make 0.
    pageCount_ = (goodCount + GameShopButtonItem::kGoodsPerPage - 1) / GameShopButtonItem::kGoodsPerPage;
    if (pageCount_ == 1) {
        SpriteFrame* greyArrow = SpriteFrameCache::shared().get("button_other_033_01.png");
        ShopLayerBase::m_SpriteL->setDisplayFrame(greyArrow);
        ShopLayerBase::m_SpriteR->setDisplayFrame(greyArrow);
    }
    if (AtlasLabel* label = shop_->getPageCountLabel()) label->setString(std::to_string(pageCount_));
    showCurrentPage();
}

void ShopUserInterface::showCurrentPage() {
    if (AtlasLabel* label = shop_->getPageLabel()) label->setString(std::to_string(currentPage_));
}

// The page stays between 1 and the page count, but a touch on an arrow counts as a hit even when
// the page cannot turn.
bool ShopUserInterface::iS_TouchVolume(Point point) {
    rightArrowHit_ = ShopLayerBase::m_SpriteR->getBoundingBox().contains(point);
    leftArrowHit_ = ShopLayerBase::m_SpriteL->getBoundingBox().contains(point);
    if (rightArrowHit_ && currentPage_ < pageCount_) ++currentPage_;
    if (leftArrowHit_ && currentPage_ > 1) --currentPage_;
    return rightArrowHit_ || leftArrowHit_;
}

void ShopUserInterface::registerWithTouchDispatcher() {
    Input::shared().addTargeted(this, kTouchPriority, false);
}

bool ShopUserInterface::ccTouchBegan(const Touch& touch) {
    if (isBuying_) return true;
    touched_ = true;
    touchStart_ = touch.location;
    moveOffset_ = {};
    startedOnArrow_ = iS_TouchVolume(touch.location);
    showCurrentPage();
    return true;
}

void ShopUserInterface::ccTouchEnded(const Touch& touch) {
    if (isBuying_) return;
    // The page was already changed when the touch began. Going back from page 2 to 1 therefore
    // lands here with x at -300, and settling brings the grid to 0. On later pages, a touch that
    // did not start on an arrow moves nothing.
    if (currentPage_ == 1) {
        settleAfterSwipe(touchStart_.x - touch.location.x);
    } else if (startedOnArrow_) {
        glideTo(float(currentPage_) * kArrowStep);
    }
}

void ShopUserInterface::settleAfterSwipe(float distance) {
    const float width = visibleRect().size.width;
    const float x = getPositionX();
    if (std::abs(distance) > kSwipeDistance && x == 0) {
        const float target = std::trunc(x / width - (distance < 0 ? 0 : 1)) * width;
        if (target > -width && target <= 0) glideTo(target);
    } else if (x > 0) {
        glideTo(0);
    } else {
        // Truncation is toward zero, so a grid left between 0 and one width to the left returns to
        // 0, and one further out stops at a single width. With a width of 960, -300 goes to 0 and
        // -1000 to -960.
        glideTo(x < -width ? -width : std::trunc(x / width) * width);
    }
}

void ShopUserInterface::glideTo(float x) {
    runAction(act::moveTo(kGlideTime, {x, getPositionY()}));
}
