#pragma once

#include <optional>
#include <string>
#include <vector>

#include "SharedClasses/Data/TLChestDataManager.h"
#include "SharedClasses/Data/TextRecord.h"

/// Everything the game is tuned by: the catch and prize tables, the economy, the bullet tables, the product list and
/// the values that the server's configuration may change. It is rebuilt at every start and never saved. The one
/// instance is `GameSetting::sharedGameSetting()`.
class GameSettingBase {
public:
    using IntTable = std::vector<std::vector<int>>;

    static constexpr int kFishLevelCount = 13;
    static constexpr int kCannonCount = 7;

    virtual ~GameSettingBase() = default;

    /// Loads the data files and builds the bullet tables.
    bool init();

    // By fish level.
    std::vector<int> fishCatchRateArray;
    std::vector<int> fishRatioArray;
    std::vector<int> fishPrizeArray;
    std::vector<float> expectationArray;
    // By cannon index, which is the weapon level - 1.
    std::vector<int> cannonRateArray1;
    std::vector<int> cannonRateArray2;
    std::vector<int> cannonRateArray3;
    IntTable collideRateTable;             ///< Percent, by fish level and body part.
    IntTable cannonFishRateTable;          ///< Percent, by cannon index and fish level.
    std::vector<int> bulletDistanceArray;  ///< Points, by weapon level.
    std::vector<int> bulletSpeedArray;     ///< Points a second, by weapon level - 1.

    std::vector<ChestFishData> chestFishArray;
    std::vector<TextRecord> achievementDefinitions;
    /// The shop's products, and the JSON text that they were read from.
    std::optional<std::vector<TextRecord>> goodIdArray;
    std::optional<std::string> productsText;

    /// The chest fish with that index, or the first one when the table has no such entry.
    const ChestFishData& getChestFish(int index) const;
    const std::vector<float>& getExpectationArray() const { return expectationArray; }
    void setExpectationArray(std::vector<float> values) { expectationArray = std::move(values); }

    void loadLocalChestArray();
    void readProductsData();
    void initBulletDistance();
    void initBulletSpeed();
    static int adjustForAndroid(int distance);
    static int adjustForAndroidSpeed(int speed);

    // Stage tables. A stage that has none of its own keeps those of the stage before it.
    void loadData(int stage) { loadOldFishPathData(stage); }
    void loadOldFishPathData(int stage);
    void loadNewFishPathData(int type);
    void loadAttackArray();
    void loadFishIdArray();
    void loadStimulateIdArray();
    void releaseNewFishPathInfo();
    const std::vector<TextRecord>& getAttackIdArray() const { return attackIdArray_; }
    const std::vector<TextRecord>& getFishIdArray() const { return fishIdArray_; }
    const std::vector<TextRecord>& getStimulateIdArray() const { return stimulateIdArray_; }

    /// Lowers the catch chance as the player's recent winnings rise against the spending, and starts the count anew.
    void computeReturnRatio(int odds);
    void computeReturnRatio();
    /// Moves the catch chance along a slow wave over the player's experience count.
    float computeExperienceRatio(int count, int odds = 1);
    float getPreReturnRatio() const { return preReturnRatio_; }
    float getExperienceRatio() const { return experienceRatio_; }
    /// The spending after which each of the two ratios is due again.
    int getConsumeMoney() const { return consumeMoney_; }
    int getExperienceMoney() const { return experienceMoney_; }

