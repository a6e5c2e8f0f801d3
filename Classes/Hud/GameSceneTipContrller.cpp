/*
 * Turns a text key into a tip node, starts it and adds it to the parent. Two of the hints pass
 * through a stored flag first, while the third goes straight to showTip() and can repeat.
 */
#include "Classes/Hud/GameSceneTipContrller.h"

#include "SharedClasses/Menus/CDelayTip.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "bridge/Store.h"

using namespace engine;

namespace {

void showTip(Node* parent, const char* textKey) {
    static constexpr auto kPosition = menus::perSet<Point>({315, 40}, {630, 80}, {634, 80});
    constexpr int kTipZ = 2000;

    auto* tip = make<CDelayTextTip>();
    tip->initTextWithPos(menus::text(textKey), kPosition.get());
    tip->setDelayTime(0);
    tip->setShowTime(5);
    tip->setAutoRelease(true);
    tip->start();
    parent->addChild(tip, kTipZ);
}

// The flag is written once the tip is up. Each hint needs its own shownKey, or the first one shown
// would silence the other.
void showTipOnce(Node* parent, const char* textKey, const char* shownKey) {
    if (wrapper::getBooleanForKey(shownKey)) return;
    showTip(parent, textKey);
    wrapper::setBooleanForKey(shownKey, true);
}

}  // namespace

void GameSceneTipContrller::superWeaponFirstUseTip(Node* parent) {
    showTipOnce(parent, "Super Weapon First Use Tip", "kSuperWeaponFirstUseTipDisplayed");
}

void GameSceneTipContrller::superWeaponIsFullTip(Node* parent) {
    showTipOnce(parent, "Super Weapon Is Full Tip", "kSuperWeaponIsFullTipDisplayed");
}

void GameSceneTipContrller::superWeaponUnusefulTip(Node* parent) {
    showTip(parent, "Super Weapon Is Unuseful Tip");
}
