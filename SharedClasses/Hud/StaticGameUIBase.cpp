/*
 * Composes a still HUD from sprites alone, with nothing that reacts to touch. The top and bottom
 * rows are laid out in screen coordinates against the visible rectangle, and a last pass shifts
 * them into the canvas's own coordinates. That pass must come after both drawing steps.
 */
#include "SharedClasses/Hud/StaticGameUIBase.h"

#include "SharedClasses/Hud/HudParts.h"
#include "app/ModuleCustomConfig.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;

namespace {

// It has no members to bind, so a layout that names it gets a plain layer.
const CGenDynamic StaticGameUIBasegd("StaticGameUIBase", &CObject::createInstance);

Sprite* add(Node* canvas, const char* picture, Point anchor, Point position) {
    return menus::placeAnchored(canvas, hud::picture(picture), anchor, position);
}

void drawTop(Node* canvas, float scale) {
    const Rect screen = visibleRect();
    const Size bar = add(canvas, "ui_box_01.png", {0.5f, 1}, screen.top())->getContentSize();
    // Centres the piece half a scaled bar height below the top edge: a bar 80 high at scale 0.5
    // puts it 20 down.
    add(canvas, "ui_box_01-0.png", kAnchorCentre, screen.top() - Point(0, bar.height / 2 * scale));

    const Size left = add(canvas, "ui_button_01.png", {0, 1}, screen.leftTop())->getContentSize();
    add(canvas, "ui_button_music_1.png", {0, 1}, screen.leftTop() + Point(left.width * scale, 0));
    const Size right = add(canvas, "ui_button_25.png", {1, 1}, screen.rightTop())->getContentSize();
    add(canvas, "button_other_001.png", {1, 1}, screen.rightTop() - Point(right.width * scale, 0))
        ->setVisible(!ModuleCustomConfig::disableShareKit);
}

void drawBottom(Node* canvas) {
    static constexpr auto kUnit = menus::perSet<float>(0.5f, 1, 1);

    const Rect screen = visibleRect();
    Sprite* deck = add(canvas, "ui_box_02.png", {0.5f, 0}, screen.bottom());
    deck->setTextureRect({0, 0, screen.size.width, deck->getContentSize().height});
    if (CCFileUtils_wrapper::isPad()) add(canvas, "ui_box_02_rudder.png", {0, 0}, screen.leftBottom());
    // On sets where the unit is 0.5, the offset of (150, 36) becomes (75, 18).
    add(canvas, "ui_button_05.png", kAnchorCentre, screen.leftBottom() + Point(150, 36) * kUnit.get());

    hud::loadSheet("cannon.plist");
    hud::loadSheet("cannon10.plist");
    const std::pair<const char*, Point> aroundCannon[] = {{"ui_button_63.png", {-85, 35}},
                                                          {"ui_button_65.png", {85, 35}},
                                                          {"actor_cannon1_11.png", {0, 52}},
                                                          {"button_lightning_1.png", {170, 36}},
                                                          {"button_prop_001_1.png", {240, 36}}};
    for (const auto& [picture, offset] : aroundCannon) {
        add(canvas, picture, kAnchorCentre, screen.bottom() + offset * kUnit.get());
    }
}

}  // namespace

void StaticGameUIBase::dowsStaticGameUI(Node* canvas, float scale) {
    drawTop(canvas, scale);
    drawBottom(canvas);
    // Each child moves by the visible origin: with an origin at y 40, a sprite placed at 40 ends
    // at 0. Children that the canvas had before move too, and a second call would shift the first
    // set again, so the canvas should start out empty.
    for (const Ref<Node>& child : canvas->getChildren()) {
        child->setPosition(child->getPosition() - visibleRect().leftBottom());
    }
}
