/*
 * Checks who hears a touch or the back key, and in what order. A Listener appends its one-letter
 * name to the string shared by its test, so the order of the letters is the order of delivery.
 * heardAt taps a point, returns the letters and empties the string for the next tap.
 */
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

struct Listener : Layer {
    void registerWithTouchDispatcher() override {
        if (!priority) return Layer::registerWithTouchDispatcher();
        Input::shared().addTargeted(this, *priority, swallows);
    }
    bool ccTouchBegan(const Touch&) override {
        *heard += name;
        return true;
    }
    void ccTouchesBegan(const Touches&) override { *heard += name; }
    void keyBackClicked() override {
        // The name is read after the removal, so the layer must stay alive until this callback
        // returns.
        removeFromParent();
        *heard += name;
    }

    std::string* heard = nullptr;
    char name = 0;
    std::optional<int> priority;
    bool swallows = false;
};

class Inputs : public EngineTest {
protected:
    Listener* listen(char name, std::optional<int> priority, bool swallows = false) {
        auto* layer = make<Listener>();
        layer->heard = &heard_;
        layer->name = name;
        layer->priority = priority;
        layer->swallows = swallows;
        layer->setTouchEnabled(true);
        layer->setKeypadEnabled(true);
        return add(layer);
    }

    /// A button of 100 x 20 at the window's centre.
    MenuItem* button(Callback callback) {
        MenuItem* item = MenuItem::create(std::move(callback));
        item->setContentSize({100, 20});
        scene_->addChild(Menu::create({item}));
        return item;
    }

    std::string heardAt(Point point) {
        tap(point);
        return std::exchange(heard_, "");
    }

    std::string heard_;
};

TEST_F(Inputs, TouchesGoByPriorityThenToTheLatest) {
    listen('s', std::nullopt);
    listen('a', 0);
    listen('b', -5);
    listen('c', 0);
    // The lowest number goes first, so b at -5 leads; c and a share 0 and the later one wins; s
    // has no priority and comes last.
    EXPECT_EQ(heardAt({10, 100}), "bcas");
    Listener* wall = listen('w', -1, true);
    EXPECT_EQ(heardAt({10, 100}), "bw");
    wall->removeFromParent();
    EXPECT_EQ(heardAt({10, 100}), "bcas");
}

TEST_F(Inputs, MenusSwallowOnlyWhatHitsAPressableItem) {
    listen('s', std::nullopt);
    MenuItem* item = button([&](Node*) { heard_ += 'm'; });
    item->setOpacity(0);
    EXPECT_EQ(heardAt({520, 320}), "m");
    // The item covers 430 to 530 by 310 to 330, so 360 is above it until the quarter turn makes it
    // reach from 270 to 370.
    EXPECT_EQ(heardAt({480, 360}), "s");
    item->setRotation(90);
    EXPECT_EQ(heardAt({480, 360}), "m");

    item->setScale(0);
    EXPECT_EQ(heardAt({480, 320}), "s");
    item->setScale(1);
    item->setEnabled(false);
    EXPECT_EQ(heardAt({480, 320}), "s");
    item->setEnabled(true);
    scene_->setVisible(false);
    EXPECT_EQ(heardAt({480, 320}), "s");
}

TEST_F(Inputs, AButtonMayDestroyItsMenuAndScene) {
    button([&](Node* sender) {
        scene_->removeAllChildren();
        Director::shared().end();
        heard_ = std::to_string(sender->getTag());
    });
    runFrames(1);
    EXPECT_EQ(heardAt({480, 320}), "-1");
}

TEST_F(Inputs, TheBackKeyGoesToTheLastLayerAlone) {
    listen('a', 0);
    listen('b', 0);
    runFrames(1);
    // b takes the first press and removes itself, a takes the second, and the third finds no
    // layer.
    for (int i = 0; i < 3; ++i)
        Input::shared().handleKey(Key::Back);
    EXPECT_EQ(heard_, "ba");
}

}  // namespace
