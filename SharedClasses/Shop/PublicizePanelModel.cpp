/*
 * Keeps the promotion state in memory between loading it from the store in init and writing it
 * back in the destructor. The play scene and the shop each have an offer index, the day of the
 * last check and a shown flag. A new day clears both flags, and the panel sets them again and
 * picks the next offer once it has shown one. Purchases are read first, since they decide which
 * offers can still be picked.
 */
#include "SharedClasses/Shop/PublicizePanelModel.h"

#include <cmath>

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Shop/Products.h"
#include "bridge/Store.h"
#include "engine/core/Clock.h"

namespace {

// Progress is saved under these exact strings, so a renamed key would start again from its
// default.
constexpr char kShownAtShopKey[] = "k_isShopFirstShowed";
constexpr char kShopIndexKey[] = "k_curShopShowIndex";
constexpr char kShopDayKey[] = "k_curShopShowDate";
constexpr char kShownAtLaserItemKey[] = "k_isPrizeFirstShowed";
constexpr char kShownAtGameSceneKey[] = "k_isPublicizePanelShowed";
constexpr char kGameSceneIndexKey[] = "k_curPublicizePanelIndex";
constexpr char kGameSceneDayKey[] = "k_curPublicizePanelShowDate";
constexpr char kMusicShownAtShopKey[] = "m_bIsCMShowedAtShop";

// Days are counted in full 24 hours since the first opening, not by the calendar: 200000 seconds
// make 2.3 days, cut to 2, which is even.
bool isOddPlayDay() {
    constexpr double kSecondsPerDay = 86400;
    const double age = static_cast<double>(engine::wallTime()) - wrapper::getFloatForKey(kKeyFirstOpenTime, 0);
    return std::fmod(std::trunc(age / kSecondsPerDay), 2) != 0;
}

}  // namespace

bool PublicizePanelModel::init() {
    // Both purchase flags have to be set before stillForSale is called on the stored indexes
    // below.
    laserBought_ = products::isOwned(products::kTryWeapon);
    bigPackBought_ = products::isOwned(products::kPromotionSpree);
    shownAtShop_ = wrapper::getBooleanForKey(kShownAtShopKey);
    shopItemIndex_ = stillForSale(wrapper::getIntegerForKey(kShopIndexKey, kOfferLaser));
    shopShowDay_ = wrapper::getIntegerForKey(kShopDayKey);
    shownAtLaserItem_ = wrapper::getBooleanForKey(kShownAtLaserItemKey);
    shownAtGameScene_ = wrapper::getBooleanForKey(kShownAtGameSceneKey);
    gameSceneItemIndex_ = stillForSale(wrapper::getIntegerForKey(kGameSceneIndexKey, kOfferBigPack));
    gameSceneShowDay_ = wrapper::getIntegerForKey(kGameSceneDayKey);
    musicShownAtShop_ = wrapper::getBooleanForKey(kMusicShownAtShopKey);

    // With day 41 stored and day 42 today, the flag is cleared and the new day is saved even if no
    // panel appears. The laser item's flag has no day, so it is not reset here.
    const auto startDay = [this, today = engine::localTime().tm_yday](int& day, bool& shown) {
        if (day == today) return;
        day = today;
        shown = false;
        dirty_ = true;
    };
    startDay(shopShowDay_, shownAtShop_);
    startDay(gameSceneShowDay_, shownAtGameScene_);
    return true;
}

PublicizePanelModel::~PublicizePanelModel() {
    // An untouched model writes nothing; a changed one writes all its stored fields together.
    if (!dirty_) return;
    wrapper::setBooleanForKey(kShownAtShopKey, shownAtShop_);
    wrapper::setIntegerForKey(kShopIndexKey, shopItemIndex_, true);
    wrapper::setIntegerForKey(kShopDayKey, shopShowDay_, true);
    wrapper::setBooleanForKey(kShownAtLaserItemKey, shownAtLaserItem_);
    wrapper::setBooleanForKey(kShownAtGameSceneKey, shownAtGameScene_);
    wrapper::setIntegerForKey(kGameSceneIndexKey, gameSceneItemIndex_, true);
    wrapper::setIntegerForKey(kGameSceneDayKey, gameSceneShowDay_, true);
    wrapper::setBooleanForKey(kMusicShownAtShopKey, musicShownAtShop_);
}

// Swaps at most once. With both offers bought the answer is still one of them, but
// isNeedToCreatePanel then refuses the panel.
int PublicizePanelModel::stillForSale(int offer) const {
    if (bigPackBought_ && offer == kOfferBigPack) return kOfferLaser;
    if (laserBought_ && offer == kOfferLaser) return kOfferBigPack;
    return offer;
}

// Odd days store the big pack here and the laser in nextItemAtShop, so the two places differ on
// the same day unless one offer has been bought.
void PublicizePanelModel::nextItemAtGameScene() {
    gameSceneItemIndex_ = stillForSale(isOddPlayDay() ? kOfferBigPack : kOfferLaser);
    dirty_ = true;
}

void PublicizePanelModel::nextItemAtShop() {
    shopItemIndex_ = stillForSale(isOddPlayDay() ? kOfferLaser : kOfferBigPack);
    dirty_ = true;
}

bool PublicizePanelModel::isNeedToCreatePanel(int showType) const {
    // Owning both offers rules out every kind of panel, the music service included.
    if (laserBought_ && bigPackBought_) return false;
    switch (showType) {
        case kPublicizeAtGameScene: return !shownAtGameScene_;
        case kPublicizeAtShop: return !shownAtShop_;
        case kPublicizeAtLaserItem: return !shownAtLaserItem_ && !laserBought_;
        case kPublicizeMusicService: return GameSetting::sharedGameSetting()->getEnableQuenza();
        default: return false;
    }
}
