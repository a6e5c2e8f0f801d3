/*
 * Shows the free-cannon badge, its shot count and a pulsing glow at the muzzle, and switches the
 * shell to the ordinary kind meanwhile. Setting up remembers the player's shell, and removal puts
 * it back. The shown_ flag guards both, so a repeated call does nothing.
 */
#include "SharedClasses/DailyReward/DRFreeWeaponSprite.h"

#include "Classes/Hud/CPlayerBackpack.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "SharedClasses/Weapons/WeaponBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

enum ZOrder { kBadgeZ = 5, kCountZ = 20, kGlowZ };

DRFreeWeaponController& controller() {
    return *DRFreeWeaponController::shareDRFreeWeaponController();
}

void refreshHud(bool freeCannonInUse) {
    GameSceneBase* scene = hud::soloScene();
    if (scene && scene->getscoreBar()) scene->getscoreBar()->setSpacialCannonIsDisable(!freeCannonInUse);
    if (CPlayerBackpack* backpack = CPlayerBackpack::current()) backpack->changeSwitchButton();
}

// The glow is placed on the UI layer, not on the weapon, so the muzzle's position is converted to
// world space. Without a muzzle node the weapon sprite's own origin is used.
Point muzzleOf(const WeaponBase& weapon) {
    const Node* muzzle = weapon.getPosByPartic();
    return weapon.getWeaponSprite()->convertToWorldSpace(muzzle ? muzzle->getPosition() : Point());
}

}  // namespace

DRFreeWeaponSprite* DRFreeWeaponSprite::shareDRFreeWeaponSprite() {
    static DRFreeWeaponSprite badge;
    return m_pMe ? m_pMe : &badge;
}

// Forgets the nodes without taking them off the screen, so removeFreeWeaponSprite detaches them
// before calling this. It also ends the controller's free-shot state.
void DRFreeWeaponSprite::initData() {
    glow_ = nullptr;
    badge_ = nullptr;
    countLabel_ = nullptr;
    savedShellType_ = kShellOrdinary;
    shown_ = false;
    controller().setbeOnFreeWeapon(false);
}

void DRFreeWeaponSprite::setpfreeWeaponSprite(Sprite* glow) {
    glow_ = glow;
}

void DRFreeWeaponSprite::initWithMenuTarget(int) {
    GameSceneBase* scene = hud::soloScene();
    if (shown_ || !scene || !scene->getscoreBar()) return;
    // Set first: asking for a shell that has run out looks for free cannons, which leads back here.
    shown_ = true;
    // The shell must be read before the next line overwrites it.
    savedShellType_ = CCannonType::sharedType()->getType(false);
    CCannonType::sharedType()->setType(kShellOrdinary);

    Layer* layer = scene->getUILayer();
    badge_ =
        hud::place(layer, hud::picture("button_prop_zidan_05_1.png"), ScoreBarLayer::m_maskSp->getPosition(), kBadgeZ);
    // The count is that of the cannon the player holds now, so the switch of level has to come
    // before this call.
    countLabel_ = hud::place(layer, hud::countLabel(controller().getRemainFreeCannonCount()),
                             ScoreBarLayer::m_maskSpLabel->getPosition(), kCountZ);
    refreshHud(true);

    glow_ = hud::place(layer, hud::picture("texiao_mianfeipao.png"),
                       muzzleOf(*scene->getCannonActor()->getCurrentWeapon()), kGlowZ);
    // Adds the glow's colour to what is behind it instead of covering it.
    glow_->setBlend({Blend::kOne, Blend::kOne});
    // One pulse takes 1.4 seconds: 0.7 down to a hundredth of the size and 0.7 back.
    glow_->runAction(act::repeatForever(act::sequence(act::scaleTo(0.7f, 0.01f), act::scaleTo(0.7f, 1))));
}

void DRFreeWeaponSprite::removeOneSprite() {
    // Rewrites the number from the model and takes nothing off it, so the caller updates the model
    // first. Without a badge there is no label to change.
    if (countLabel_) countLabel_->setString(std::to_string(controller().getRemainFreeCannonCount()));
}

void DRFreeWeaponSprite::setVisible(bool visible) {
    for (Node* node : std::initializer_list<Node*>{glow_, badge_, countLabel_}) {
        if (node) node->setVisible(visible);
    }
}

void DRFreeWeaponSprite::removeFreeWeaponSprite() {
    if (!shown_) return;
    for (Node* node : std::initializer_list<Node*>{glow_, badge_, countLabel_}) {
        if (node) node->removeFromParent();
    }
    // Copied first because initData resets savedShellType_ to the ordinary shell. The shell is set
    // back after initData, when the badge already counts as gone.
    const ShellType shell = savedShellType_;
    initData();
    CCannonType::sharedType()->setType(shell);
    refreshHud(false);
}
