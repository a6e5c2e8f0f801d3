/*
 * Provides a menu and a layer that limit touches to a rectangle, and a picture that carries a
 * count and an icon. The two touch filters decide when a touch begins, so one that starts inside
 * may end outside.
 */
#include "SharedClasses/Shop/ShopWidgets.h"

#include "SharedClasses/Menus/MenuParts.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr Rect kMaskWindow{410, 224, 230, 241};
constexpr Rect kMaskTouchArea{423, 233, 215, 241};

}  // namespace

ClipMenu* ClipMenu::create(const std::vector<MenuItem*>& items) {
    auto* menu = make<ClipMenu>();
    if (!menu) return nullptr;
    for (MenuItem* item : items) {
        menu->addChild(item);
    }
    menu->setClipRect({{0, 0}, menu->getContentSize()});
    return menu;
}

bool ClipMenu::ccTouchBegan(const Touch& touch) {
    return clipRect_.contains(touch.location) && Menu::ccTouchBegan(touch);
}

bool MaskLayer::init() {
    setTouchEnabled(true);
    return true;
}

void MaskLayer::visit(const Transform& parent) {
    // Clipping lasts until this object goes out of scope, so it covers the children's drawing but
    // not what is drawn after this layer.
    const ScissorScope window(kMaskWindow);
    Layer::visit(parent);
}

void MaskLayer::registerWithTouchDispatcher() {
    Input::shared().addTargeted(this, 0, false);
}

bool MaskLayer::ccTouchBegan(const Touch& touch) {
    return kMaskTouchArea.contains(touch.location);
}

ItemSprite* ItemSprite::create(const std::string& pictureFile, int count, const std::string& iconFile,
                               const std::string& digitsFile) {
    auto* item = autoreleased(new ItemSprite);
    // Callers get a usable sprite even without a picture, but with no number or icon.
    if (!item->initWithFile(pictureFile)) return item;

    const float left = item->getBoundingBox().size.width / 3 + 10;
    menus::place(item, AtlasLabel::create(std::to_string(count), digitsFile, getTextWidth(), getTextHeight(), '.'),
                 {left, 5}, 1);
    if (Sprite* icon = Sprite::create(iconFile)) {
        // Reserves room for three digits, or four beyond 999 either way: the icon for 50 sits
        // where it would for 500.
        const int digitCount = count > 999 || count < -999 ? 4 : 3;
        menus::place(item, icon, {left + float(digitCount * getTextWidth()) + icon->getContentSize().width / 2, 15}, 2);
    }
    return item;
}
