/*
 * Checks copying and decoding of game objects, actor definitions read from a plist, the release of
 * unused definitions, and selection by touch. Each test builds its own objects. The definition
 * pool, the view and the input are shared by the whole process, so what a test leaves in them is
 * still there for the next one.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "libs/Orchelle/CCCoder.h"
#include "libs/Orchelle/GXActorDef.h"
#include "libs/Orchelle/GXActorSprite.h"
#include "libs/Orchelle/GXGameObject.h"
#include "libs/Orchelle/GXObjectDefPool.h"

using namespace engine;

namespace {

TEST(GameObject, ACopySharesPropertiesAndAdoptsBoundChildren) {
    const auto source = makeRef<GXGameObject>(), plain = makeRef<GXGameObject>(), bound = makeRef<GXGameObject>();
    source->initWithDef("Reef");
    source->setCustomProperty(std::make_shared<Value>("x"));
    source->setPosition({3, 4});
    plain->setGroup("Weeds");
    bound->setBindClass("Crab");
    source->setChildren({plain, bound});

    GXGameObject* copy = GXGameObject::objectFormObject(source);
    EXPECT_EQ(copy->getDef(), "Reef");
    EXPECT_EQ(copy->getPosition(), Point(3, 4));
    // The copy holds the same property value as its source, not a duplicate.
    EXPECT_EQ(copy->getCustomProperty(), source->getCustomProperty());
    ASSERT_EQ(copy->getChildren().size(), 2u);
    // A child without a bind class is copied in turn. One with a bind class is moved over as it
    // is, and its parent becomes the copy.
    EXPECT_NE(copy->getChildren()[0].get(), plain.get());
    EXPECT_EQ(copy->getChildren()[0]->getGroup(), "Weeds");
    EXPECT_EQ(copy->getChildren()[1].get(), bound.get());
    EXPECT_EQ(bound->getParent(), copy);

    // Parents and children hold each other.
    copy->setChildren({});
}

TEST(GameObject, DecodingAssertsForEachKeyAndYieldsAnEmptyObject) {
    const auto object = makeRef<GXGameObject>();
    object->initWithDef("Reef");
    CCCoder coder;
    // The assertion count runs on through the whole process, so only the difference belongs to
    // this test.
    const int before = getAssertionCount();
    EXPECT_TRUE(object->initWithCoder(&coder));
    // The coder holds nothing, so each of the eleven keys asserts once. Decoding still succeeds
    // and overwrites "Reef" with an empty name.
    EXPECT_EQ(getAssertionCount() - before, 11);
    EXPECT_EQ(object->getDef(), "");
}

TEST(ActorDef, ReadsItsAnimationsByName) {
    const Value dict = parsePlist(R"(<plist><dict><key>name</key><string>Crab</string><key>width</key><real>12.5</real>
        <key>animations</key><dict><key>walk</key><dict><key>rate</key><real>12</real>
        <key>isRepeat</key><string>2</string></dict><key>rest</key><dict/></dict></dict></plist>)");
    const Ref<GXActorDef> def = make<GXActorDef>();
    def->initWithDict(dict);
    // The dictionary gives a width but no height, and the missing number counts as 0.
    EXPECT_EQ(def->getBoundingBox(), Rect(0, 0, 12.5f, 0));
    const GXAnimationDef& walk = *def->getAnimations().at("walk");
    // The repeat flag arrives as the text "2" and still reads as true.
    EXPECT_EQ(std::tuple(walk.getName(), walk.getRate(), walk.getIsRepeat()), std::tuple("walk", 12, true));
    EXPECT_EQ(def->getAnimations().at("rest")->getRate(), 0);
}

TEST(ObjectDefPool, ReleasesOnlyWhatNobodyElseHolds) {
    GXObjectDefPool* pool = GXObjectDefPool::sharedPool();
    const auto held = makeRef<GXActorDef>();
    pool->addObject("held", held);
    pool->addObject("unused", makeRef<GXActorDef>());
    // The variable above keeps its own reference to the first definition. The second is referenced
    // by the pool alone, so it goes.
    pool->releaseUnUsedObjects();
    EXPECT_EQ(pool->getObject("held"), held.get());
    EXPECT_EQ(pool->getObject("unused"), nullptr);
}

TEST(ActorSprite, IsSelectedWhileATouchThatBeganOnItLasts) {
    View::shared().setFrameSize({100, 100});
    const auto sprite = makeRef<GXActorSprite>();
    sprite->setContentSize({20, 20});
    sprite->setPosition({50, 50});
    sprite->setIsTouchEnabled(true);
    sprite->onEnter();
    // The sprite is 20 wide and centred on 50, so it covers 40 to 60: a touch at 55 hits and one
    // at 65 misses. The height of 50 is the middle of the view whichever way y runs.
    for (const auto& [x, hit] : {std::pair(55, true), std::pair(65, false)}) {
        Input::shared().handleTouch(TouchPhase::Began, 0, {x, 50});
        EXPECT_EQ(sprite->getIsSelected(), hit);
        Input::shared().handleTouch(TouchPhase::Ended, 0, {x, 50});
        EXPECT_FALSE(sprite->getIsSelected());
    }
    // Leaving the scene ends what onEnter began, before the sprite is destroyed.
    sprite->onExit();
}

}  // namespace
