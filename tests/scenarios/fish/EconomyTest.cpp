// What the sea gives back for a coin. docs/economy.md has the whole table, and says how to measure it again.

#include "SharedClasses/MisssionSystem/MSController.h"
#include "tests/scenarios/fish/FishFixture.h"

namespace {

struct Cell {
    int stage = 1;
    int cannon = 7;
    int shots = 2600;
};

class Economy : public FishFixture {
protected:
    /// Missions, level-ups and bought shells stay out of it, and the purse is kept steady because the luck of the
    /// second stage depends on it.
    double measureReturn(Cell cell) {
        constexpr int kPurse = 2000;
        start(cell.stage);
        MSController::sharedMissionController()->setCountDown(-1);
        player().setPlayerLevel(PlayerActorBase::kMaxLevel);
        while (player().getCurWeaponLevel() != cell.cannon) {
            levelUp();
        }
        // Both the cost and the gain are counted before the odds, which multiply them alike.
        const int cost = cell.shots * cell.cannon;
        for (int turn = 0; player().getCurTotalConsume() < cost && turn < 5 * cell.shots; ++turn) {
            player().setCoins(kPurse);
            player().minusToxicFogNumber(player().getToxicFogNumber());
            player().minusStrengThenNumber(player().getStrengThenNumber());
            player().minusFirecrackerNumber(player().getFirecrackerNumber());
            run("bot 0.4");
        }
        EXPECT_GE(player().getCurTotalConsume(), cost) << "the game has stalled";
        return static_cast<double>(player().getCurStageGain()) / player().getCurTotalConsume();
    }
};

TEST_F(Economy, CatchesReturnMostOfWhatIsSpent) {
    Cell cell;
    if (const char* chosen = std::getenv("TIDALUNE_ECONOMY")) {
        std::sscanf(chosen, "%d %d %d", &cell.stage, &cell.cannon, &cell.shots);
    }
    const double ratio = measureReturn(cell);
    std::printf("stage %d, cannon %d: %.2f\n", cell.stage, cell.cannon, ratio);
    // A short run is further from the mean than the table's 20,000 shots.
    EXPECT_NEAR(ratio, 0.9, 0.15);
}

}  // namespace
