// No shipped track may stall the game, or let a fish come or go in view. Each is swum on three shapes of screen.

#include "SharedClasses/Fish/FishFactoryManager.h"
#include "extern/CCResource.h"
#include "tests/scenarios/fish/FishFixture.h"

using namespace engine;

namespace {

// Steps the sea by hand: the tests call refresh() and update() themselves with kStep, so that
// every step of a fish can be checked.
class ShippedTracks : public FishFixture, public testing::WithParamInterface<host::Device> {
protected:
    static constexpr float kStep = 1.0f / 30;

    // Runs before the test body, so startEmpty() already finds the screen shape in the options.
    ShippedTracks() { options.device = GetParam(); }

    /// The pictures of a fish have a soft, nearly empty border, which may overlap the edge of the screen.
    static bool shows(Fish& fish) {
        // Resolution index 0 has a border half as wide as the others.
        const float border = CCResource::getResoIndex() == 0 ? 15 : 30;
        const Rect screen = visibleRect();
        // The origin moves in by one border and the size loses two, so 1000 by 600 with a border
        // of 30 leaves 940 by 540.
        const Rect inner(screen.origin + Point{border, border},
                         {screen.size.width - 2 * border, screen.size.height - 2 * border});
        // One visible picture that reaches the inner area is enough; hidden ones don't count.
        return std::ranges::any_of(fish.getSprite()->getChildren(), [&](const Ref<Node>& part) {
            return part->isVisible() &&
                   part->getWorldTransform().apply(Rect({}, part->getContentSize())).intersects(inner);
        });
    }

    /// Moves every fish one step.
    void swim() {
        for (const auto& fish : fishes()) {
            // Names identify the fish. insert() reports true only at the first meeting, which is
            // when a fish must still be out of view.
            const bool isNew = known_.insert(fish->getName()).second;
            // No time passes here, so the next check judges the fish at its place before the step.
            fish->update(0);
            const bool showed = isInSea(fish) && shows(*fish);
            EXPECT_FALSE(isNew && showed) << fish->getName() << " appears at " << toString(fish->getPosition());
            // Kept for the message, because the step below may remove the fish.
            const Point before = fish->getPosition();
            fish->update(kStep);
            // A fish that showed before the step and is dead after it has vanished in plain view.
            EXPECT_FALSE(showed && !fish->getIsAlive()) << fish->getName() << " vanishes at " << toString(before);
        }
    }

    // With watch, each step goes through swim() and its checks. Without it the fish are only
    // moved, so a group may appear in view, but it must still be gone in time.
    void swimUntilGone(float seconds, bool watch) {
        for (float time = 0; time < seconds && count(kGroupFish) > 0; time += kStep) {
            if (watch) {
                swim();
                continue;
            }
            for (const auto& fish : fishes()) {
                fish->update(kStep);
            }
        }
        // Has to come before clearSea(), which would hide a fish that stayed. The clearing then
        // keeps a failure out of the next case.
        EXPECT_EQ(count(kGroupFish), 0) << "a fish never leaves";
        clearSea();
    }

