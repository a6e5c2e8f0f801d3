/*
 * Lets one finger at a time press the menu's items, and lines the items up in a row or column. A
 * touch is claimed only if it begins on an item; from then on `select` moves the pressed state to
 * whatever item is under the finger, and lifting it activates the item last selected. Cancelling,
 * leaving the scene and registering anew all reset the same two fields, the pressed item and the
 * followed touch.
 */
#include "engine/scene/Menu.h"

#include "engine/render/View.h"

namespace engine {
namespace {

/// Lines the children up along `direction`, a unit vector, around the origin.
void align(const Node& menu, Point direction, float padding) {
    // The scaled size measured along the direction; the absolute value is needed because downward
    // is (0, -1).
    const auto extent = [direction](const Node* child) {
        const Size size = child->getContentSize();
        return std::abs(direction.dot({size.width * child->getScaleX(), size.height * child->getScaleY()}));
    };
    // Starting at minus one padding leaves one gap fewer than there are children. Heights 20 and
    // 30 with padding 5 total 55, so in a column the centres lie at y = 17.5 and y = -12.5.
    float total = -padding;
    for (const Node* child : menu.getChildren())
        total += extent(child) + padding;
    float place = -total / 2;
    for (Node* child : menu.getChildren()) {
        child->setPosition(direction * (place + extent(child) / 2));
        place += extent(child) + padding;
    }
}

}  // namespace

Menu::Menu() {
    Node::setPosition(winSize().center());
    setTouchEnabled(true);
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = make<Menu>();
    int zOrder = 0;
    for (MenuItem* item : items)
        menu->addChild(item, zOrder++);
    return menu;
}

void Menu::setTouchPriority(int priority) {
    priority_ = priority;
    // Registering anew makes the priority count at once, and lets go of a held item. Otherwise the
    // stored value is used on entering.
    if (isRunning() && isTouchEnabled()) registerWithTouchDispatcher();
}

void Menu::alignItemsVertically(float padding) {
    align(*this, {0, -1}, padding);
}

void Menu::alignItemsHorizontally(float padding) {
    align(*this, {1, 0}, padding);
}

MenuItem* Menu::itemAt(Point world) const {
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::setOpacity(std::uint8_t opacity) {
    Layer::setOpacity(opacity);
    for (Node* child : getChildren())
        child->setOpacity(opacity);
}

void Menu::setColor(Color color) {
    Layer::setColor(color);
    for (Node* child : getChildren())
        child->setColor(color);
}

void Menu::onExit() {
    // A touch id left set would make `ccTouchBegan` refuse each touch after the menu enters again.
    ccTouchCancelled({});
    Layer::onExit();
}

void Menu::registerWithTouchDispatcher() {
    // A touch that an earlier registration claimed never ends here.
    ccTouchCancelled({});
    Input::shared().addTargeted(this, priority_, true);
}

void Menu::select(MenuItem* item) {
    // Moving within one item ends here, so `selected` is not called repeatedly.
    if (pressed_ == item) return;
    if (pressed_) pressed_->unselected();
    pressed_ = item;
    if (item) item->selected();
}

bool Menu::ccTouchBegan(const Touch& touch) {
    if (touchId_ || !enabled_ || !isShown()) return false;
    select(itemAt(touch.location));
    if (pressed_) touchId_ = touch.id;
    return touchId_.has_value();
}

void Menu::ccTouchMoved(const Touch& touch) {
    // Sliding off releases the item but keeps the touch, so sliding onto another item presses that
    // one.
    select(itemAt(touch.location));
}

void Menu::ccTouchEnded(const Touch& touch) {
    // The reference outlives the reset below. The menu's state is cleared before `activate`, so
    // whatever the item does there finds no touch in progress.
    const Ref<MenuItem> item = pressed_;
    ccTouchCancelled(touch);
    // The item may have been put away while it was held.
    if (item && enabled_ && item->getParent() == this && item->isShown()) item->activate();
}

void Menu::ccTouchCancelled(const Touch&) {
    select(nullptr);
    touchId_.reset();
}

}  // namespace engine
