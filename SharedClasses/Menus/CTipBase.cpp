#include "SharedClasses/Menus/CTipBase.h"

#include "SharedClasses/Menus/MenuParts.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

CTipBase* makeTip(Size limit, const std::string& text, float fontSize) {
    auto* tip = autoreleased(new CTipBase);
    return tip->initTipLimitSize(limit, text, fontSize) ? tip : nullptr;
}

int nearestTileCount(float length, float tile) {
    return static_cast<int>(length / tile + 0.5f);
}

}  // namespace

CTipBase* CTipBase::creatLimitWidth(int width, const std::string& text, float fontSize) {
    return makeTip({width, 0}, text, fontSize);
}

CTipBase* CTipBase::creatLimitHigh(int height, const std::string& text, float fontSize) {
    return makeTip({0, height}, text, fontSize);
}

bool CTipBase::initTipLimitSize(Size limit, const std::string& text, float fontSize) {
    // A label with a box always fills it, so the limit is only imposed on a text that exceeds it.
    Label* label = Label::create(text, menus::kFont, fontSize);
    const Size natural = label->getContentSize();
    if ((limit.width > 0 && natural.width > limit.width) || (limit.height > 0 && natural.height > limit.height)) {
        label = Label::create(text, menus::kFont, fontSize, limit);
    }

    // Without its tiles the tip is its text alone, which still tells the player what it has to.
    const Sprite* tile = menus::fileSprite("tips_bg_02.png");
    Node* box = label;
    if (tile) {
        box = menus::tipBox(nearestTileCount(label->getContentSize().width, tile->getContentSize().width),
                            nearestTileCount(label->getContentSize().height, tile->getContentSize().height));
        menus::place(box, label, box->getContentSize().center());
    }
    const Size size = box->getContentSize();
    setContentSize(size);
    menus::place(this, box, size.center());
    return true;
}
