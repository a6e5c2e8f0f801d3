/*
 * Hangs the title a fixed distance below the top of the screen and prepares an empty layer for
 * `addMenuMail` to add to another node, which therefore needs `init` to have run first.
 */
#include "SharedClasses/Menus/LogoWaveLayer.h"

#include "SharedClasses/Menus/MenuParts.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;

namespace {

constexpr auto kTitleDrop = menus::perSet<float>(85, 170, 212);
constexpr int kMoveLayerTag = 998;

}  // namespace

bool LogoWaveLayer::init() {
    if (!Layer::init()) return false;
    menus::place(this, menus::fileSprite("main_ui_title.png"), visibleRect().top() - Point(0, kTitleDrop.get()));
    setMoveLayer(Layer::create());
    moveLayer_->setAnchorPoint(kAnchorBottomLeft);
    return true;
}

void LogoWaveLayer::addMenuMail(Node* parent) {
    parent->addChild(moveLayer_, 1, kMoveLayerTag);
}
