/*
 * Plays the daily chest board and the free cannon shots over several days of game time. grant()
 * stores shots and hands them to the player, leaveAndReturn() moves the clock while the game is in
 * the background, and showBoard() with playBoard() opens the board and empties it. Rewards, streak
 * and shots live in shared objects and in database tables, so a test can also change a row with
 * SQL and see what the game makes of it after its return.
 */
#include "SharedClasses/DailyReward/DRChestSprite.h"
#include "SharedClasses/DailyReward/DRDBManager.h"
#include "SharedClasses/DailyReward/DRDataRequest.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/DailyReward/DRFreeWeaponDBManager.h"
#include "SharedClasses/DailyReward/DRFreeWeaponSprite.h"
#include "SharedClasses/DailyReward/DRLayer.h"
#include "SharedClasses/DailyReward/DailyRewardController.h"
#include "SharedClasses/Data/MarevoDBManager.h"
#include "tests/scenarios/hud/StageFixture.h"

using namespace engine;

namespace {

class DailyReward : public StageFixture {
protected:
    static DRFreeWeaponController& freeCannons() { return *DRFreeWeaponController::shareDRFreeWeaponController(); }
    static bool hasBadge() { return DRFreeWeaponSprite::shareDRFreeWeaponSprite()->isShown(); }
    static int storedShots(int level) {
        return DRFreeWeaponDBManager::shareDRFreeWeaponDBManager()->loadDRFreeWeaponData(level).cannonNum;
    }
    static void execute(const std::string& statement) { MarevoDBManager::sharedManager()->execSQL(statement); }

    static void grant(int level, int shots) {
        // The shots are saved before the player looks for a free weapon, so cache, table and
        // player agree.
        freeCannons().setFreeWeaponData(level, shots);
        freeCannons().SaveFreeWeaponDBData();
        player().checkFreeWeapon();
    }
    // A day is 86400 seconds. With 0 days only the trip to the background remains, which is enough
    // to make the game read its shots again.
    void leaveAndReturn(int days) { run(format("background; skip %d; foreground; wait 0.2", days * 86400)); }
    void resume() { run("press 1; wait 1"); }

    /// Every chest of every kind holds this.
    static void fillChests(RewardStruct reward) {
        DRChestRewardData data;
        data.lists.fill({{1, {reward, {kRewardAlreadyGiven, 0}}}});
        DRDataRequest::shareDRDataRequestHandler()->getDRChestData()->setDRChestDataArray({data, data, data});
    }

    Ref<DRLayer> showBoard() {
        Ref<DRLayer> board = DailyRewardController::sharedController()->getDRLayer();
        // There is no board when today's visit has already been played.
        if (!board) return nullptr;
        scene().getScene()->addChild(board, 2000, kRootTagDailyReward);
        scene().setIsPause(true);
        wait(1);
        return board;
    }

