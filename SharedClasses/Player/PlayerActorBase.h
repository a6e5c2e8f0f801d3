#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SharedClasses/Play/PlayTypes.h"
#include "SharedClasses/Player/PlayerTypes.h"
#include "engine/core/Object.h"

class GameSceneBase;
class GXScene;

/// The free shots that were fired from one level of daily-reward cannon.
struct openedFreeCannon {
    int cannonLevel = 0;
    int shotsFired = 0;
};

/// A player: the purse, gems and shells, the experience and play time that give level and title, the achievements,
/// the open stages and the bookkeeping of every shot. There is one for the single-player game, which saves itself into
/// the player record, and one for each seat of the two-player fight. All three last until the shutdown purges them.
class PlayerActorBase : public engine::Object {
public:
    static constexpr int kAchievementCount = 48;
    static constexpr int kStageCount = 4;
    static constexpr int kMaxLevel = 50;

    /// Null after the purge.
    static PlayerActorBase* sharedActor();
    static PlayerActorBase* sharedActorTL();
    static PlayerActorBase* sharedActorTR();
    /// The player in the left, the right or else the single seat.
    static PlayerActorBase* forSeat(int seat);
    static void purgeSharedActor();

    /// The hash that guards the saved coins and the daily-reward rows.
    static int sign(const std::string& text);
    /// Writes a number into a flag list, if the list is that long.
    static void replaceObjectAtIndex(FlagList& flags, int index, int value);

    // ---- Life cycle

    virtual bool init();
    /// Clears a game's counters. Coins, items, level and lifetime catches stay.
    void reset();
    /// The single seat's frame: the clocks, the autosave and the coin top-up.
    virtual void update(float dt);
    /// A fight seat's frame: the clocks only.
    void updateTime(float dt);
    virtual void installTheGameForTheFirstTime();
    /// Pays for the time away.
    void playerLogin();
    void playerLogout();

    /// Reads the gems and shells from the store.
    void loadPlayerData();
    /// Reads the player record and works out the level.
    void loadStates();
    void loadStateFromCoredata();
    void savePlayerEntiy();
    void saveStateToCoredate();
    bool savePlayRecord() { return true; }

    /// The scene that the player is in, or null. The scene sets and clears it.
    GXScene* getScene() const { return scene_; }
    void setScene(GXScene* scene) { scene_ = scene; }
    ActorType getActorType() const { return actorType_; }
    void setActorType(int seat) { actorType_ = static_cast<ActorType>(seat); }
    _gameStart getGameStart() const { return gameStart_; }
    void setGameStart(int state) { gameStart_ = static_cast<_gameStart>(state); }

    // ---- Coins

    int getCoins() const { return coins_; }
    void setCoins(int value) { coins_ = value; }
    void addMoney(int amount);
    /// Books a catch's reward toward the stage total, the return ratio and, with `toGain`, energy and experience.
    /// The coins themselves are paid by the scene.
    void updateCatchMoney(int amount, bool notStage, bool toGain, bool unused = false);
    void updateTutorialCatchMoney(int amount);
    /// Grants the big gift pack.
    void addPromotionsSpree();
    void updateAddCoinNeedTime();
    /// Seconds between two top-ups, and those that have passed since the last.
    float getAddCoinNeedTime() const { return addCoinNeedTime_; }
    void setAddCoinNeedTime(float value) { addCoinNeedTime_ = value; }
    float getAddCoinTime() const { return addCoinTime_; }
    void setAddCoinTime(float value) { addCoinTime_ = value; }
    /// A top-up was paid and has not been shown yet.
    bool getNeedAddCoin() const { return needAddCoin_; }
    void setNeedAddCoin(bool value) { needAddCoin_ = value; }
    int getPreMoney() const { return preMoney_; }
    void setPreMoney(int value) { preMoney_ = value; }
    int getgainMoneyEx() const { return gainMoneyEx_; }
    void setgainMoneyEx(int value) { gainMoneyEx_ = value; }
    int gethightestHaveMoney() const { return hightestHaveMoney_; }
    void sethightestHaveMoney(int value) { hightestHaveMoney_ = value; }
    /// Adds coins that count as won.
    void addWinnings(int coins);
    /// Raises the most coins ever held to the present number.
    void updateHighestCoins();

    // ---- Shots

