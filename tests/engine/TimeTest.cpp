/*
 * Checks when timers and actions run, by stepping the director at 60 frames a second and comparing
 * call counts, positions and the number of nodes still alive. Counter supplies timer callbacks
 * that count, renew themselves or remove their own node. Where a test expects one node alive, that
 * node is the scene on show.
 */
#include <thread>

#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

struct Counter : Node {
    void count(float) { ++calls; }
    void again(float) {
        if (++calls < 3) scheduleOnce(&Counter::again, 0.5f);
    }
    void vanish(float) {
        removeFromParent();
        setTag(1);
    }
    int calls = 0;
};

using Timers = EngineTest;
using Actions = EngineTest;

TEST_F(Timers, WaitForTheSceneAndEndWithCleanUp) {
    const Ref<Counter> counter = make<Counter>();
    Node* parent = Node::create();
    const Ref<Node> keep = parent;
    parent->addChild(counter);
    counter->schedule(&Counter::count, 1);
    runFrames(120);
    EXPECT_EQ(counter->calls, 0);

    add(parent);
    runFrames(30);
    // Scheduled again 30 frames in: 30 + 90 frames make 2 s and so 2 calls, whereas a restart here
    // would leave 1.5 s and 1 call.
    counter->schedule(&Counter::count, 1);
    runFrames(90);
    EXPECT_EQ(counter->calls, 2) << "scheduling again neither doubles nor restarts it";

    parent->removeFromParent();
    add(parent);
    runFrames(120);
    EXPECT_EQ(counter->calls, 2);
}

TEST_F(Timers, CountTheirCallsAndMayRenewThemselves) {
    const Ref<Counter> outside = make<Counter>();
    // This counter never enters a scene, so it has to be resumed by hand before its timer can run.
    outside->resume();
    outside->schedule(&Counter::count, 0, 4, 0.5f);
    Counter* renewing = add(make<Counter>());
    renewing->scheduleOnce(&Counter::again, 0.5f);
    runFrames(29);
    EXPECT_EQ(outside->calls, 0);
    runFrames(200);
    EXPECT_EQ(outside->calls, 4);
    EXPECT_EQ(renewing->calls, 3);
}

TEST_F(Timers, KeepATargetThatRemovesItselfAliveForTheCall) {
    add(make<Counter>())->schedule(&Counter::vanish);
    runFrames(3);
    EXPECT_EQ(Node::getAliveCount(), 1);
}

TEST_F(Timers, RunWorkPostedFromAnotherThread) {
    std::thread::id ranOn;
    std::thread([&] { Scheduler::shared().post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    runFrames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(Actions, MovesEndExactlyAndTheLaterWins) {
    // From a start this far off, a result computed as start plus difference could miss the target
    // by a rounding error. The move of 1 ms ends within the first frame.
    Node* node = add(Node::create(), {1234.567f, 0.1f});
    node->runAction(act::moveTo(0.001f, {0.3f, 77.7f}));
    runFrames(1);
    EXPECT_EQ(node->getPosition(), Point(0.3f, 77.7f));

    node->runAction(act::moveTo(1, {100, 0}));
    node->runAction(act::easeExponentialOut(act::jumpTo(1, {0, 100}, 30, 2)));
    runFrames(60);
    EXPECT_EQ(node->getPosition(), Point(0, 100));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, CombineAndReverse) {
    Node* node = add(Node::create());
    int calls = 0;
    const Action grow = act::spawn(act::scaleBy(0.5f, 3), act::moveBy(0.25f, {10, 0}));
    const Action count = act::call(nullptr, [&] { ++calls; });
    // A round lasts 1 s: grow takes the longer of its two parts, 0.5 s, and so does its reverse.
    // After 30 frames the scale is 3 and x is 10; after 120 both rounds are done and undone.
    node->runAction(act::repeat(act::sequence(grow, count, grow.reversed()), 2));
    runFrames(30);
    EXPECT_FLOAT_EQ(node->getScale(), 3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    runFrames(90);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    EXPECT_EQ(calls, 2);

    node->runAction(act::repeatForever(count), 7);
    runFrames(5);
    // Two calls from before plus five frames make 7; the stop keeps the last five frames from
    // adding more.
    node->stopActionByTag(7);
    runFrames(5);
    EXPECT_EQ(calls, 7) << "something instant repeats once a frame";
}

TEST_F(Actions, MayRemoveTheirNodeAndReplaceTheScene) {
    Node* node = add(Node::create());
    node->runAction(act::sequence(act::removeSelf(), act::call(node, [node] { node->setTag(1); })));
    node->runAction(act::repeatForever(act::call(node, [] {})));
    Scene* old = scene_;
    old->runAction(act::call(old, [] { Director::shared().replaceScene(Scene::create()); }));
    runFrames(2);
    EXPECT_EQ(Node::getAliveCount(), 1);
}

TEST_F(Actions, DoNotKeepASceneThatWasPassedOver) {
    Scene* first = Scene::create();
    first->runAction(act::call(first, [] {}));
    Director::shared().replaceScene(first);
    Director::shared().replaceScene(Scene::create());
    runFrames(1);
    EXPECT_EQ(Node::getAliveCount(), 1);
}

TEST_F(Timers, DoNotStartUnderAParentThatLeftWhileEntering) {
    struct Quitter : Node {
        void onEnter() override {
            Node::onEnter();
            getParent()->removeFromParent(false);
        }
    };
    const Ref<Node> parent = Node::create();
    Counter* counter = make<Counter>();
    // The Quitter enters first and takes the parent out before the counter's turn, so the
    // counter's timer must stay still.
    parent->addChild(make<Quitter>());
    parent->addChild(counter);
    counter->schedule(&Counter::count);
    add(parent.get());
    runFrames(3);
    EXPECT_EQ(counter->calls, 0);
}

}  // namespace
