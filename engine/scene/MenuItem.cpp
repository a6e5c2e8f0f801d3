/*
 * Gives buttons their press, enable and callback behaviour, and three looks built on it: swapped
 * faces, a zooming label and a cycling list of items. State lives in the base class, so an
 * override updates its children or starts its zoom only after the base method has stored the new
 * value. `activate` runs the other way round: the subclass settles its own look first and calls
 * the base last, because the callback may destroy the item. A toggle must get `unselected` before
 * `activate`, as its press handlers reach only the item shown at that moment.
 */
#include "engine/scene/MenuItem.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

// Tells the zoom apart from other actions on the same node, so stopping it leaves those running.
// Nothing else may run on a label item under this tag.
constexpr int kZoomAction = 0x200F;
constexpr float kZoomSeconds = 0.1f;
constexpr float kPressedZoom = 1.2f;
constexpr Color kDisabledGrey{126, 126, 126};

template <class Item>
Item* makeItem(Callback callback) {
    Item* item = make<Item>();
    item->setCallback(std::move(callback));
    return item;
}

}  // namespace

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

MenuItem* MenuItem::create(Callback callback) {
    return makeItem<MenuItem>(std::move(callback));
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may destroy the item or give it another callback.
    const Ref<MenuItem> alive = this;
    const Callback callback = callback_;
    callback(this);
}

bool MenuItem::containsWorldPoint(Point world) const {
    const Transform transform = getWorldTransform();
    const Size size = getContentSize();
    // The point is brought into the item's own space, so the rotation and scale of the item and
    // its ancestors count. A scale of 0 has no inverse and must be ruled out first.
    return transform.isInvertible() && size.width > 0 && Rect({}, size).contains(transform.inverse().apply(world));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = makeItem<MenuItemSprite>(std::move(callback));
    item->setNormalImage(normal);
    // One node given for two states is simply the normal face.
    item->setSelectedImage(selected == normal ? nullptr : selected);
    // Held in both slots, the normal node would leave the tree when the disabled face is replaced.
    // With null, `showFace` falls back to it instead.
    item->setDisabledImage(disabled == normal ? nullptr : disabled);
    return item;
}

void MenuItemSprite::replaceFace(Ref<Node>& slot, Node* face) {
    if (slot == face) return;
    // An empty slot is fine here, since null is never among the children. The old face is cleaned
    // up too, which ends its actions.
    removeChild(slot);
    slot = face;
    if (face) face->setAnchorPoint({0, 0});
    addChild(face);
    showFace();
}

void MenuItemSprite::setNormalImage(Node* face) {
    replaceFace(normal_, face);
    if (face) setContentSize(face->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* face) {
    replaceFace(selectedFace_, face);
}

void MenuItemSprite::setDisabledImage(Node* face) {
    replaceFace(disabled_, face);
}

void MenuItemSprite::showFace() {
    // Disabled wins over selected: an item disabled while pressed, with no disabled face, shows
    // the normal face and not the selected one.
    Node* shown = !isEnabled() ? disabled_ : isSelected() ? selectedFace_ : nullptr;
    if (!shown) shown = normal_;
    for (Node* face : {normal_, selectedFace_, disabled_}) {
        if (face) face->setVisible(face == shown);
    }
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showFace();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showFace();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showFace();
}

void MenuItemSprite::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* face : {normal_, selectedFace_, disabled_}) {
        if (face) face->setOpacity(opacity);
    }
}

void MenuItemSprite::setColor(Color color) {
    MenuItem::setColor(color);
    for (Node* face : {normal_, selectedFace_, disabled_}) {
        if (face) face->setColor(color);
    }
}

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    // The other methods use `label_` unchecked, so an item without a label is never made.
    if (!label) return nullptr;
    auto* item = makeItem<MenuItemLabel>(std::move(callback));
    // Must come before `setColor`, whose override already reaches through `label_`.
    item->label_ = label;
    item->setColor(label->getColor());
    item->setContentSize(label->getContentSize());
    label->setAnchorPoint({0, 0});
    item->addChild(label);
    return item;
}

void MenuItemLabel::setString(const std::string& text) {
    if (auto* holder = dynamic_cast<TextHolder*>(label_.get())) holder->setString(text);
    // New text may change the label's size, and the pressable area has to follow.
    setContentSize(label_->getContentSize());
}

void MenuItemLabel::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // The item keeps its real colour while only the label turns grey. A red item that is disabled
    // still reports red, so enabling it again paints the label red.
    setColor(getColor());
}

void MenuItemLabel::zoomTo(float scale) {
    stopActionByTag(kZoomAction);
    runAction(act::scaleTo(kZoomSeconds, scale), kZoomAction);
}

void MenuItemLabel::selected() {
    // During a press or a zoom the current scale is not the resting one. With a rest of 1, a new
    // press at 1.1 on the way back would otherwise record 1.1 and swell to 1.32, growing with each
    // quick press.
    if (!isSelected() && !hasAction(kZoomAction)) restScale_ = getScale();
    MenuItem::selected();
    zoomTo(restScale_ * kPressedZoom);
}

void MenuItemLabel::unselected() {
    MenuItem::unselected();
    zoomTo(restScale_);
}

void MenuItemLabel::activate() {
    // Cuts a running zoom short, so the callback finds the item at its resting scale.
    if (hasAction(kZoomAction)) {
        stopActionByTag(kZoomAction);
        setScale(restScale_);
    }
    MenuItem::activate();
}

void MenuItemLabel::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    label_->setOpacity(opacity);
}

void MenuItemLabel::setColor(Color color) {
    MenuItem::setColor(color);
    label_->setColor(isEnabled() ? color : kDisabledGrey);
}

MenuItemToggle* MenuItemToggle::create(const std::vector<MenuItem*>& items, Callback callback) {
    auto* toggle = makeItem<MenuItemToggle>(std::move(callback));
    for (MenuItem* item : items) {
        // Nulls take no index: from {a, null, b}, b gets index 1.
        if (item) toggle->items_.emplace_back(item);
    }
    toggle->setSelectedIndex(0);
    return toggle;
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return items_.empty() ? nullptr : items_[index_].get();
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (index < 0 || index >= std::ssize(items_)) return;
    // Without clean-up, because the item stays in `items_` and may be shown again with its actions
    // intact. On the first call the item is not a child yet and the removal does nothing.
    removeChild(getSelectedItem(), false);
    index_ = index;
    MenuItem* item = getSelectedItem();
    setContentSize(item->getContentSize());
    item->setPosition(getContentSize().center());
    addChild(item);
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden items are included, so the next one shown already has the right state.
    for (MenuItem* item : items_)
        item->setEnabled(enabled);
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::activate() {
    // Steps before the callback, which therefore sees the new index. Of three items, index 2 gives
    // (2 + 1) % 3 = 0. The shown item's own callback is not called.
    if (isEnabled() && !items_.empty()) setSelectedIndex((index_ + 1) % static_cast<int>(items_.size()));
    MenuItem::activate();
}

void MenuItemToggle::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (MenuItem* item : items_)
        item->setOpacity(opacity);
}

}  // namespace engine