    bool canSendWeapon(int unused = 0) const;
    /// Charges and counts a shot. Only the levels of `getShotBullets` are booked.
    virtual void shootFinished(int level);
    void addCurExperienceConsume(int levels);
    void shoot() {}
    virtual void changeWeapon();
    virtual void changeWeaponReverse();
    /// Shows or drops the free-cannon mode, as the current level has free shots or not.
    void checkFreeWeapon();
    void removeFreeWeaponAllSprite(int level);
    int getCurWeaponLevel() const { return curWeaponLevel_; }
    void setCurWeaponLevel(int value) { curWeaponLevel_ = value; }
    int getTotalConsume() const { return totalConsume_; }
    void setTotalConsume(int value) { totalConsume_ = value; }
    int getCurTotalConsume() const { return curTotalConsume_; }
    void setCurTotalConsume(int value) { curTotalConsume_ = value; }
    /// Spending and winnings since the return ratio was last worked out.
    int getCurConsume() const { return curConsume_; }
    void setCurConsume(int value) { curConsume_ = value; }
    int getCurReturn() const { return curReturn_; }
    void setCurReturn(int value) { curReturn_ = value; }
    void cleanCurReturn() { curReturn_ = 0; }
    int getExperienceCount() const { return experienceCount_; }
    /// Anything above 30 wraps to 1.
    void setExperienceCount(int count);
    int getCurExperienceConsume() const { return curExperienceConsume_; }
    void setCurExperienceConsume(int value) { curExperienceConsume_ = value; }
    /// Shots by cannon level, "1" to "7" and "10".
    CountTable& getShotBullets() { return shotBullets_; }
    void setShotBullets(CountTable shots) { shotBullets_ = std::move(shots); }
    const std::vector<openedFreeCannon>& getcurFreeWeaponShootNum() const { return curFreeWeaponShootNum_; }
    void setcurFreeWeaponShootNum(std::vector<openedFreeCannon> shots) { curFreeWeaponShootNum_ = std::move(shots); }

    // ---- Super weapons

    /// The energy collected toward the next super weapon.
    int getNormalGain() const { return normalGain_; }
    void setNormalGain(int value) { normalGain_ = value; }
    void updateNormalGain(int energy) { normalGain_ = energy; }
    /// Moves saved energy into the bank of super weapons, if the player has bought it. Always answers 0.
    int getSupperWeaponNum();
    int getLaserMoney() const { return laserMoney_; }
    void setLaserMoney(int value) { laserMoney_ = value; }

    // ---- Items. Every change is stored and shown in the backpack. Apart from the laser's, `add` and `minus` ignore
    // the sign, and answer false for 0 or when there is nothing to take.

    int getLaserNum() const;
    void setLaserNum(int count);
    void addLaserNum(int count);
    void minusLaserNum(int count);
    int getGemNumber() const { return gems_; }
    void setGemNumber(int count);
    bool addGemNumber(int count);
    bool minusGemNumber(int count);
    int getToxicFogNumber() const { return toxicFog_; }
    void setToxicFogNumber(int count);
    bool addToxicFogNumber(int count);
    bool minusToxicFogNumber(int count);
    int getStrengThenNumber() const { return strengthen_; }
    void setStrengThenNumber(int count);
    bool addStrengThenNumber(int count);
    bool minusStrengThenNumber(int count);
    int getFirecrackerNumber() const { return firecracker_; }
    void setFirecrackerNumber(int count);
    bool addFirecrackerNumber(int count);
    bool minusFirecrackerNumber(int count);
    /// Gems gained since the launch.
    int getcurGemNum() const { return curGemNum_; }
    void setcurGemNum(int value) { curGemNum_ = value; }
    int getFirstEquipStrengthen() const { return firstEquipStrengthen_; }
    void setFirstEquipStrengthen(int value) { firstEquipStrengthen_ = value; }
    _ESpecialCannonTeaching getSpecialCannonTeaching() const { return specialCannonTeaching_; }
    void setSpecialCannonTeaching(int step);
    int getToxicFogShootNum() const { return toxicFogShootNum_; }
    void setToxicFogShootNum(int count);
    ItemTable& getPurchasedItemDict() { return purchasedItemDict_; }
    void setPurchasedItemDict(ItemTable items) { purchasedItemDict_ = std::move(items); }

    // ---- Level, title and stages

    int getPlayerLevel() const { return playerLevel_; }
    void setPlayerLevel(int level);
    void loadPlayLevel();
    bool canLevelUp() const;
    /// The total gain at which the current level began, and the next one begins. The second is always the larger.
    int getPreviousExp() const;
    int getNextExp() const;
    int getTotalGain() const { return totalGain_; }
    void setTotalGain(int value) { totalGain_ = value; }

