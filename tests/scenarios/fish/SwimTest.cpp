/*
 * Sends single fish along hand-made paths and checks their route, heading and end, then does the
 * same for seasons, groups and frightened fish. launch() gives a fish its path and adds it to the
 * scene, trail() steps that fish alone until it is gone, and passes() asks whether the route came
 * near a place. The later tests call the shared managers and count the fish in the sea, which
 * starts empty, so the counts hold only what the test made. Those managers outlive a single call,
 * so the order of the requests matters.
 */
#include "SharedClasses/Fish/FishFactoryManager.h"
#include "SharedClasses/Fish/FishGroupInfoData.h"
#include "SharedClasses/Fish/FishScaredHandler.h"
#include "SharedClasses/Fish/FishSeasonPathBase.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "tests/scenarios/fish/FishFixture.h"

using namespace engine;

namespace {

class Swim : public FishFixture {
protected:
    void SetUp() override { startEmpty(); }

    /// Without a path the record names a kind that has no move data.
    static Fish* launch(Ref<MoveDataBase> path, Point start = {}, const char* name = "BreamActor") {
        player().setManyFish(true);
        const auto record = makeRef<ActorTrackData>();
        // The inner assignment also writes the kind into the path, so path and record agree. Parts
        // inside a compound path don't get this from here.
        record->type = path ? (path->type = path->kind()) : static_cast<MoveKind>(6);
        record->moveData = path;
        record->initPos = start;
        auto* fish = ActorFactoryBase::create<Fish>(name);
        fish->setOffset({-80, 0});
        fish->setMoveData(record);
        // The record must be set before the path is unwound, and the fish joins the scene only
        // when both are done.
        fish->updateInfo();
        fish->resetState();
        fish->unwindMoveData();
        scene().addActor(fish);
        return fish;
    }

    /// Every place that the fish passes until it is gone.
    static std::vector<Point> trail(Fish* fish) {
        std::vector<Point> points;
        // The cap ends the loop for a fish that never leaves, and the check below it then fails.
        while (fish->getIsAlive() && points.size() < 6000) {
            // Recorded before the step, so a fish that its first update removes still gives one
            // point.
            points.push_back(fish->getPosition());
            fish->update(kFrame);
        }
        EXPECT_FALSE(isInSea(fish));
        return points;
    }

    static bool passes(const std::vector<Point>& points, Point place) {
        // The route is a row of separate points, so a place counts as passed within 3 units.
        return std::ranges::any_of(points, [&](Point point) { return point.distanceTo(place) < 3; });
    }

