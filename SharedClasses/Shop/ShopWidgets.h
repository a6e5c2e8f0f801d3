#pragma once

#include <string>
#include <vector>

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

/// A menu that takes touches only inside a rectangle of the screen, at first as large as the menu itself.
class ClipMenu : public engine::Menu {
public:
    static ClipMenu* create(const std::vector<engine::MenuItem*>& items);

    void setClipRect(const engine::Rect& rect) { clipRect_ = rect; }
    bool ccTouchBegan(const engine::Touch& touch) override;

private:
    engine::Rect clipRect_;
};

/// A layer that shows its children, and claims touches, only in the window of the coin purchase screen.
class MaskLayer : public engine::Layer {
public:
    bool init() override;
    void visit(const engine::Transform& parent) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const engine::Touch& touch) override;
};

/// A picture with a number and an icon along its foot. The files are already mapped to the resource set.
class ItemSprite : public engine::Sprite {
public:
    /// An empty sprite when the picture cannot be loaded.
    static ItemSprite* create(const std::string& pictureFile, int count, const std::string& iconFile,
                              const std::string& digitsFile);
};
