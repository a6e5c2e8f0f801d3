// The paths, weapons and rules of the fish that no shipped stage uses.

#include <fstream>

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Data/SceneSettingDataModel.h"
#include "SharedClasses/Weapons/BulletKinds.h"
#include "tests/scenarios/fish/FishFixture.h"

using namespace engine;

namespace {

class UnusedFish : public FishFixture {
protected:
    void SetUp() override { startEmpty(); }

    // Makes a bullet without firing a cannon, so its seat and position have to be set by hand.
    template <class Bullet>
    static Ref<Bullet> bulletAt(Point position) {
        Ref<Bullet> bullet = makeRef<Bullet>();
        EXPECT_TRUE(bullet->initWithDef("Unpooled"));
        bullet->resetState();
        bullet->setActorType(kSeatSingle);
        bullet->setPosition(position);
        return bullet;
    }

    std::string writeTable(const char* name, const std::string& text) {
        const std::string path = filesFolder() / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed out.
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(UnusedFish, AWheelAndACircleRoundTheOriginKeepTheirRadiusAndEnd) {
    const Point start = visibleRect().center();
    struct Case {
        int move;
        Point centre;
        double seconds;
    };
    // A turn takes 2 pi seconds, and the wheel swims at 0.6 of its speed. The circle starts at -135 degrees, which
    // counts as its first turn, so it has 225 degrees to go.
    for (const Case& each : {Case{2, start + Point{100, 0}, 2 * kPi / 0.6}, Case{4, start, 2 * kPi * 225 / 360}}) {
        Value path;
        path.set("MoveDict", each.move);
        path.set("speed", 200);
        path.set("Radius", Value::Array{"{100,100}"});
        Fish* fish = addFish("BreamActor");
        fish->setCreatePosition(start);
        fish->updatePath(path);
        fish->updateInfo();
        double time = 0;
        // One update comes before the first check, because the circle's fish is on its rim only
        // after it has moved. That step is not counted in the time.
        for (fish->update(kFrame); fish->getIsAlive() && time < 60; fish->update(kFrame), time += kFrame) {
            ASSERT_NEAR(fish->getPosition().distanceTo(each.centre), 100, 0.1) << each.move;
        }
        EXPECT_NEAR(time, each.seconds, 0.1) << each.move;
    }
}

TEST_F(UnusedFish, AHarpoonCatchesAtOnceAndAWhirlpoolWhenItHasDrawnTheFishIn) {
    // The harpoon is at the origin: it needs no closeness to catch.
    EXPECT_TRUE(addFish("RayActor")->handleCollide(bulletAt<HarpoonBulletActor>({})));

    Fish* fish = addFish("BreamActor");
    const auto whirlpool = bulletAt<SwirlBulletActor>(fish->getPosition() - Point{100, 0});
    // The first touch only starts the pull. After one second the fish hangs 80 units below the
    // whirlpool, and the catch succeeds once the whirlpool has run for six more.
    EXPECT_FALSE(fish->handleCollide(whirlpool));
    fish->update(1);
    EXPECT_LT(fish->getPosition().distanceTo(whirlpool->getPosition() - Point{0, 80}), 0.1);
    whirlpool->update(6);
    EXPECT_TRUE(fish->handleCollide(whirlpool));
}

TEST_F(UnusedFish, ASpikeBooksForItsSeatAndTheSecondStrikeIsSpentAfterTwoTries) {
    Fish* ray = addFish("RayActor");
    EXPECT_FALSE(addFish("CroakerActor")->canSecKilling());
    int successes = 0;
    for (int round = 0; round < 1000; ++round) {
        // Gives the ray its strikes back, so each round starts with two fresh tries.
        ray->setFishAttackedType(FishAttackedType::Untouched);
        // Each call gives true or false, so the sum adds 0, 1 or 2 successes.
        successes += ray->handleSecKillingWith(nullptr) + ray->handleSecKillingWith(nullptr);
        ASSERT_TRUE(ray->canSecKilling());
        // The third strike always fails, and only after it is the ray closed to further ones.
        ASSERT_FALSE(ray->handleSecKillingWith(nullptr) || ray->canSecKilling());
    }
    // 200 successes in 2000 tries is one in ten. The margin of 50 is over three times the usual
    // spread of about 13, so chance alone rarely fails the test.
    EXPECT_NEAR(successes, 200, 50);

    ray->SpikeFish(false);
    EXPECT_FALSE(ray->getIsAlive());
    // With false the prize is booked for the right seat.
    EXPECT_EQ(PlayerActorBase::forSeat(kSeatRight)->getCurReturn(), ray->getPrizeScore());
}

TEST_F(UnusedFish, TheStimulusComesFromTheAttacksColumnForTheFishLevel) {
    SceneSettingDataModel& stage = *SceneSettingDataModel::sharedModel();
    // Lines end with a carriage return and the first one is a heading. Attack 1 finds stimulus 8
    // in its last column for the ray, and row 8 of the second table gives 0.5.
    stage.setAttackTableFileName(writeTable("attack.csv", "head\r1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7,8"));
    stage.setIncentiveTableFileName(writeTable("stimulate.csv", "head\r7,0.25\r8,0.5"));
    // Both file names must be set before the tables are loaded.
    GameSetting::sharedGameSetting()->loadAttackArray();
    GameSetting::sharedGameSetting()->loadStimulateIdArray();
    Fish* ray = addFish("RayActor");
    // Attack 2 has no row, so the ID stays 0. It is asked first, while no earlier stimulus could
    // be mistaken for its result.
    ray->handleStimulate(2);
    EXPECT_EQ(ray->getStimulateId(), 0);
    ray->handleStimulate(1);
    EXPECT_EQ(ray->getStimulateId(), 8);
    EXPECT_EQ(ray->getNoFeedBackPro(), 0.5f);
}

TEST_F(UnusedFish, TheOddNumberLeavesNothingBehind) {
    // Lets the stage settle, so that the number of nodes is steady before it is compared.
    wait(5);
    const int nodes = root().getChildrenCount();
    addFish("RayActor")->addOddNumber();
    // The number adds two nodes to the root, and both must be gone three seconds later.
    EXPECT_EQ(root().getChildrenCount(), nodes + 2);
    wait(3);
    EXPECT_EQ(root().getChildrenCount(), nodes);
}

}  // namespace