    static Ref<MoveDataStraight> line(Point from, Point to) {
        auto path = makeRef<MoveDataStraight>();
        path->speed = 100;
        path->startPosition = from;
        path->endPosition = to;
        return path;
    }
};

TEST_F(Swim, AFishFacesItsWayAlongALineAndAChainOfEllipses) {
    // At rotation 0 the fish faces left. Towards larger x it turns to 180, towards larger y to 90.
    for (const auto& [to, rotation] : {std::pair<Point, float>{{400, 300}, 180}, {{300, 400}, 90}, {{200, 300}, 0}}) {
        Fish* fish = launch(line({300, 300}, to));
        // 100 units at speed 100 take about 100 steps, so a step covers about one unit.
        EXPECT_NEAR(trail(fish).size(), 100, 1);
        EXPECT_NEAR(fish->getRotation(), rotation, 0.01);
    }

    const auto ellipse = makeRef<MoveDataEllipse>();
    ellipse->speed = 100;
    ellipse->radius = {100, 50};
    ellipse->onTheRrc = ellipse->beRightDir = true;
    const std::vector<Point> points = trail(launch(ellipse, {-400, 300}));
    // The first ellipse has its centre at (-300, 300), so the fish passes its top at y 350,
    // crosses over at x -200 and runs through the bottom of the next one at y 250.
    EXPECT_TRUE(passes(points, {-300, 350}) && passes(points, {-200, 300}) && passes(points, {-100, 250}));
    EXPECT_GT(points.back().x, visibleRect().maxX());
}

TEST_F(Swim, AUTurnBendsToItsSideWithoutAJumpAndLeaves) {
    const Point middle{600, 400};
    // The index is the value of initDir: 0 heads for smaller y, 1 for larger y, 2 for larger x and
    // 3 for smaller x.
    const Point legs[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
    for (int direction = 0; direction < 4; ++direction) {
        for (const bool clockwise : {true, false}) {
            SCOPED_TRACE(format("direction %d, clockwise %d", direction, clockwise));
            const auto path = makeRef<MoveDataUtype>();
            path->speed = 200;
            path->radius = 50;
            path->initDir = direction;
            path->clockwise = clockwise;
            // A coordinate on the axis of travel where the turn begins, not a length: the fish
            // starts 900 units before it, yet the value is 400 or 600.
            path->straightDistance = direction < 2 ? middle.y : middle.x;
            const Point leg = legs[direction];
            // The heading turned a quarter to its right, one radius long, and reversed for the
            // other sense. Heading for larger y and clockwise gives (50, 0), so the top of the
            // turn is at (650, 450) and the way back runs along x 700.
            const Point side = Point{leg.y, -leg.x} * (clockwise ? 50 : -50);
            const std::vector<Point> points = trail(launch(path, middle - leg * 900));
            EXPECT_TRUE(passes(points, middle + side + leg * 50) && passes(points, middle + side * 2 - leg * 200));
            // Neighbouring points more than 3 units apart would be a jump, for instance where the
            // straight part meets the turn.
            EXPECT_EQ(std::ranges::adjacent_find(points, [](Point a, Point b) { return a.distanceTo(b) > 3; }),
                      points.end());
        }
    }
}

TEST_F(Swim, UnusablePartsAreSkippedAndImpossiblePathsRemoveTheFish) {
    const auto compound = makeRef<MoveDataCompages>();
    for (const Ref<MoveDataStraight>& data : {Ref<MoveDataStraight>(), line({0, 0}, {50, 0}), line({9, 900}, {0, 900}),
                                              line({50, 0}, {50, 60}), Ref<MoveDataStraight>()}) {
        compound->paths.push_back(makeRef<CompagesDataUnit>());
        compound->paths.back()->moveData = data;
    }
    // The type now contradicts the straight data, so this part is skipped like the empty first and
    // last ones. Only the second and fourth are swum, which meet at (50, 0).
    compound->paths[2]->moveData->type = MoveKind::Bezier;
    const std::vector<Point> points = trail(launch(compound));
    EXPECT_TRUE(passes(points, {25, 0}) && passes(points, {50, 58}));
    EXPECT_FALSE(passes(points, {9, 900}));

    const auto sideways = makeRef<MoveDataUtype>();
    sideways->radius = 10;
    // Valid directions end at 3.
    sideways->initDir = 4;
    for (const Ref<MoveDataBase>& path : std::vector<Ref<MoveDataBase>>{
             sideways, makeRef<MoveDataBezier>(), makeRef<MoveDataEllipse>(), makeRef<MoveDataCompages>(), nullptr}) {
        // The single point is the start, so the fish was gone after its first update.
        EXPECT_EQ(trail(launch(path)).size(), 1u);
    }
}

TEST_F(Swim, AFishCaughtInTheGlideOfAPulsedPathStillDiesAndPays) {
    const auto path = makeRef<MoveDataCuttleStyle>();
    path->originalSpeed = 10;
    path->acceleration = 400;
    path->minusAcceleration = 10;
    path->speedUpFrameEnd = 3;
    // Far enough away that the fish can't reach the end of its path during the test.
    path->endPosition = {5000, 300};
    Fish* fish = launch(path, {0, 300});
    wait(1);
    // The catch has to happen in this picture sequence, or the test would not cover the glide.
    ASSERT_EQ(fish->getKSprite()->getSequenceIndex(), 3);
    const int coins = player().getCoins();
    land(fish);
    wait(2.5);
    EXPECT_EQ(player().getCoins(), coins + 20);
}

TEST_F(Swim, ASeasonEndsByItsClockAndTakesItsFactoriesWithIt) {
    FishFactoryManager& factories = *FishFactoryManager::shareFishFactoryManager();
    EXPECT_EQ(factories.trackFileName(3), "track103.track");
    factories.setFishPathType(EFishPathType::Unused);
    player().setManyFish(true);
    factories.refresh(0.1f);
    EXPECT_GT(factories.getActiveFactoryCount(), 0u) << "the fallback track plays";

    factories.setFishPathType(EFishPathType::Season);
    // One huge step runs out the season's clock, which must clear the flag and the factories
    // together.
    factories.refresh(1000);
    EXPECT_FALSE(player().getManyFish());
    EXPECT_EQ(factories.getActiveFactoryCount(), 0u);
    EXPECT_EQ(count(kGroupFish), 0);
}

TEST_F(Swim, SharksPauseUntilTheEighteenthGroupAndPrizeGroupsRepeatOnce) {
    FishGroup& groups = *FishGroup::shareFishGroup();
    // init() starts the group counters afresh, so the tracks are kept aside and put back after it.
    const Value tracks = groups.getTrackDict();
    groups.init();
    groups.setTrackDict(tracks);
    groups.setInitPoint(visibleRect().right());
    // Clears the sea first, so the result counts only the fish of this one request.
    const auto made = [&](const std::function<void()>& ask) {
        clearSea();
        ask();
        return count(kGroupFish);
    };
    const auto sharks = [&] { return made([&] { groups.createFishFromID(0); }); };
    EXPECT_EQ(sharks(), 1);
    EXPECT_FALSE(fishes().front()->getBeRightDir());
    for (int group = 2; group <= 35; ++group) {
        // Requests 2 to 35 make nothing. The shark returns below, after a group with ID 10 has
        // been made.
        ASSERT_EQ(sharks(), 0) << group;
    }
    EXPECT_GT(made([&] { groups.createFishFromID(10); }), 0);
    EXPECT_EQ(sharks(), 1);

    const int prizeFish = made([&] { groups.createPrizeFishGroup(false); });
    EXPECT_GT(prizeFish, 0);
    // Passing true repeats the group made just before. A second repeat gives nothing.
    EXPECT_EQ(made([&] { groups.createPrizeFishGroup(true); }), prizeFish);
    EXPECT_EQ(made([&] { groups.createPrizeFishGroup(true); }), 0);

    EXPECT_EQ(made([&] { groups.SetGSharkActor(2); }), 2);
    EXPECT_EQ(FishGroup::getGfishRewardNum(), 2);
    fishes().front()->removeSelfFromScene();
    // Removing one of the two fish takes the number from 2 straight to 0.
    EXPECT_EQ(FishGroup::getGfishRewardNum(), 0);
}

TEST_F(Swim, AGroupFleesTogetherWhenMoreThanHalfOfItIsScared) {
    FishGroupInfoData* group = FishGroupInfoDataManager::shareFishGroupInfoDataManager()->activateFishGroup(1, 6);
    FishScaredHandler::FishList members;
    for (int i = 0; i < 6; ++i) {
        // Turtles are too calm to flee on their own.
        members.push_back(launch(line({500, 300}, {9000, 300}), {}, "ChelonianActor"));
        members.back()->update(kFrame);
        group->addFish(members.back());
    }
    const auto fleeing = [&](int scared) {
        FishScaredHandler::shareFishScaredHandler()->handleScaredFish({members.begin(), members.begin() + scared});
        return std::ranges::count_if(members, &Fish::isRunningAway);
    };
    // Three of six is exactly half and not enough. Four is more than half and also takes along the
    // two that were not scared.
    EXPECT_EQ(fleeing(3), 0);
    EXPECT_EQ(fleeing(4), 6);
    for (Fish* fish : members) {
        // Fleeing must end within 780 steps. At about one unit a step the line itself, 8500 units
        // long, would take far longer.
        EXPECT_LT(trail(fish).size(), 13 * 60u);
    }
    EXPECT_FALSE(group->isActive());
}

TEST_F(Swim, ASeasonPathEmitsAtItsIntervalAndThenTellsItsDelegateOnce) {
    struct Listener : FishSeasonPathDelegate {
        void pathShouldEnd(FishSeasonPathBase*) override { ++ends; }
        int ends = 0;
    } listener;
    Value settings;
    settings.set("ActorName", "CroakerActor");
    settings.set("IntervalTime", 2);
    settings.set("TotalNumber", 2);
    const auto path = makeRef<FishSeasonPathBase>();
    path->initWith(&listener);
    path->setScene(&scene());
    path->loadPathDictionary(settings);
    // Each update is one second, so fish come at the second and fourth. They are not stepped
    // themselves and stay in the sea, which makes the count a running total. The updates after the
    // last fish must not call the delegate again.
    for (const int expected : {0, 1, 1, 2, 2, 2, 2, 2}) {
        path->update(1);
        EXPECT_EQ(count(kGroupFish), expected);
    }
    EXPECT_EQ(listener.ends, 1);
}

TEST_F(Swim, EveryKindOfPlistPathEndsInTime) {
    const std::tuple<int, const char*, double> cases[] = {
        {0, "90", 4}, {1, "361", 19}, {2, "361", 4.2}, {3, "361", 12}, {4, "361", 3.2}};
    for (const auto& [move, angle, seconds] : cases) {
        Value path;
        path.set("MoveDict", move);
        path.set("speed", 500);
        path.set("Angle", angle);
        path.set("Radius", Value::Array{"{100,100}"});
        Fish* fish = addFish("CroakerActor");
        fish->setCreatePosition(fish->getPosition() - Point{100, 0});
        fish->updatePath(path);
        fish->updateInfo();
        const double took = static_cast<double>(trail(fish).size()) * kFrame;
        // The time may lie between half and 1.1 times the given seconds: for kind 1 that is 9.5 to
        // 20.9.
        EXPECT_TRUE(took > seconds / 2 && took < seconds * 1.1) << "kind " << move << " took " << took;
    }
}

}  // namespace
