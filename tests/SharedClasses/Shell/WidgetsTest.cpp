#include "SharedClasses/Shell/CCMergerPictures.h"
#include "SharedClasses/Shell/CSpriteAnimationLayer.h"
#include "SharedClasses/Shell/CSpriteLayer.h"
#include "engine/Engine.h"
#include "extern/CCLabelTTFExt.h"
#include "tests/support/HostFixture.h"

using namespace engine;

namespace {

/// A picture of 32 x 32.
constexpr char kTile[] = "missing-texture.png";

using Widgets = HostFixture;

TEST_F(Widgets, AFittingLabelShrinksAndNeverGrowsBack) {
    const auto label = [](const char* text, bool fits) {
        return CCLabelTTFExt::create(text, "Arial", 30, {100, 40}, Align::Left, VerticalAlign::Top, fits);
    };
    constexpr char kLong[] = "Catch nine sharks";
    EXPECT_EQ(label("Go", true)->getFontSize(), 30);
    EXPECT_EQ(label(kLong, false)->getFontSize(), 30);

    const float fitted = std::floor(100 * 30 / Label::create(kLong, "Arial", 30)->getContentSize().width);
    CCLabelTTFExt* shrunk = label(kLong, true);
    EXPECT_EQ(shrunk->getFontSize(), fitted);
    EXPECT_EQ(shrunk->getContentSize(), Size(100, 40));
    shrunk->setString("Go");
    EXPECT_EQ(shrunk->getFontSize(), fitted);
}

TEST_F(Widgets, ABoxIsTiledWithoutGapsAndFadesAsOne) {
    CCSpriteMerger* box = CCMergerPictures::spriteWithSprites_rectangle(kTile, kTile, kTile, 2, 1, false);
    EXPECT_EQ(box->getContentSize(), Size(4 * 32, 3 * 32));
    box->setAnchorPoint({0, 0});
    box->setOpacity(99);

    std::set<std::pair<int, int>> cells;
    const std::function<void(Node*)> visit = [&](Node* node) {
        if (static_cast<Sprite*>(node)->getTexture()) {
            const Point centre = node->getParent()->convertToWorldSpace(node->getPosition());
            cells.emplace(std::lround(centre.x), std::lround(centre.y));
            EXPECT_EQ(std::pair(node->getOpacity(), node->getColor()), std::pair(std::uint8_t{99}, kWhite));
        }
        for (const auto& child : node->getChildren()) {
            visit(child);
        }
    };
    visit(box);
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(*cells.begin(), std::pair(16, 16));
    EXPECT_EQ(*cells.rbegin(), std::pair(112, 80));
}

TEST_F(Widgets, AButtonBoxNeedsBothPictures) {
    Sprite* box = CSpriteLayer::getButtonBoxOffsetX(kTile, kTile, kButtonLoadFileFile, 5);
    EXPECT_EQ(box->getChildren().at(0)->getPosition(), Point(21, 16));
    const files::Probing probing;
    EXPECT_EQ(CSpriteLayer::getButtonBox(kTile, kTile, kButtonLoadFileFrame), nullptr);
    EXPECT_EQ(CSpriteLayer::getButtonBox(kTile, kTile, ButtonLoad{4}), nullptr);
}

TEST_F(Widgets, AnAnimationLayerPlaysItsLoopsAndLeaves) {
    for (const auto& [loops, expected] : {std::pair(2, "012012"), std::pair(0, "012")}) {
        CSpriteAnimationLayer::Frames frames;
        for (int x = 0; x < 3; ++x) {
            frames.push_back(Sprite::create(kTile));
            frames.back()->setPositionX(x);
        }
        Node* parent = Node::create();
        CSpriteAnimationLayer* layer = CSpriteAnimationLayer::create(frames, 0.1f);
        layer->setEndNum(loops);
        parent->addChild(layer);

        std::string shown;
        while (layer->getParent() && shown.size() < 20) {
            shown += std::to_string(static_cast<int>(layer->getChildren().at(0)->getPositionX()));
            layer->update(0.06f);
            layer->update(0.06f);
        }
        EXPECT_EQ(shown, expected);
    }
}

}  // namespace
