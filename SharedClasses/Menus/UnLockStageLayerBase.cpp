/*
 * Builds the popup for a locked stage and passes payment choices on to the stage selection. Setup
 * lays out the board and title, then fills one menu with a close button and, for a stage in the
 * table of locked stages, a disabled item naming the level that opens it. The purchase items are
 * built as well but kept apart in `options_`. A choice runs through `useCoin`, `useGem` or
 * `useMoney` to its `doUse` counterpart, which uses both the menu and the delegate unchecked, so
 * setup has to come first.
 */
#include "SharedClasses/Menus/UnLockStageLayerBase.h"

#include <cmath>

#include "Classes/Shop/ShopLayer.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/StageSelectLayerBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Shop/Products.h"
#include "app/ModuleCustomConfig.h"
#include "engine/Engine.h"

using namespace engine;
using menus::perSet;

namespace {

// Setup divides these by `kTileSize` and cuts the result to whole tiles: 192 / 16 makes 12 by 12
// in the first set, 704 / 64 and 768 / 64 make 11 by 12 in the last. Keep the sizes multiples of
// the tile.
constexpr auto kBoardSize = perSet<Size>({192, 192}, {384, 384}, {704, 768});
constexpr auto kTileSize = perSet<float>(16, 32, 64);
constexpr auto kBoardOffset = perSet<Point>({0, 0}, {0, 0}, {130, 150});
constexpr auto kTitleOffset = perSet<Point>({15, 100}, {30, 200}, {-10, 150});

// In the menu.
constexpr auto kMenuPosition = perSet<Point>({258, 120}, {516, 240}, {536, 250});
constexpr auto kCloseItem = perSet<Point>({126.4f, 130}, {252.8f, 260}, {331, 280});
constexpr auto kFirstSlot = perSet<Point>({0, 85}, {0, 170}, {90, 200});
constexpr auto kSecondSlot = perSet<Point>({0, 30}, {0, 60}, {90, 90});

// On an item.
constexpr auto kBadgeOffset = perSet<Point>({30, 25}, {60, 50}, {60, 50});
constexpr auto kCoinOffset = perSet<Point>({32, 25}, {64, 50}, {60, 50});
constexpr auto kGemOffset = perSet<Point>({30, 23}, {60, 46}, {63, 48});
constexpr auto kLabelPosition = perSet<Point>({95, 25}, {190, 50}, {190, 50});
constexpr auto kLockPosition = perSet<Point>({160, 25}, {320, 50}, {340, 50});
constexpr auto kFontSize = perSet<float>(15, 30, 30);

// `level` is only the text for the disabled item; nothing here compares it with the player's
// level.
struct LockedStage {
    int stage;
    const char* level;
    const char* product;
};

constexpr LockedStage kLockedStages[] = {
    {2, "5", products::kUnlockHawaii},
    {3, "10", products::kUnlockCaribbean},
    {4, "15", products::kUnlockAegean},
};

// Returns null for a stage outside the table, such as 1. Setup then shows the close button alone,
// and `getProductPrize` answers "0".
const LockedStage* findLockedStage(int stage) {
    for (const LockedStage& locked : kLockedStages) {
        if (locked.stage == stage) return &locked;
    }
    return nullptr;
}

float fraction(float value) {
    return value - std::trunc(value);
}

}  // namespace

bool UnLockStageLayerBase::initWithDelegate(StageSelectLayerBase* stageSelect, int stage) {
    menus::loadSheet(StageSelectLayerBase::kTextSheet);
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    stageDelegate_ = stageSelect;

    const Point centre = visibleRect().center();
    const Size size = kBoardSize.get();
    Sprite* board = menus::tipBox(int(size.width / kTileSize.get()), int(size.height / kTileSize.get()));
    board->setContentSize(size);
    setContentSize(size);
    menus::place(this, board, centre + kBoardOffset.get());
    menus::place(this, menus::frameSprite("fonts_other_010.png"), centre + kTitleOffset.get(), 1);

    MenuItem* close = menus::closeButton(callback(this, &UnLockStageLayerBase::closeself));
    close->setPosition(kCloseItem.get());
    std::vector<MenuItem*> items{close};
    if (const LockedStage* locked = findLockedStage(stage)) {
        buildOptions(stage);
        items.push_back(
            createMenuItem("ui_main_LV_1.png", locked->level, kBadgeOffset.get(), nullptr, kFirstSlot.get()));
        items.back()->setEnabled(false);
    }

    // A repeated setup replaces the old menu instead of laying a second one over it.
    if (menu_) removeChild(menu_);
    setMenu(menus::place(this, Menu::create(items), kMenuPosition.get()));
    return true;
}

