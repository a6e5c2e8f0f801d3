/*
 * Plays the file that SpriteFile writes through GXSprite and checks its steps, shown parts,
 * collisions and colour effects. The fixture writes the file and makes a batch, make() builds
 * sprites from both, and advance() moves time on. The steps last 100 ms. Action 0 loops over
 * frames 0 and 1, action 1 plays frames 0, 1 and 2 once, and action 2 holds frame 2, which has two
 * boxes.
 */
#include "libs/Orchelle/GXSprite.h"

#include "engine/Engine.h"
#include "tests/libs/Orchelle/SpriteFile.h"
#include "tests/support/HostFixture.h"

using namespace engine;

namespace {

class AnimatedSprite : public HostFixture {
protected:
    void SetUp() override {
        setUpScreen();
        name = filesFolder() / "test";
        files::write(name + ".sprite", SpriteFile().bytes());
        batch = SpriteBatch::create("missing-texture.png");
    }

    Ref<GXSprite> make(int action = 0) {
        GXSprite* sprite = GXSprite::create(name);
        sprite->setAction(action);
        sprite->setSpriteBN(batch);
        return sprite;
    }

    /// One update, after the wall clock has moved on.
    void advance(GXSprite* sprite, double seconds) {
        sandbox().moveClock(seconds);
        sprite->update(static_cast<float>(seconds));
    }

    static std::vector<Node*> shownParts(const GXSprite* sprite) {
        std::vector<Node*> parts;
        for (const auto& part : sprite->getSprite()->getChildren()) {
            if (part->isVisible()) parts.push_back(part);
        }
        return parts;
    }

    std::string name;
    Ref<SpriteBatch> batch;
};

// After 0.09 s the first step of 0.1 s still shows. A gap of 5 s moves on by one step, not to the
// end, so no frame is skipped. The stop callback comes once, on reaching step 2, and not again on
// later updates.
TEST_F(AnimatedSprite, StepsOnceAnUpdateAndStopsOnItsLastStep) {
    const auto sprite = make(1);
    int stops = 0;
    sprite->setActionDidStopSelector([&] { ++stops; });
    advance(sprite, 0);
    advance(sprite, 0.09);
    EXPECT_EQ(sprite->getSequenceIndex(), 0);
    advance(sprite, 5);
    EXPECT_EQ(std::pair(sprite->getSequenceIndex(), stops), std::pair(1, 0));
    // A clock that was set back must not freeze the animation.
    advance(sprite, -3600);
    EXPECT_EQ(std::pair(sprite->getSequenceIndex(), stops), std::pair(2, 1));
    advance(sprite, 1);
    EXPECT_EQ(std::pair(sprite->getSequenceIndex(), stops), std::pair(2, 1));
}

TEST_F(AnimatedSprite, ShowsEachFrameWithTheSameFewSprites) {
    const auto sprite = make();
    EXPECT_EQ(sprite->getSize(), Size(90, 90));
    ASSERT_EQ(shownParts(sprite).size(), 2u);
    EXPECT_EQ(shownParts(sprite)[1]->getPosition(), Point(4.5f, -6));
    EXPECT_EQ(shownParts(sprite)[1]->getOpacity(), 200);

    // Frame 0 has two parts and frame 1 has one. The spare sprite is hidden rather than removed,
    // so changing frames back and forth leaves the number of nodes as it was.
    const int nodes = Node::getAliveCount();
    advance(sprite, 0);
    advance(sprite, 0.1);
    ASSERT_EQ(shownParts(sprite).size(), 1u);
    EXPECT_EQ(shownParts(sprite)[0]->getContentSize(), Size(11, 60));
    sprite->resetFrame();
    EXPECT_EQ(shownParts(sprite).at(1)->getPosition(), Point(4, -6));
    EXPECT_EQ(Node::getAliveCount(), nodes);

    // Setting the batch that is already set must not add the sprite to it twice.
    sprite->setSpriteBN(batch);
    EXPECT_EQ(batch->getChildrenCount(), 1);
}

TEST_F(AnimatedSprite, BoxesCollideAsTurnedCirclesAndTheOthersIndexIsReported) {
    // The tuning shrinks the boxes of 10 to 8, so two of them touch at 11.3.
    const auto net = make(0), fish = make(2);
    const struct {
        float rotation;
        Point netAt;
        int box;
    } cases[] = {{0, {21.2f, 0}, 1}, {0, {21.4f, 0}, -1}, {0, {-40, 11}, 0}, {90, {0, -21}, 1}, {90, {21.2f, 0}, -1}};
    // A box of 8 counts as a circle through its corners, with a radius of 5.66. The fish's boxes
    // are centred at x = -40 and x = 10, so a net at 21.2 is 11.2 from box 1 and hits, while 21.4
    // misses. Turned by 90 degrees, box 1 lies at (0, -10), which a net at (0, -21) touches.
    for (const auto& [rotation, netAt, box] : cases) {
        fish->setRotation(rotation);
        net->setPosition(netAt);
        EXPECT_EQ(net->collideIndexWith(fish), box) << toString(netAt);
    }
    // The net now lies right on box 1 of the turned fish, so only the hidden sprite can prevent a
    // hit.
    net->setPosition({0, -10});
    fish->getSprite()->setVisible(false);
    EXPECT_FALSE(net->collidesWith(fish));
}

TEST_F(AnimatedSprite, IndicesOutOfRangeAndMissingFilesAreHarmless) {
    const auto sprite = make();
    // Both indices are one past the last: action 0 has two steps and the file has three actions.
    // The calls change nothing.
    sprite->setFrame(2);
    sprite->setAction(3);
    EXPECT_EQ(std::pair(sprite->getAction(), sprite->getSequenceIndex()), std::pair(0, 0));
    EXPECT_EQ(sprite->referencePoint(1), Point());
    EXPECT_EQ(sprite->getSdRectData(1, 0), Rect());
    EXPECT_FALSE(sprite->collidesWithRect({-99, -99, 200, 200}, 1));

    const files::Probing probing;
    EXPECT_EQ(GXSprite::create(name + "2"), nullptr);
    files::write(name + "2.sprite", SpriteFile().bytes());
    // The failed attempt must not be remembered, or the file would stay missing after it was
    // written.
    EXPECT_NE(GXSprite::create(name + "2"), nullptr);
}

TEST_F(AnimatedSprite, TintPulsesAndBlinksAlternate) {
    const auto sprite = make();
    // White has green 255 and red has 0, so the green channel alone tells how far the colour has
    // moved; 127 is half way.
    const auto greenAfter = [&](double seconds) {
        advance(sprite, seconds);
        return shownParts(sprite)[0]->getColor().g;
    };
    constexpr Color kRed{255, 0, 0};
    advance(sprite, 0);
    // Two pulses in two seconds take one second each, down to red in the first half and back to
    // white in the second.
    sprite->runTintToAction(kRed, 2, 2);
    for (int green : {127, 0, 127, 255, 127, 0}) {
        EXPECT_EQ(greenAfter(0.25), green);
    }
    sprite->resetState();
    // Two blinks in one second switch colour every quarter second, and the sprite stays white once
    // they are over.
    sprite->runBlinkAction(kRed, 1, 2);
    for (int green : {255, 0, 255, 0, 255, 255}) {
        EXPECT_EQ(greenAfter(0.25), green);
    }
    // Here it stays white for half a second, is red for the next half, and is done after one
    // round.
    sprite->runBlinkWithInterval(kRed, 0.5f, 0.5f, 1);
    for (int green : {255, 0, 0, 255, 255, 255}) {
        EXPECT_EQ(greenAfter(0.25), green);
    }
}

}  // namespace
