/*
 * Shows the player's gems, laser charges and current shell as buttons with counts over the play
 * scene. init places them at points that ScoreBarLayer holds in static members, so the score bar
 * must be set up first. SetGemNum and SetLaserNum refresh the counts, and changeSwitchButton
 * rebuilds the shell button from the shells owned and the one in use. Presses lead to the shop, to
 * the score bar's weapon choice or to its shell switch.
 */
#include "Classes/Hud/CPlayerBackpack.h"

#include "Classes/Hud/CWeaponTypeSwitchLayer.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Menus/MotionSprite.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/CSpriteAnimationLayer.h"
#include "SharedClasses/Shop/PublicizePanelLayer.h"
#include "SharedClasses/Shop/ShopLayerBase.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;

namespace {

// Counts lie above the buttons, and the glow above both.
enum ZOrder { kButtonZ = 1, kCountZ, kGlowZ };
constexpr int kSwitchMenuTag = 1;

MenuItem* makeButton(const ButtonPictures& pictures, Point position, Callback press) {
    MenuItem* button = pictures.makeButton(std::move(press));
    button->setPosition(position);
    return button;
}

}  // namespace

// Gives null while there is no interface manager, so callers have to check.
CPlayerBackpack* CPlayerBackpack::current() {
    const GameSceneUIMgr* manager = GameSceneUIMgr::shareGameSceneUIMgr();
    return manager ? manager->getPlayerBackpack() : nullptr;
}

bool CPlayerBackpack::init() {
    // Fails outside the one-player game, before any button is made.
    if (!Layer::init() || !hud::soloScene()) return false;
    initGemButton();
    initLaserButton();
    initWeaponSwitchButton();
    // Both items must exist by now. The shell button is not among them, because it is replaced in
    // a menu of its own.
    hud::place(this, Menu::create({gemItem_, laserItem_}), {}, kButtonZ);
    return true;
}

void CPlayerBackpack::initGemButton() {
    gemLabel_ = hud::place(this, hud::countLabel(0), ScoreBarLayer::m_GemNumPoint->getPosition(), kCountZ);
    gemItem_ = makeButton({"button_prop_zidan_01_1.png", "button_prop_zidan_01_2.png"},
                          ScoreBarLayer::m_DiamondPoing->getPosition(), callback(this, &CPlayerBackpack::triggerTip));
    SetGemNum(PlayerActorBase::sharedActor()->getGemNumber());
}

void CPlayerBackpack::initLaserButton() {
    const Point place = ScoreBarLayer::m_PropPoing->getPosition();
    laserLabel_ = hud::place(this, hud::countLabel(0), ScoreBarLayer::m_LaserNumPoing->getPosition(), kCountZ);
    laserItem_ = makeButton({"button_prop_001_1.png", "button_prop_001_2.png"}, place,
                            callback(this, &CPlayerBackpack::triggerLaser));
    laserBuySprite_ = hud::place(this, hud::picture("button_prop_wenhao_06_1.png"), place, kCountZ);
    SetLaserNum(wrapper::getIntegerForKey(kKeyLaserCharges));
}

void CPlayerBackpack::initWeaponSwitchButton() {
    const Point countPlace = ScoreBarLayer::m_maskSpLabel->getPosition();
    switchCountLabel_ = hud::place(this, hud::countLabel(0), countPlace, kCountZ);
    switchPlainSprite_ = hud::place(this, hud::picture("fonts_laser_num_01.png"), countPlace, kCountZ);
    // The picture's right edge stands on the count's point, so it extends to the left.
    switchPlainSprite_->setAnchorPoint(kAnchorRight);
    switchGlow_ = hud::place(this, hud::selectionGlow(), ScoreBarLayer::m_maskSp->getPosition(), kGlowZ);
    changeSwitchButton();
}

void CPlayerBackpack::SetGemNum(int count) {
    gemLabel_->setString(std::to_string(count));
}

// With at least one charge the button and its count show; at 0 or below the other picture takes
// their place.
void CPlayerBackpack::SetLaserNum(int count) {
    laserItem_->setVisible(count >= 1);
    laserLabel_->setVisible(count >= 1);
    laserBuySprite_->setVisible(count < 1);
    laserLabel_->setString(std::to_string(count));
}

void CPlayerBackpack::changeSwitchButton() {
    GameSceneBase* scene = hud::soloScene();
    if (!scene) return;
    // Asking may find the shells used up, which rebuilds the button too; so it comes before anything is changed here.
    const ShellType shell = CCannonType::sharedType()->getType(false);
    const bool special = isSpecialShell(shell);

    // One shell of any of the three special kinds is enough to light the glow, whichever shell is
    // loaded.
    switchGlow_->setVisible(shellsOwned(kShellStrengthen) > 0 || shellsOwned(kShellToxicFog) > 0 ||
                            shellsOwned(kShellFirecracker) > 0);
    // An ordinary shell shows this picture and a special one shows its count; during a free weapon
    // with an ordinary shell neither is seen.
    switchPlainSprite_->setVisible(!special &&
                                   !DRFreeWeaponController::shareDRFreeWeaponController()->getbeOnFreeWeapon());
    switchCountLabel_->setVisible(special);
    switchCountLabel_->setString(std::to_string(shellsOwned(shell)));

    // The button's pictures depend on the shell, so the old menu goes and a new one is built in
    // the same place.
    removeChild(switchMenu_);
    MenuItem* button = makeButton(shellButtonPictures(shell), ScoreBarLayer::m_maskSp->getPosition(),
                                  callback(scene->getSceneUIMgr()->getscoreBar(), &ScoreBarLayer::buttonItem));
    switchMenu_ = hud::place(this, Menu::create({button}), {}, kButtonZ, kSwitchMenuTag);
    switchMenu_->setContentSize(button->getContentSize());
}

void CPlayerBackpack::triggerTip(Node*) {
    constexpr int kShopZ = 301;

    GameSceneBase* scene = hud::soloScene();
    // Asked before the scene is used below, so a press at the wrong moment does nothing.
    if (!hud::acceptsButtons(scene)) return;
    hud::loadSheet(menus::kButtonSheet);
    hud::openShop(*scene, ShopLayerBase::kPropsPage, kShopZ);
}

void CPlayerBackpack::triggerLaser(Node*) {
    constexpr int kPromotionForLaser = 3;

    GameSceneBase* scene = hud::soloScene();
    if (!hud::acceptsButtons(scene)) return;
    scene->getscoreBar()->chooseSuperWeaponByLaser();
    PublicizePanelLayer::createAtGameScene(scene, kPromotionForLaser, nullptr);
}

void CPlayerBackpack::removeGemTip() {
    // The exchange clears gemTip_ first, so a second call finds null and does nothing.
    if (Node* tip = std::exchange(gemTip_, nullptr)) tip->removeFromParent();
}

// Slides the tip up by one screen height, from 160 to 480 on a screen 320 high. removeGemTip is
// handed over as the closing step, so gemTip_ stays set until it is called.
void CPlayerBackpack::GemTipclose() {
    if (!gemTip_) return;
    const Point from = gemTip_->getPosition();
    MotionSprite::layer_upward(gemTip_, from, from + Point(0, visibleRect().size.height),
                               act::call(this, &CPlayerBackpack::removeGemTip), true);
    if (GameSceneBase* scene = hud::soloScene()) scene->removeBlurBG();
}
