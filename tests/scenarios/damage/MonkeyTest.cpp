// A taste of `scripts/soak monkey`.

#include "tests/support/GameFixture.h"

namespace {

class Monkey : public GameFixture, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Short, Monkey, testing::Values("stage 2", "stage 3", "fight"));

// The parameter is both the script that opens a place and the key that `places` must report
// afterwards, among at least three.
TEST_P(Monkey, GetsAroundAndBreaksNothing) {
    run(GetParam());
    const Json::Value seconds = run("monkey 90; places");
    EXPECT_TRUE(seconds.isMember(GetParam()));
    EXPECT_GE(seconds.size(), 3u) << seconds;
}

}  // namespace