    /// The picture of the title that the play time has earned. It also grants that title's achievement.
    virtual std::string title();
    int titleIdx() const;
    int totalPlayTimeFromNextTitle() const;
    const std::string& getCurrentTitle() const { return currentTitle_; }
    void setCurrentTitle(const std::string& title);
    int getTitleCount() const { return titleCount_; }
    void setTitleCount(int value) { titleCount_ = value; }
    float getTotalPlayTime() const { return totalPlayTime_; }
    void setTotalPlayTime(float value) { totalPlayTime_ = value; }
    float getCurrentHour() const { return totalPlayTime_ / 3600; }
    float getCurrentDay() const { return getCurrentHour() / 24; }

    /// Stages are counted from 0 here.
    bool isSceneOpened(int stageIndex) const;
    void openStage(int stageIndex) { replaceObjectAtIndex(stageArray_, stageIndex, 1); }
    FlagList& getStageArray() { return stageArray_; }
    void setStageArray(FlagList flags) { stageArray_ = std::move(flags); }

    // ---- Catches and achievements

    /// Counts a catch under the name of the fish's class.
    void catchFish(const std::string& kind, double unused = 0);
    int getCatchCount() const;
    int getCurStageCatchCount() const;
    int totalCatchedFish() const { return getCatchCount(); }
    int totalcurCatchedFish() const { return getCurStageCatchCount(); }
    int getCatchCountByFish(const std::string& kind) const;
    int getCurStageCatchCountByFish(const std::string& kind) const;
    /// Shared with the player record.
    const std::shared_ptr<CountTable>& getCatchedFishes() const { return catchedFishes_; }
    void setCatchedFishes(std::shared_ptr<CountTable> catches) { catchedFishes_ = std::move(catches); }
    CountTable& getCurCatchedFishes() { return curCatchedFishes_; }
    void setCurCatchedFishes(CountTable catches) { curCatchedFishes_ = std::move(catches); }
    static const char* fishByLevel(int level) { return level == 0 ? "" : nullptr; }
    int getCurStageGain() const { return curStageGain_; }
    void setCurStageGain(int value) { curStageGain_ = value; }
    void cleanStageGain() { curStageGain_ = 0; }
    int parameterB() const;

    /// Starts the once-a-second `submitLocalAchievement`, which grants what has been earned during a game.
    void subAch();
    void submitLocalAchievement(float dt = 0);
    // To the platform's service, when there is one.
    void submitAchievement(float dt = 0);
    void reportHighScore();
    void reportGameCenterScore();
    FlagList& getAchievementArray() { return achievementArray_; }
    void setAchievementArray(FlagList flags) { achievementArray_ = std::move(flags); }
    FlagList& getLocalAchievementArray() { return localAchievementArray_; }
    void setLocalAchievementArray(FlagList flags) { localAchievementArray_ = std::move(flags); }
    int getGameCount() const { return gameCount_; }
    void setGameCount(int value) { gameCount_ = value; }
    int getComboCount() const { return comboCount_; }
    void setComboCount(int value) { comboCount_ = value; }
    bool getCatchSharkWithRay() const { return catchSharkWithRay_; }
    void setCatchSharkWithRay(bool value) { catchSharkWithRay_ = value; }
    bool getIsGetSpringFestival() const { return isGetSpringFestival_; }
    void setIsGetSpringFestival(bool value) { isGetSpringFestival_ = value; }

    // ---- The two-player fight. A comparison gives 1 when this seat is ahead, -1 when it is behind and 0 for a tie.

    int compare(const PlayerActorBase* other) const;
    int compareBigFishs(const PlayerActorBase* other) const;
    int compareFish(const std::string& kind, const PlayerActorBase* other) const;
    int getPlayerFightScore() const { return playerFightScore_; }
    void setPlayerFightScore(int value) { playerFightScore_ = value; }

    // ---- What the scenes and menus keep here. Times are seconds since the epoch.