    /// Plays a whole season and gives the most fish that were in it at once.
    int playSeason(int index, bool escorted = false) {
        SCOPED_TRACE(index);
        FishFactoryManager& factories = *FishFactoryManager::shareFishFactoryManager();
        factories.setFishPathType(EFishPathType::Boss);
        factories.setBossFishGroup(escorted);
        factories.setBossPathIndex(index);
        // Starts the season. The loop below runs until the game itself takes this flag back.
        player().setManyFish(true);
        int most = 0;
        for (bool over = false; player().getManyFish();) {
            // Read before refresh(), so a season may end only in a step that began with no fish
            // and no active factory. This also holds in the very first step, so callers must check
            // the returned count to notice a season that made nothing.
            over = count(kGroupFish) == 0 && factories.getActiveFactoryCount() == 0;
            factories.refresh(kStep);
            EXPECT_TRUE(over || player().getManyFish()) << "the season ends before its fish have left";
            // Counted between refresh() and swim(), so new fish are in and those leaving in this
            // step are not yet out.
            most = std::max(most, count(kGroupFish));
            swim();
        }
        return most;
    }

private:
    std::set<std::string> known_;
};

TEST_P(ShippedTracks, EverySeasonIsSwumToItsEnd) {
    startEmpty();
    for (int stage = 1; stage <= 4; ++stage) {
        for (int path = 1; path <= 4; ++path) {
            // Stage 2 with path 3 gives index 203; the loops cover 16 seasons.
            const int most = playSeason(stage * 100 + path);
            EXPECT_TRUE(most >= 20 && most <= 100) << most << " fish in " << stage * 100 + path;
        }
    }
    for (int patch = 51011; patch <= 51019; ++patch) {
        // The same patch is played twice: alone it has one fish, with the escort it must have
        // more.
        EXPECT_EQ(playSeason(patch), 1);
        EXPECT_GT(playSeason(patch, true), 1);
    }
    for (const int index : {5100, 5101, 5102, 5110, 5111, 5112, 55001}) {
        EXPECT_GT(playSeason(index), 0);
    }
}

TEST_P(ShippedTracks, EveryGroupLeaves) {
    for (const int stage : {1, 2}) {
        startEmpty(stage);
        FishGroup& groups = *FishGroup::shareFishGroup();
        const Rect screen = visibleRect();
        for (const char* name : {"AmphiprionActor", "SmallFishActor", "RayActor", "MarlinsFishActor", "PufferActor"}) {
            // The number of paths comes from the track table, so paths added there are swum too. A
            // fish of type 3 would look up "Track3".
            const int paths = static_cast<int>(
                groups.getTrackDict()[format("Track%d", static_cast<int>(groups.getFishTypeby(name)))].size());
            EXPECT_GE(paths, 6);
            for (int path = 1; path <= paths; ++path) {
                SCOPED_TRACE(format("%s on path %d", name, path));
                // The group is made at both edges of the screen, and path numbers start at 1.
                groups.createFishtGroupWithPathNum(path, FishGroup::getFishActorNameInt(name), screen.left());
                groups.createFishtGroupWithPathNum(path, FishGroup::getFishActorNameInt(name), screen.right());
                EXPECT_GE(count(kGroupFish), 2);
                swimUntilGone(45, true);
            }
        }
        for (const int track : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 55101}) {
            SCOPED_TRACE(track);
            // Tracks whose first path has move kind 3 are made by the prize call, the others by
            // the tutorial call.
            const bool circles = groups.getTrackDict()[format("Track%d", track)]["Path1"]["MoveDict"].asInt() == 3;
            groups.setInitPoint(screen.right());
            circles ? groups.createPrizeFishGroupByIndex(track) : groups.createTutorialFishGroup(track);
            EXPECT_GT(count(kGroupFish), 0);
            // Tracks 21 and 22 get 200 seconds to empty the sea, the rest 60.
            swimUntilGone(track == 21 || track == 22 ? 200 : 60, false);
        }
        scene().backToMenu();
    }
}

// The width becomes the end of the test name, as in "EveryGroupLeaves/1280". GoogleTest needs
// these names to be unique, so two devices may not share a width.
INSTANTIATE_TEST_SUITE_P(Screens, ShippedTracks,
                         testing::Values(host::Device{1280, 720, 40}, host::Device{960, 640, 4},
                                         host::Device{480, 320, 3}),
                         [](const auto& info) { return std::to_string(info.param.width); });

using FightTrack = FishFixture;

TEST_F(FightTrack, UsesAllSixKindsOfPathAndStaysBounded) {
    run("fight");
    std::set<MoveKind> kinds;
    std::map<std::string, int> ages;
    for (int second = 0; second < 110; ++second) {
        wait(1);
        EXPECT_LE(count(kGroupFish), 100);
        for (const auto& fish : fishes()) {
            kinds.insert(fish->getMoveData()->type);
            // The sea is sampled once a second, so a fish fails the test at its 36th sighting.
            ASSERT_LE(++ages[fish->getName()], 35) << fish->getName() << " stays at " << toString(fish->getPosition());
        }
    }
    EXPECT_EQ(kinds.size(), 6u);
}

class Unattended : public FishFixture, public testing::WithParamInterface<int> {};

TEST_P(Unattended, WavesAndSeasonsTakeTurnsAndNothingPilesUp) {
    start(GetParam());
    std::vector<int> effects;
    for (int cycle = 0; cycle < 2; ++cycle) {
        wait(200);
        EXPECT_GT(count(kGroupFish), 30);
        ASSERT_TRUE(waitUntil([] { return player().getManyFish(); }, 130));
        // Taken as each season begins. Equal numbers in both cycles show that no effect nodes were
        // left over from the first.
        effects.push_back(scene().getParticleLayer()->getChildrenCount());
        ASSERT_TRUE(waitUntil([] { return count(kGroupFish) >= 15; }, 20));
        ASSERT_TRUE(waitUntil([] { return !player().getManyFish(); }, 55));
    }
    EXPECT_EQ(effects.front(), effects.back());
}

// The end of Range is excluded, so this gives stages 1 to 4.
INSTANTIATE_TEST_SUITE_P(Stages, Unattended, testing::Range(1, 5));

}  // namespace
