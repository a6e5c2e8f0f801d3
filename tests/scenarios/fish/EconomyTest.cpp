// docs/economy.md has the whole table, and says how to measure it again.

#include "tests/scenarios/fish/EconomyFixture.h"

namespace {

class Economy : public EconomyFixture, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    double printCell(Style style) {
        const auto [stage, cannon] = GetParam();
        const double ratio = measureReturn(stage, cannon, 20000, style);
        std::printf("stage %d, cannon %d: %.2f\n", stage, cannon, ratio);
        return ratio;
    }
};

TEST_F(Economy, TheFirstStageReturnsMostOfWhatIsSpent) {
    EXPECT_NEAR(measureReturn(1, 7, 2600, Style::Angler), 0.9, 0.15);
}

TEST_P(Economy, DISABLED_Angler) {
    EXPECT_NEAR(printCell(Style::Angler), 0.9, 0.1);
}

TEST_P(Economy, DISABLED_Sprayer) {
    EXPECT_LT(printCell(Style::Sprayer), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, Economy, testing::Combine(testing::Range(1, 5), testing::Values(1, 4, 7)));

}  // namespace