    const std::string& getPlayerID() const { return playerID_; }
    void setPlayerID(std::string value) { playerID_ = std::move(value); }
    /// The player's name.
    const std::string& getPlayerAsia() const { return playerAsia_; }
    void setPlayerAsia(std::string value) { playerAsia_ = std::move(value); }
    std::int64_t getLastLogin() const { return lastLogin_; }
    void setLastLogin(std::int64_t value) { lastLogin_ = value; }
    std::int64_t getLastLogout() const { return lastLogout_; }
    void setLastLogout(std::int64_t value) { lastLogout_ = value; }
    std::int64_t getStartTime() const { return startTime_; }
    void setStartTime(std::int64_t value) { startTime_ = value; }
    std::int64_t getEndTime() const { return endTime_; }
    void setEndTime(std::int64_t value) { endTime_ = value; }
    /// Whether a school of fish is passing, and the seconds until the next.
    bool getManyFish() const { return manyFish_; }
    void setManyFish(bool value) { manyFish_ = value; }
    int getManyFishCountdown() const { return manyFishCountdown_; }
    void setManyFishCountdown(int value) { manyFishCountdown_ = value; }
    unsigned getJackPotPrice() const { return jackPotPrice_; }
    void setJackPotPrice(unsigned value) { jackPotPrice_ = value; }
    int getAllCount() const { return allCount_; }
    void setAllCount(int value) { allCount_ = value; }
    bool getisHaveAd() const { return isHaveAd_; }
    void setisHaveAd(bool value) { isHaveAd_ = value; }
    bool getUseNewPath() const { return useNewPath_; }
    void setUseNewPath(bool value) { useNewPath_ = value; }
    bool isNewPath() const { return useNewPath_; }
    void setIsNewPath(bool value) { useNewPath_ = value; }

protected:
    /// Runs the top-up clock and pays a player who is short of coins when it is due.
    void updateTopUp(float dt, bool paused);
    /// Counts a shot of a level and takes its cost from the purse, down to 0.
    void chargeShot(int level, int cost);
    void stepWeaponUp();
    void stepWeaponDown();
    /// 1 without a scene.
    int sceneOdds() const;

private:
    GameSceneBase* playScene() const;
    bool isScenePaused() const;
    void payOfflineGain(std::int64_t secondsAway);
    void bookFreeShot();
    bool hasAchievement(int index) const;
    void grantAchievement(int index);

    ActorType actorType_ = kSeatSingle;
    _gameStart gameStart_ = kGameStartNone;
    GXScene* scene_ = nullptr;
    float playClock_ = 0;
    float saveTimer_ = 0;

    int coins_ = 0;
    int preMoney_ = 0;
    int gainMoneyEx_ = 0;
    int hightestHaveMoney_ = 0;
    float addCoinTime_ = 0;
    float addCoinNeedTime_ = 0;
    bool needAddCoin_ = false;

    int curWeaponLevel_ = 5;
    int totalConsume_ = 0;
    int curTotalConsume_ = 0;
    int curConsume_ = 0;
    int curReturn_ = 0;
    int experienceCount_ = 1;
    int curExperienceConsume_ = 0;
    CountTable shotBullets_;
    std::vector<openedFreeCannon> curFreeWeaponShootNum_;
    int normalGain_ = 0;
    int laserMoney_ = 0;

    int gems_ = 0;
    int curGemNum_ = 0;
    int toxicFog_ = 0;
    int strengthen_ = 0;
    int firecracker_ = 0;
    int firstEquipStrengthen_ = 0;
    _ESpecialCannonTeaching specialCannonTeaching_ = kTeachingNone;
    int toxicFogShootNum_ = 0;
    ItemTable purchasedItemDict_;

    int playerLevel_ = 0;
    int totalGain_ = 0;
    float totalPlayTime_ = 0;
    int titleCount_ = 0;
    std::string currentTitle_;
    FlagList stageArray_;

    std::shared_ptr<CountTable> catchedFishes_;
    CountTable curCatchedFishes_;
    int curStageGain_ = 0;
    FlagList achievementArray_;
    FlagList localAchievementArray_;
    int gameCount_ = 0;
    int comboCount_ = 0;
    bool catchSharkWithRay_ = false;
    bool isGetSpringFestival_ = false;
    int playerFightScore_ = 0;

    std::string playerID_;
    std::string playerAsia_;
    std::int64_t lastLogin_ = 0;
    std::int64_t lastLogout_ = 0;
    std::int64_t startTime_ = 0;
    std::int64_t endTime_ = 0;
    bool manyFish_ = false;
    int manyFishCountdown_ = 300;
    unsigned jackPotPrice_ = 0;
    int allCount_ = 0;
    bool isHaveAd_ = false;
    bool useNewPath_ = true;
};
