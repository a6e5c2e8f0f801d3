#include "SharedClasses/Menus/BaseBoardLayer.h"

#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/MotionSprite.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;

namespace {

constexpr Color4 kShade{30, 30, 30, 200};
constexpr auto kLeftRope = menus::perSet<Point>({30, 270}, {50, 540}, {65, 575});
constexpr auto kRightRope = menus::perSet<Point>({370, 270}, {730, 540}, {790, 575});

}  // namespace

BaseBoardLayer::BaseBoardLayer() {
    initView();
}

void BaseBoardLayer::initView() {
    const Rect visible = visibleRect();
    addChild(LayerColor::create(kShade, {visible.maxX(), visible.maxY()}), 0);
    menus::loadSheet(menus::kButtonSheet);

    board_ = menus::fileSprite("howtoplay0_bg.png");
    if (!board_) board_ = Sprite::create();
    const Size size = board_->getContentSize();
    board_->setScale(menus::scaleToFit(size, visible.size));

    container_ =
        menus::place(this, LayerColor::create(), {visible.size.width / 2, visible.size.height + size.height}, 1);
    container_->addChild(board_, 1);
    for (Point rope : {kLeftRope.get(), kRightRope.get()}) {
        menus::placeAnchored(board_, menus::frameSprite("ui_shengsuo.png"), kAnchorBottom, rope);
    }
    closeItem_ = menus::addBackButton(this, 2, [this](Node* item) { hide(item); });
}

void BaseBoardLayer::onEnter() {
    LayerColor::onEnter();
    show();
}

void BaseBoardLayer::registerWithTouchDispatcher() {
    Input::shared().addTargeted(this, Menu::kTouchPriority, true);
}

void BaseBoardLayer::show() {
    setVisible(true);
    MotionSprite::layer_Down(container_, visibleRect().center(), act::call(this, &BaseBoardLayer::activate));
}

void BaseBoardLayer::hide(Object* sender) {
    if (!active_) return;
    closeItem_->selected();
    playEffect("sound_anniu_01.ogg");
    const Point above{getContentSize().width / 2, getContentSize().height + board_->getContentSize().height};
    MotionSprite::layer_upward(container_, container_->getPosition(), above,
                               act::call(this, &BaseBoardLayer::removeSelf));
}

void BaseBoardLayer::removeSelf() {
    removeFromParent();
}
