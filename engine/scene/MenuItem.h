#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// What a button calls, with itself as the sender.
using Callback = std::function<void(Node* sender)>;

/// A callback to a method of `target` that takes the sender or nothing. It does not retain the target, but keeps a
/// reference-counted one alive during the call.
template <class T, class Method>
Callback callback(T* target, Method method) {
    return [target, method](Node* sender) {
        Ref<Object> alive;
        if constexpr (std::is_convertible_v<T*, Object*>) alive = static_cast<Object*>(target);
        if constexpr (std::is_invocable_v<Method, T*, Node*>) {
            (target->*method)(sender);
        } else {
            (target->*method)();
        }
    };
}

/// A button of a `Menu`, anchored at its centre. Its content size is what can be pressed.
class MenuItem : public Node {
public:
    MenuItem();
    static MenuItem* create(Callback callback = nullptr);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    /// A touch came onto it, and left it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    /// Calls the callback, if the item is enabled.
    virtual void activate();

    bool containsWorldPoint(Point world) const;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A button with a face for each state. A missing selected or disabled face leaves the normal one showing.
/// Colour and opacity pass to the faces.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);

    /// The normal face gives the item its size.
    void setNormalImage(Node* face);
    void setSelectedImage(Node* face);
    void setDisabledImage(Node* face);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedFace_; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color color) override;

private:
    void replaceFace(Ref<Node>& slot, Node* face);
    void showFace();

    Ref<Node> normal_;
    Ref<Node> selectedFace_;
    Ref<Node> disabled_;
};

/// A text button that swells while it is pressed and greys while it is disabled.
class MenuItemLabel : public MenuItem {
public:
    /// `label` is one of the engine's labels.
    static MenuItemLabel* create(Node* label, Callback callback = nullptr);

    Node* getLabel() const { return label_; }
    void setString(const std::string& text);

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void activate() override;
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color color) override;

private:
    void zoomTo(float scale);

    Ref<Node> label_;
    float restScale_ = 1;
};

/// A button that shows the next of its items at each press, before it calls back.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(const std::vector<MenuItem*>& items, Callback callback = nullptr);

    void setSelectedIndex(int index);
    int getSelectedIndex() const { return index_; }
    MenuItem* getSelectedItem() const;

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    void activate() override;
    void setOpacity(std::uint8_t opacity) override;

private:
    std::vector<Ref<MenuItem>> items_;
    int index_ = 0;
};

}  // namespace engine
