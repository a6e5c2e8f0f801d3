#pragma once

#include "engine/core/Object.h"

/// Where a promotion panel is asked for.
enum tPublicizePanelShowType : int {
    kPublicizeAtGameScene = 1,
    kPublicizeAtShop = 2,
    kPublicizeAtLaserItem = 3,
    kPublicizeMusicService = 4,
};

/// Decides what the promotion panel offers and how often: once a day in each place, the two offers taking turns.
/// The panel's layer owns it, and it stores what has changed when it goes.
class PublicizePanelModel : public engine::Object {
public:
    enum Offer { kOfferBigPack = 0, kOfferLaser = 1 };

    static PublicizePanelModel* create() { return engine::make<PublicizePanelModel>(); }
    ~PublicizePanelModel() override;
    bool init();

    bool isNeedToCreatePanel(int showType) const;

    int getGameSceneItemIndex() const { return gameSceneItemIndex_; }
    int getShopItemIndex() const { return shopItemIndex_; }
    void nextItemAtGameScene();
    void nextItemAtShop();

    bool isShownAtShop() const { return shownAtShop_; }
    void markShownAtShop() { shownAtShop_ = dirty_ = true; }
    void markShownAtGameScene() { shownAtGameScene_ = dirty_ = true; }
    void markShownAtLaserItem() { shownAtLaserItem_ = dirty_ = true; }
    bool isMusicShownAtShop() const { return musicShownAtShop_; }
    void markMusicShownAtShop() { musicShownAtShop_ = true; }
    bool isMusicShownForFreeCoin() const { return musicShownForFreeCoin_; }
    void markMusicShownForFreeCoin() { musicShownForFreeCoin_ = true; }

    // What the panel changes around it and has to put back.
    bool getOldGameScenePause() const { return oldGameScenePause_; }
    void setOldGameScenePause(bool paused) { oldGameScenePause_ = paused; }
    bool getOldShopVisibled() const { return oldShopVisibled_; }
    void setOldShopVisibled(bool visible) { oldShopVisibled_ = visible; }
    bool getOldShopKeybackEnabled() const { return oldShopKeybackEnabled_; }
    void setOldShopKeybackEnabled(bool enabled) { oldShopKeybackEnabled_ = enabled; }

private:
    /// The other offer, if this one has been bought.
    int stillForSale(int offer) const;

    bool dirty_ = false;
    bool laserBought_ = false;
    bool bigPackBought_ = false;
    bool shownAtShop_ = false;
    int shopItemIndex_ = kOfferLaser;
    int shopShowDay_ = 0;
    bool shownAtLaserItem_ = false;
    bool shownAtGameScene_ = false;
    int gameSceneItemIndex_ = kOfferBigPack;
    int gameSceneShowDay_ = 0;
    bool musicShownAtShop_ = false;
    bool musicShownForFreeCoin_ = false;
    bool oldGameScenePause_ = false;
    bool oldShopVisibled_ = false;
    bool oldShopKeybackEnabled_ = false;
};