// Stage 2 gets a coin option, stage 3 a gem option and stage 4 neither. The paid option takes the
// second slot below one of those, or the first slot when the list is still empty, as for stage 4.
void UnLockStageLayerBase::buildOptions(int stage) {
    options_.clear();
    if (stage == 2) {
        options_.emplace_back(createMenuItem("jinbi_jiesuo.png", std::to_string(StageSelectLayerBase::kCoinPrice),
                                             kCoinOffset.get(), callback(this, &UnLockStageLayerBase::useCoin),
                                             kFirstSlot.get()));
    } else if (stage == 3) {
        options_.emplace_back(createMenuItem("baoshi_jiesuo.png", std::to_string(StageSelectLayerBase::kGemPrice),
                                             kGemOffset.get(), callback(this, &UnLockStageLayerBase::useGem),
                                             kFirstSlot.get()));
    }
    if (ModuleCustomConfig::isIAPSupportSDK()) {
        const Point slot = (options_.empty() ? kFirstSlot : kSecondSlot).get();
        options_.emplace_back(createMenuItem("fufei_jiesuo_01.png", getProductPrize(stage), kBadgeOffset.get(),
                                             callback(this, &UnLockStageLayerBase::useMoney), slot));
    }
}

MenuItem* UnLockStageLayerBase::createMenuItem(const std::string& picture, const std::string& text, Point pictureOffset,
                                               Callback handler, Point position) {
    MenuItem* item = menus::fileButton("bg_jiesuo_01.png", "bg_jiesuo_02.png", std::move(handler));
    menus::place(item, menus::fileSprite(picture), pictureOffset, 1);
    menus::place(item, Label::create(text, menus::kFont, kFontSize.get()), kLabelPosition.get(), 1);
    menus::place(item, menus::fileSprite("suo_jiesuo.png"), kLockPosition.get(), 1);
    item->setPosition(position);
    return item;
}

std::string UnLockStageLayerBase::getProductPrize(int stage) {
    const LockedStage* locked = findLockedStage(stage);
    const ShopLayer* shop = ShopLayer::sharedShopLayer();
    const TextRecord* good = locked ? shop->getCoinGoodInfoByIndex(shop->getGoodIndex(locked->product)) : nullptr;
    if (!good) return "0";

    // A price of 6 has no fraction and gives "6". For 4.5, ten times the price is 45, which is
    // whole, so one decimal is enough. For 4.25 it is 42.5, whose fraction of 0.5 calls for two.
    // The small limits, in place of zero, absorb float rounding.
    const float price = good->number("chinaCoins");
    if (fraction(price) < 0.001f) return format("%.0f", price);
    return fraction(price * 10) < 0.1f ? format("%.1f", price) : format("%.2f", price);
}

// The menu is switched off first, so its close button cannot be pressed while the delegate handles
// the choice.
void UnLockStageLayerBase::doUseCoin(float dt) {
    menu_->setTouchEnabled(false);
    stageDelegate_->useCoin();
}

void UnLockStageLayerBase::doUseGem(float dt) {
    menu_->setTouchEnabled(false);
    stageDelegate_->useGem();
}

void UnLockStageLayerBase::doUseMoney(float dt) {
    menu_->setTouchEnabled(false);
    stageDelegate_->useMoney();
}

void UnLockStageLayerBase::closeself() {
    // Removal may drop the last other reference to the popup; this one keeps it alive until the
    // method returns.
    const Ref<UnLockStageLayerBase> alive = this;
    stageDelegate_->regestTouch();
    removeFromParent();
}

void UnLockStageLayerBase::enterNewLevelScence() {
    if (GameSceneBase* scene = GameSceneBase::current()) scene->backToSelect();
}
