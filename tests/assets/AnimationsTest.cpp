// What the game's rules take for granted about the animation files that it ships.

#include "libs/Orchelle/SpriteData.h"
#include "tests/support/HostFixture.h"

namespace {

class Animations : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        setUpScreen();
    }

    static const SpriteData::Frame& frameOf(const SpriteData& data, const SpriteData::Step& step) {
        return data.getFrames()[step.frame];
    }

    static std::vector<SpriteData::Circle> circlesOf(const SpriteData& data, const SpriteData::Step& step) {
        const auto& collision = frameOf(data, step).collision;
        return collision ? collision->circles : std::vector<SpriteData::Circle>();
    }
};

TEST_F(Animations, EveryFishCanBeHitWhileItSwimsAndPaysItsWholePrizeWhenItDies) {
    const std::pair<const char*, size_t> prizes[] = {
        {"smallfishactor", 1}, {"croaker", 2},    {"angelfish", 4},  {"pomfret", 4},     {"puffer", 7},
        {"amphiprion", 10},    {"bream", 20},     {"hudieyu", 20},   {"progy", 30},      {"caihongyu", 30},
        {"grouper", 30},       {"chelonian", 40}, {"lantern", 50},   {"ray", 60},        {"shark", 100},
        {"gshayu", 100},       {"marlins", 100},  {"gmarlins", 100}, {"JadePerch", 100}, {"goldentrout", 100},
        {"BossFish", 100},     {"ghaixing", 1},
    };
    for (const auto& [name, prize] : prizes) {
        SCOPED_TRACE(name);
        const SpriteData* data = SpriteData::fromCache(name);
        ASSERT_NE(data, nullptr);
        const auto& actions = data->getActions();
        ASSERT_GE(actions.size(), 2u);
        for (size_t action = 0; action < actions.size(); ++action) {
            EXPECT_EQ(actions[action].loop, action == 0);
        }
        EXPECT_GE(actions[0].steps.size(), 5u) << "pulsed paths name steps of the stroke";
        for (const SpriteData::Step& step : actions[0].steps) {
            const size_t boxes = circlesOf(*data, step).size();
            EXPECT_TRUE(boxes >= 1 && boxes <= 5);
        }
        const size_t coins = frameOf(*data, actions[1].steps.back()).referencePoints.size();
        ASSERT_GT(coins, 0u);
        EXPECT_EQ(prize % coins, 0u);
    }
}

TEST_F(Animations, NetsEndAndGrowWithTheirLevel) {
    const SpriteData* data = SpriteData::fromCache("Item-chaojiwuqi");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->getActions().size(), 25u);
    for (const int first : {0, 14}) {
        float radius = 0;
        for (int index = first; index < first + 7; ++index) {
            const SpriteData::Action& net = data->getActions()[index];
            EXPECT_FALSE(net.loop);
            const auto circles = circlesOf(*data, net.steps.front());
            ASSERT_EQ(circles.size(), 1u);
            EXPECT_GT(circles[0].radius, radius);
            radius = circles[0].radius;
        }
    }
}

TEST_F(Animations, TheRayReachesAcrossTheScreenWithoutAGap) {
    const SpriteData* data = SpriteData::fromCache("Item-chaojiwuqi");
    ASSERT_NE(data, nullptr);
    const SpriteData::Action& ray = data->getActions().at(21);
    EXPECT_FALSE(ray.loop);
    float reach = 0;
    for (const SpriteData::Circle& circle : circlesOf(*data, ray.steps.front())) {
        EXPECT_LE(circle.centre.y - circle.radius, reach);
        reach = circle.centre.y + circle.radius;
    }
    EXPECT_GE(reach, std::hypot(1280.0f, 800.0f));
}

}  // namespace
