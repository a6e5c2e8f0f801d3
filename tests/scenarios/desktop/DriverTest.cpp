/*
 * Checks the driver that other tests rely on, by giving it scripts of commands separated by
 * semicolons and comparing the printed values and exit status. Only the profile folder carries
 * anything from one run to the next.
 */
#include "tests/support/GameFixture.h"

namespace {

TEST(Driver, RepeatsARunExactly) {
    const auto play = [](const char* options) {
        // Each call gets a new, empty profile, so no saved progress can make two runs differ.
        return DriverRun(drive::TempFolder().getPath(), "wait 1; state; stage 1; bot 20; state; monkey 20; state",
                         options);
    };
    const DriverRun first = play("--seed 5");
    ASSERT_EQ(first.prints.size(), 3u);
    EXPECT_GT(first.prints[1]["shots"].asInt(), 20);
    EXPECT_EQ(first.prints, play("--seed 5").prints);
    EXPECT_NE(first.prints, play("--seed 6").prints);
}

TEST(Driver, FailsOnALineThatItCannotRun) {
    const drive::TempFolder profile;
    // A good line must pass first, or the failures below could come from the setup.
    EXPECT_EQ(DriverRun(profile.getPath(), "wait 0.1").exitStatus, 0);
    for (const char* line : {"swim", "wait", "wait soon", "tap 1 2 3", "stage 9"}) {
        EXPECT_EQ(DriverRun(profile.getPath(), line).exitStatus, 1) << line;
    }
}

TEST(Driver, StillPrintsAfterTheGameHasEnded) {
    const drive::TempFolder profile;
    const DriverRun ended(profile.getPath(), "menu; key 4; wait 1; calls; get SessionTime; state; buttons; swim");
    // The four commands calls, get, state and buttons print one value each, while swim only spoils
    // the exit status.
    ASSERT_EQ(ended.prints.size(), 4u);
    EXPECT_NE(drive::toLine(ended.prints[0]).find("killApp"), std::string::npos);
    EXPECT_EQ(ended.prints[1], 1);
    EXPECT_EQ(ended.prints[2]["coins"], 200);
    EXPECT_EQ(ended.exitStatus, 1) << "an unknown line still counts";
}

TEST(Driver, AKilledGameLosesAtMostSixSeconds) {
    for (const int tenths : {103, 127, 149, 154}) {
        // Far from the starting coins, to which a broken record would fall back.
        std::string script = "menu; coins 5000; stage 1";
        // One state is printed for each tenth of a second, so the last 60 prints cover six
        // seconds. The shortest run has 103, enough for that span.
        for (int i = 0; i < tenths; ++i) {
            script += "; bot 0.1; state";
        }
        const drive::TempFolder profile;
        const DriverRun killed(profile.getPath(), script + "; kill");
        ASSERT_EQ(std::ssize(killed.prints), tenths);

        const int loaded = DriverRun(profile.getPath(), "menu; state").prints.at(0)["coins"].asInt();
        const auto lastSixSeconds = std::span(killed.prints).last(60);
        EXPECT_TRUE(std::ranges::any_of(lastSixSeconds, [&](auto& state) { return state["coins"] == loaded; }))
            << loaded;
    }
}

}  // namespace