    /// The start coins, below which the player is also topped up. For the player's purse see `PlayerActorBase`.
    int getPlayerMoney() const { return playerMoney_; }
    int getPlayerMoney1() const { return playerMoney1_; }
    int getPlayerMoney2() const { return playerMoney2_; }
    float getAddCoinNeedTime() const { return addCoinNeedTime_; }
    float getAddCoinNeedTimeOffline() const { return addCoinNeedTimeOffline_; }
    int getAddCoinCount() const { return addCoinCount_; }
    /// The energy of one super weapon, before the stage's odds.
    int getNormalCoinCount() const { return normalCoinCount_; }
    float getChangeBgTimeInterval() const { return changeBgTimeInterval_; }
    float getAddGroupInterval() const { return addGroupInterval_; }
    float getCurRandomRadio() const { return curRandomRadio_; }
    int getCurGroupFlag() const { return curGroupFlag_; }
    int getFightType() const { return fightType_; }
    float getShootInterval() const { return shootInterval_; }
    void setShootInterval(float seconds) { shootInterval_ = seconds; }
    /// Whether a buying screen is open.
    bool getShowBuyItem() const { return showBuyItem_; }
    void setShowBuyItem(bool shown) { showBuyItem_ = shown; }
    /// Counts a new player's first shots, which always catch.
    int getBulletShootCount() const { return bulletShootCount_; }
    void setBulletShootCount(int count) { bulletShootCount_ = count; }
    /// The visible area against 480 x 320.
    float getScaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor) { scaleFactor_ = factor; }

    // The server's configuration.
    void checkAdSettingFromServer();
    bool spaRedeemDisplayedAtCurrentLanguage() const;
    int getFreeCoinsAdType() const { return freeCoinsAdType_; }
    void setFreeCoinsAdType(int value) { freeCoinsAdType_ = value; }
    int getLotterStatus() const { return lotterStatus_; }
    void setLotterStatus(int value) { lotterStatus_ = value; }
    int getUpdateDelay() const { return updateDelay_; }
    void setUpdateDelay(int value) { updateDelay_ = value; }
    int getShopLayerAdType() const { return shopLayerAdType_; }
    void setShopLayerAdType(int value) { shopLayerAdType_ = value; }
    const std::string& getFlurryCircleAwardAmount() const { return flurryCircleAwardAmount_; }
    void setFlurryCircleAwardAmount(std::string value) { flurryCircleAwardAmount_ = std::move(value); }
    const std::string& getFlurryClicpsAwardAmount() const { return flurryClicpsAwardAmount_; }
    void setFlurryClicpsAwardAmount(std::string value) { flurryClicpsAwardAmount_ = std::move(value); }
    const std::string& getSign() const { return sign_; }
    void setSign(std::string value) { sign_ = std::move(value); }
    int getEnableMessageCenter() const { return enableMessageCenter_; }
    void setEnableMessageCenter(int value) { enableMessageCenter_ = value; }
    const std::string& getOnLineVersion() const { return onLineVersion_; }
    void setOnLineVersion(std::string value) { onLineVersion_ = std::move(value); }
    int getFlurrySessionLifetimeInBackground() const { return flurrySessionLifetimeInBackground_; }
    void setFlurrySessionLifetimeInBackground(int value) { flurrySessionLifetimeInBackground_ = value; }
    int getElectricBusinessEnable() const { return electricBusinessEnable_; }
    void setElectricBusinessEnable(int value) { electricBusinessEnable_ = value; }
    bool getEnableUserCenter() const { return enableUserCenter_; }
    void setEnableUserCenter(bool value) { enableUserCenter_ = value; }
    int getVerifyReceiptMode() const { return verifyReceiptMode_; }
    void setVerifyReceiptMode(int value) { verifyReceiptMode_ = value; }
    bool getUseOldResource() const { return useOldResource_; }
    void setUseOldResource(bool value) { useOldResource_ = value; }
    int getGameNoticeType() const { return gameNoticeType_; }
    void setGameNoticeType(int value) { gameNoticeType_ = value; }
    int getEnablePauseAd() const { return enablePauseAd_; }
    void setEnablePauseAd(int value) { enablePauseAd_ = value; }
    const std::string& getSPARedeemDisplayedCountries() const { return spaRedeemDisplayedCountries_; }
    void setSPARedeemDisplayedCountries(std::string value) { spaRedeemDisplayedCountries_ = std::move(value); }
    int getGamePauseAdType() const { return gamePauseAdType_; }
    void setGamePauseAdType(int value) { gamePauseAdType_ = value; }
    int getStageSelectAdType() const { return stageSelectAdType_; }
    void setStageSelectAdType(int value) { stageSelectAdType_ = value; }
    float getSpriteBoundingBoxScale() const { return spriteBoundingBoxScale_; }
    void setSpriteBoundingBoxScale(float value) { spriteBoundingBoxScale_ = value; }
    /// False while the Java side has switched the operator's music off.
    bool getEnableQuenza() const;
    void setEnableQuenza(bool value) { enableQuenza_ = value; }
    bool getEnableVantorixAd() const { return enableVantorixAd_; }
    void setEnableVantorixAd(bool value) { enableVantorixAd_ = value; }

protected:
    GameSettingBase() = default;

    /// The stage tables as they stand before any stage has been loaded.
    void loadCommonStageTables();

    int playerMoney_ = 0;
    float changeBgTimeInterval_ = 0;
    float addGroupInterval_ = 0;
    float curRandomRadio_ = 0;
    float shootInterval_ = 0;
    float preReturnRatio_ = 0;
    float experienceRatio_ = 0;
    int consumeMoney_ = 0;
    int experienceMoney_ = 0;
    float addCoinNeedTime_ = 0;
    float addCoinNeedTimeOffline_ = 0;
    int addCoinCount_ = 0;
    int normalCoinCount_ = 0;

private:
    int playerMoney1_ = 0;
    int playerMoney2_ = 0;
    int curGroupFlag_ = 0;
    int fightType_ = 0;
    bool showBuyItem_ = false;
    int bulletShootCount_ = 0;
    float scaleFactor_ = 0;
    std::vector<TextRecord> attackIdArray_;
    std::vector<TextRecord> fishIdArray_;
    std::vector<TextRecord> stimulateIdArray_;

    int freeCoinsAdType_ = 0;
    int lotterStatus_ = 0;
    int updateDelay_ = 0;
    int shopLayerAdType_ = 0;
    std::string flurryCircleAwardAmount_;
    std::string flurryClicpsAwardAmount_;
    std::string sign_;
    int enableMessageCenter_ = 0;
    std::string onLineVersion_;
    int flurrySessionLifetimeInBackground_ = 0;
    int electricBusinessEnable_ = 0;
    bool enableUserCenter_ = false;
    int verifyReceiptMode_ = 0;
    bool useOldResource_ = false;
    int gameNoticeType_ = 0;
    int enablePauseAd_ = 0;
    std::string spaRedeemDisplayedCountries_;
    int gamePauseAdType_ = 0;
    int stageSelectAdType_ = 0;
    float spriteBoundingBoxScale_ = 0.8f;
    bool enableQuenza_ = false;
    bool enableVantorixAd_ = false;
};