    /// Taps chests until none is left, waits for the board to close, and answers how many there were.
    int playBoard(DRLayer& board) {
        int taps = 0;
        // Relies on each tap lowering the remaining count, so the index moves on to an unopened
        // chest.
        for (; board.getModel().getremainingCount() > 0; ++taps) {
            tap(board.getChests()[taps]);
        }
        // The board takes itself off its parent when it closes. The caller's Ref keeps it alive,
        // so it can still be asked.
        EXPECT_TRUE(waitUntil([&] { return !board.getParent(); }, 9));
        return taps;
    }
};

TEST_F(DailyReward, FreeShotsCostNothingAndMoveOnToTheNextLevel) {
    // Money gained is taken off again, so a chance catch can't hide what a shot costs.
    const auto purse = [] { return player().getCoins() - player().getgainMoneyEx(); };
    start();
    const int before = purse();
    grant(3, 1);
    grant(1, 5);
    // A second grant for a level replaces the first: two shots remain, not seven. The lowest level
    // is used up first, hence 1, 1, 3.
    grant(1, 2);
    EXPECT_TRUE(hasBadge());
    for (int level : {1, 1, 3}) {
        EXPECT_EQ(weaponLevel(), level);
        fire();
        wait(1);
    }
    EXPECT_EQ(purse(), before);
    EXPECT_FALSE(hasBadge());
    fire();
    // With no free shots left, a shot at level 3 costs 3 coins.
    EXPECT_EQ(purse(), before - 3);
    // Writes the used-up counts to the table, which storedShots() reads.
    freeCannons().SaveFreeWeaponCacheData();
    EXPECT_EQ(storedShots(1) + storedShots(3), 0);
}

TEST_F(DailyReward, FreeShotsLastForTheDayAndCannotBeForged) {
    start();
    grant(2, 4);
    leaveAndReturn(1);
    resume();
    EXPECT_FALSE(freeCannons().beHaveFreeWeapon(2));

    // Yesterday's row of level 2 is still in the table.
    grant(1, 5);
    fire();
    leaveAndReturn(0);
    resume();
    // Five shots were granted today and one was fired.
    EXPECT_EQ(freeCannons().getRemainFreeCannonCount(), 4);
    EXPECT_TRUE(hasBadge() && freeCannons().getbeOnFreeWeapon());

    execute("update ZDRFREEWEAPON set ZCANNONNUM = 99 where ZWEAPONID = 1;");
    leaveAndReturn(0);
    resume();
    // A row changed behind the game's back is dropped as a whole; neither 99 nor the former 4
    // shots remain.
    EXPECT_FALSE(freeCannons().beHaveFreeWeapon(1));
    EXPECT_FALSE(hasBadge() || freeCannons().getbeOnFreeWeapon());
}

TEST_F(DailyReward, FreeShotsAreStillThereAtTheNextLaunch) {
    const drive::TempFolder profile;
    options.dataFolder = profile.getPath();
    start();
    const int coins = player().getCoins();
    grant(1, 3);
    // Going to the background writes the shots to disk.
    run("background");
    // This game still holds its folder, so the next one runs on a copy.
    const drive::TempFolder copy;
    std::filesystem::copy(profile.getPath(), copy.getPath(), std::filesystem::copy_options::recursive);
    const DriverRun next(copy.getPath(),
                         format("stage 1; wait 2; pad %d 90; pad %d; wait 0.1; state", kPadAim, kPadFire));
    ASSERT_EQ(next.prints.size(), 1u);
    // One shot was fired and the coins are unchanged, so it came from the stored grant.
    EXPECT_EQ(next.prints[0]["shots"].asInt(), 1);
    EXPECT_EQ(next.prints[0]["coins"].asInt(), coins);
}

TEST_F(DailyReward, FreeShotsMayExpireInAMenu) {
    start();
    grant(1, 5);
    scene().backToMenu();
    run("menu");
    // The day ends while no stage is running, so the next stage must notice it at its start.
    leaveAndReturn(1);
    run("stage 1; wait 1");
    EXPECT_FALSE(hasBadge() || freeCannons().getbeOnFreeWeapon());
}

TEST_F(DailyReward, TheStreakGrowsDayByDayAndStartsOverAfterAGap) {
    // daysLater counts from the visit before. The first two days give one copper chest, the next
    // three two silver ones and the sixth three gold ones. Skipping a day starts the streak again.
    const struct {
        int daysLater;
        int chests;
        DRRewardModel::ChestType type;
    } visits[] = {{0, 1, DRRewardModel::kCopper}, {1, 1, DRRewardModel::kCopper}, {1, 2, DRRewardModel::kSilver},
                  {1, 2, DRRewardModel::kSilver}, {1, 2, DRRewardModel::kSilver}, {1, 3, DRRewardModel::kGold},
                  {2, 1, DRRewardModel::kCopper}};
    start();
    fillChests({kRewardGems, 2});
    int opened = 0;
    for (const auto& [daysLater, chests, type] : visits) {
        run(format("skip %d", daysLater * 86400));
        const Ref<DRLayer> board = showBoard();
        ASSERT_TRUE(board);
        EXPECT_EQ(board->getModel().getchestType(), type);
        EXPECT_EQ(playBoard(*board), chests);
        EXPECT_FALSE(state("paused"));
        // A second board on the same day is refused.
        EXPECT_FALSE(showBoard());
        opened += chests;
    }
    // The visits open 1 + 1 + 2 + 2 + 2 + 3 + 1 = 12 chests, so there are 24 gems and the next
    // record is number 13.
    EXPECT_EQ(player().getGemNumber(), 2 * opened);
    EXPECT_EQ(DRDBManager::nextRewardDetailID(), opened + 1);
    EXPECT_EQ(DRRewardModel::shareDRRewardModel()->getcurOpenChestNum(), opened);

    execute("update ZDRRECORD set ZCHESTCOUNT = 9;");
    EXPECT_FALSE(showBoard());
}

TEST_F(DailyReward, EveryKindOfRewardIsPaidAndLetsTheBoardClose) {
    // Each code comes with a way to count what it gave. Where there is none, only the closing of
    // the board is checked.
    const std::pair<int, std::function<int()>> rewards[] = {
        {kRewardCoins, [] { return player().getCoins(); }},
        {kRewardStrengthenShells, [] { return player().getStrengThenNumber(); }},
        {kRewardToxicFogShells, [] { return player().getToxicFogNumber(); }},
        {kRewardCannon4, [] { return storedShots(4); }},
        {kRewardCannon10, [] { return storedShots(10); }},
        {kRewardStarfish, [] { return static_cast<int>(scene().getActors(kGroupStarfish).size()) / 5; }},
        {kRewardGemFish, nullptr},
        {kRewardGoldenFish, nullptr},
        {kRewardAlreadyGiven, nullptr},
    };
    start();
    for (const auto& [code, count] : rewards) {
        SCOPED_TRACE(code);
        fillChests({code, 2});
        const int before = count ? count() : 0;
        // Two days always break the streak, so each visit has a single chest and pays the reward
        // of 2 just once.
        run("skip 172800");
        playBoard(*showBoard());
        if (count) {
            EXPECT_EQ(count(), before + 2);
        }
    }
}

TEST_F(DailyReward, AnExtraChestKeepsTheBoardOpen) {
    start();
    fillChests({kRewardExtraChests, 1});
    const Ref<DRLayer> board = showBoard();
    // Tapped directly, because playBoard() would never finish: every chest here brings another
    // one.
    tap(board->getChests()[4]);
    wait(8);
    EXPECT_NE(board->getParent(), nullptr);
    EXPECT_EQ(board->getModel().getrewardCount(), 2);
    EXPECT_EQ(board->getModel().getremainingCount(), 2);
}

}  // namespace
