#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

/// The layer that presses the `MenuItem`s among its children. A new menu sits at the window's centre.
/// It swallows a touch only when an item is hit. Colour and opacity pass to the children.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    Menu();
    /// Null items are left out.
    static Menu* create(const std::vector<MenuItem*>& items = {});

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setTouchPriority(int priority);

    /// Lines the children up around the menu's position.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    /// The first visible, enabled item under the point, or null.
    virtual MenuItem* itemAt(Point world) const;

    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color color) override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    void select(MenuItem* item);

    Ref<MenuItem> pressed_;
    int priority_ = kTouchPriority;
    /// The touch that the menu follows; a second finger is ignored meanwhile.
    std::optional<int> touchId_;
    bool enabled_ = true;
};

}  // namespace engine
