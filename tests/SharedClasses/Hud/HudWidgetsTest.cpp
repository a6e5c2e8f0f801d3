/*
 * Checks the rolling counter, the value and cooldown bars, the tool tip and the weighted draws.
 * The widgets hang in a real scene, and wait lets their actions and timers run before the node
 * tree is inspected. The draws need no nodes and are judged by their frequencies.
 */
#include "Classes/Data/GameSetting.h"
#include "Classes/Hud/NumberScrollLabel.h"
#include "Classes/Hud/ProcessSprite.h"
#include "SharedClasses/Hud/DropItem.h"
#include "SharedClasses/Hud/ToolTip.h"
#include "SharedClasses/Hud/WeightedDraw.h"
#include "engine/Engine.h"
#include "tests/support/HostFixture.h"

using namespace engine;

namespace {

class HudWidgets : public HostFixture {
protected:
    void SetUp() override {
        setUpScreen();
        root_ = Scene::create();
        Director::shared().replaceScene(root_);
        // Gives the director time to take over the new scene before a test adds nodes to it.
        wait(0.05);
    }

    /// The digits that rest in the label's cells, from the left.
    static std::string restingDigits(const Node& label) {
        // The map sorts the cells by their x position. Digits still rolling are off the middle
        // height and are skipped, while two digits resting in one cell are joined, so a leftover
        // shows up as an extra character.
        std::map<float, std::string> cells;
        for (const Ref<Node>& digit : label.getChildren()) {
            if (digit->getPositionY() != label.getContentSize().height / 2) continue;
            cells[digit->getPositionX()] += dynamic_cast<AtlasLabel&>(*digit).getString();
        }
        std::string text;
        for (const auto& [x, digit] : cells) {
            text += digit;
        }
        return text;
    }

    Ref<Scene> root_;
};

TEST_F(HudWidgets, TheCounterRollsToEveryTargetAndLeavesNoDigitBehind) {
    NumberScrollLabel* counter = NumberScrollLabel::create();
    counter->setComponentNumber(4);
    root_->addChild(counter);

    // The targets cover rolling up, rolling down with carries (601 to 596) and a number too long
    // for four cells, of which the last four digits remain.
    const std::pair<int, const char*> targets[] = {{1, "0001"},   {601, "0601"},    {596, "0596"},
                                                   {715, "0715"}, {123456, "3456"}, {0, "0000"}};
    for (const auto& [target, digits] : targets) {
        counter->setNumber(target);
        wait(6);
        EXPECT_EQ(restingDigits(*counter), digits);
        EXPECT_EQ(counter->getChildrenCount(), 4) << target;
    }

    // Half a second into the roll the counter is about half way, and the new target must take over
    // from there.
    counter->setNumber(6000);
    wait(0.5);
    EXPECT_NEAR(counter->getShownNumber(), 3000, 200);
    counter->setNumber(100);
    wait(4);
    EXPECT_EQ(restingDigits(*counter), "0100");
}

TEST_F(HudWidgets, AValueBarIsCutToItsValueAndBlinksOnlyWhenLow) {
    ProcessSprite* bar = ProcessSprite::create();
    ASSERT_TRUE(bar->initWithDef(ProcessDef::defaultDef()));
    root_->addChild(bar);
    const Sprite& fill = *bar->getMoveSprite();
    // The bar starts at half its total, so twice the present width is the full one.
    const float fullWidth = fill.getContentSize().width * 2;

    const struct {
        int value;
        float share;
        int blinks;
    } steps[] = {{100, 1, 0}, {33, 0.33f, 1}, {101, 0.33f, 1}, {-5, 0, 1}, {34, 0.34f, 0}};
    for (const auto& [value, share, blinks] : steps) {
        bar->setBloodValue(value);
        wait(0.1);
        EXPECT_FLOAT_EQ(fill.getContentSize().width, fullWidth * share) << value;
        // The left edge stays put, so the fill is cut from the right.
        EXPECT_FLOAT_EQ(fill.getBoundingBox().minX(), -fullWidth / 2) << value;
        EXPECT_EQ(fill.getNumberOfRunningActions(), blinks) << value;
    }
    EXPECT_EQ(fill.getOpacity(), 255);

    // A total of zero leaves no share to compute, and the bar is then shown full.
    bar->getDef()->setTotalValue(0);
    bar->updatePosition();
    EXPECT_EQ(fill.getContentSize().width, fullWidth);
}

TEST_F(HudWidgets, ACooldownBarEmptiesInItsTime) {
    const int full = GameSetting::sharedGameSetting()->getNormalCoinCount();
    CooldownBar* bar = make<CooldownBar>();
    bar->initWithDef(ProcessDef::defaultDef());
    bar->getDef()->setTotalValue(full);
    bar->setCooldown(2);
    root_->addChild(bar);
    bar->reflesh();
    wait(1);
    EXPECT_NEAR(bar->getDef()->getCurrentValue(), full / 2, full / 50);
    wait(1.1);
    EXPECT_EQ(bar->getDef()->getCurrentValue(), 0);
}

TEST_F(HudWidgets, AToolTipReplacesTheLastAndClosesOnTime) {
    const auto show = [&](float seconds) {
        make<ToolTip>()->initToolTip({100, 50}, {}, "Ahoy", 18, seconds, root_, true);
    };
    const int nodes = Node::getAliveCount();
    // The second tip removes the first. Its time of 0 means that it does not close by itself, so
    // one child is left after three seconds.
    show(1);
    show(0);
    wait(3);
    EXPECT_EQ(root_->getChildrenCount(), 1);
    show(2);
    wait(2.2);
    // The count was taken before the first tip, so a node kept alive by any of the three would
    // show here.
    EXPECT_EQ(Node::getAliveCount(), nodes);
}

TEST_F(HudWidgets, DrawsFollowTheWeightsAndSurviveTablesWithoutAny) {
    const std::vector<int> weights{0, 30, -7, 10};
    const DropItem items[] = {{.weight = 100}, {.weight = 0}, {.weight = 300}};
    std::array<int, 4> wins{};
    std::array<int, 3> drops{};
    for (int i = 0; i < 4000; ++i) {
        ++wins[drawByWeight(weights, std::identity()) - weights.data()];
        ++drops[DropItemManage::weightRandom(items)];
    }
    EXPECT_EQ(wins[0] + wins[2] + drops[1], 0);
    // Weight 30 of 40 gives three quarters of 4000 draws, and 300 of 400 gives the same. The
    // margin of 120 is more than four standard deviations (about 27), so chance alone hardly fails
    // the test.
    EXPECT_NEAR(wins[1], 3000, 120);
    EXPECT_NEAR(drops[2], 3000, 120);

    const std::vector<int> hopeless{0, -1};
    EXPECT_EQ(drawByWeight(hopeless, std::identity()), nullptr);
    EXPECT_FALSE(DropItemManage::dropTriggers({}));
    EXPECT_FALSE(DropItemManage::dropTrigger({}));
}

}  // namespace
