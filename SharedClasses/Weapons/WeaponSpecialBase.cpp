/*
 * Runs the life of a super weapon from its set-up to the cannon's return. A subclass calls
 * beginShot, which books the energy and marks the weapon as firing, and later a timer ends in
 * setShoottingFlag, which arms it again, or in specialShootingFinished, which arms it or asks the
 * delegate for the cannon. The counts of banked weapons and saved energy live in the key-value
 * store, so they outlast the weapon, while the score bar and the player hold the rest of the
 * shared state. The arrows and the rainbow hang on scene nodes, so they need their own clean-up.
 */
#include "SharedClasses/Weapons/WeaponSpecialBase.h"

#include "Classes/Hud/ScoreBarLayer.h"
#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/CSpriteAnimationLayer.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "SharedClasses/Weapons/WeaponNotification.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// The rainbow is a child of the scene's middle layer, and the methods below find it again by this
// tag instead of keeping a pointer.
constexpr int kRainbowTag = 101010;

// Null while there is no scene, so callers test the result before they touch the HUD.
ScoreBarLayer* scoreBar() {
    GameSceneDelegate* scene = GameSceneDelegate::current();
    return scene ? scene->getscoreBar() : nullptr;
}

}  // namespace

WeaponSpecialBase::~WeaponSpecialBase() {
    // The single seat's arrows are children of the scene, but they call this weapon.
    if (arrows_) arrows_->removeFromParent();
}

// Needs a current scene. The scene's button flag goes off before the arrows are built, and
// pressArrow ignores taps until it is on again, which setShoottingFlag sees to after a shot.
bool WeaponSpecialBase::initWeapon(const std::string& restFrame, const std::string& recoilFrame, Point position,
                                   float frameDelay, int energy, int energyPerShoot) {
    initWeapon(restFrame, recoilFrame, position, frameDelay);
    GameSceneDelegate::current()->setIsButtonOn(false);
    buildArrows();
    currentEnergy_ = energy;
    energyPerShoot_ = energyPerShoot;
    isShooting_ = false;
    return true;
}

// In a fight the arrows are children of the weapon and move with it. Otherwise they hang on the
// root node, which is why the destructor has to remove them.
void WeaponSpecialBase::buildArrows() {
    MenuItem* left = stage::button("ui_button_64.png", "ui_button_64.png",
                                   callback(this, &WeaponSpecialBase::supperWeaponButtonLeft));
    MenuItem* right = stage::button("ui_button_66.png", "ui_button_66.png",
                                    callback(this, &WeaponSpecialBase::supperWeaponButtonRight));
    arrows_ = Menu::create({left, right});

    // The prompt flag is cleared as soon as it is read, so the arrows blink for one weapon and
    // stay still for the next unless the flag is set again.
    if (wrapper::getBooleanForKey(kKeyShowChangeWeaponPrompt)) {
        wrapper::setBooleanForKey(kKeyShowChangeWeaponPrompt, false);
        const Action blink = act::repeatForever(act::easeIn(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f)), 3));
        left->runAction(blink);
        right->runAction(blink);
    }

    if (stage::isFight()) {
        constexpr PerResolution<float> kScale{1, 1, 1, 1, 0.78f};
        constexpr PerResolution<Point> kMenu{{{25, 35}, {40, 32}, {50, 70}, {25, 35}, {40, 32}}};
        left->setPosition({21, 4.5f});
        right->setPosition({144, 4.5f});
        left->setScale(kScale.get());
        right->setScale(kScale.get());
        arrows_->setPosition(kMenu.get());
        addChild(arrows_);
        return;
    }

    const float bottom = visibleRect().minY();
    const float middle = visibleRect().midX();
    left->setPosition(PerResolution<Point>{{{0, bottom + 15}, {20, 15}, {0, 30}, {0, 15}, {-1, 30}}}.get());
    right->setPosition(PerResolution<Point>{{{85, bottom + 15}, {140.5f, 15}, {170, 30}, {85, 15}, {170, 30}}}.get());
    // Both arrows are placed relative to the menu. With the first entries the menu starts 41 left
    // of the middle, so the arrows stand at -41 and at 85 - 41 = 44 from it.
    arrows_->setPosition(Point{middle, 0} +
                         PerResolution<Point>{{{-41, 0}, {-90, 7}, {-82, bottom}, {-41, 0}, {-82, bottom}}}.get());
    stage::replaceChild(stage::root(), arrows_, kRootTagWeaponArrows);
}

// A tap counts only with a scene whose notice is closed and whose buttons are on. The scene does
// the change itself, from the stored kind of weapon and the side that was pressed.
void WeaponSpecialBase::pressArrow(bool right) {
    GameSceneBase* scene = GameSceneBase::current();
    if (!scene || scene->getIsNotice() || !scene->getIsButtonOn()) return;
    showButtonAct("ui_prop_jiantou01_", right);
    scene->setSpecialWeapon(wrapper::getIntegerForKey(kKeySelectedSuperWeapon), right);
}

// Plays four frames of 0.04 seconds, 0.16 in all, and then removes itself. Both sides share the
// same pictures, mirrored for the right, and one tag, so a quick second tap replaces the flash
// instead of stacking another.
void WeaponSpecialBase::showButtonAct(const std::string& name, bool right) {
    constexpr int kFlashTag = 18;
    constexpr PerResolution<Point> kLeft{{{-73, 2}, {-40, 0}, {-46, 45}, {-73, 2}, {-46, 0}}};
    constexpr PerResolution<Point> kRight{{{10, 2}, {80, 0}, {115, 45}, {10, 2}, {115, 0}}};
    if (stage::isFight()) return;

    const Action frames = hud::playFrames((name + "%d.png").c_str(), 1, 4, 0.04f);
    Sprite* flash = hud::picture(name + "1.png");
    flash->setFlipX(right);
    flash->setPosition(getWeaponPosition() + (right ? kRight : kLeft).get());
    flash->runAction(act::sequence(frames, act::removeSelf()));
    stage::replaceChild(stage::root(), flash, kFlashTag);
}

// The ray reads the barrel's rotation when its beam leaves, well after the trigger, so a turn in
// between would send the beam away from the aim.
void WeaponSpecialBase::setDirection(Point target) {
    if (!isShooting_) WeaponBase::setDirection(target);
}

// The rainbow is not a child of the weapon, so hiding the weapon would leave it on the screen.
void WeaponSpecialBase::changeVisible(bool visible) {
    WeaponBase::changeVisible(visible);
    Node* rainbow = GameSceneDelegate::current()->getMiddleLayer()->getChildByTag(kRainbowTag);
    if (rainbow) rainbow->setVisible(visible);
}

// Takes the place of the full bank's rainbow, so that the two don't overlap. A second call keeps
// the rainbow that is already there, at its old position.
void WeaponSpecialBase::addRainbow(Point offset) {
    GameSceneDelegate* scene = GameSceneDelegate::current();
    Layer* layer = scene->getMiddleLayer();
    layer->removeChildByTag(kFullBankRainbowTag);
    if (layer->getChildByTag(kRainbowTag)) return;

    scene->setbThisRainBowInited(false);
    Sprite* rainbow = hud::rainbow();
    rainbow->setPosition(getPosition() + offset);
    layer->addChild(rainbow, kRainbowZ, kRainbowTag);
}

// With a full bank the rainbow stays, because it also stands for the weapons still saved.
void WeaponSpecialBase::removeRainbow() {
    if (wrapper::getIntegerForKey(kKeyBankedWeapons) >= kFullBank) return;
    Layer* layer = GameSceneDelegate::current()->getMiddleLayer();
    layer->removeChildByTag(kRainbowTag);
    layer->removeChildByTag(kFullBankRainbowTag);
}

bool WeaponSpecialBase::isGameRunning() {
    return GameCtrlBase::sharedGame()->getGameState() == kGameStatePlaying;
}

// Needs the super weapon button on as well as a count above zero, so switchButtonOff ends banked
// firing even if the store still holds weapons.
bool WeaponSpecialBase::hasBankedShot() {
    GameSceneBase* scene = GameSceneBase::current();
    return scene && scene->getbIsSupperWeaponButtonOn() && wrapper::getIntegerForKey(kKeyBankedWeapons) > 0;
}

void WeaponSpecialBase::beginShot() {
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    player->setLaserMoney(0);
    // Moving the stored state on to kLaserCharged makes this charge a one-time matter: a second
    // shot finds the new state and takes nothing.
    if (wrapper::getIntegerForKey(kKeyLaserUse) == kLaserBroughtIn) {
        wrapper::setIntegerForKey(kKeyLaserUse, kLaserCharged);
        player->minusLaserNum(1);
    }
    isShooting_ = true;
    updateEnergy();
}

// Blocks the weapon once the rest can't pay for another shot. With 250 energy and 100 per shot,
// the first shot leaves 150 and the weapon stays armed; the second leaves 50 and disarms it.
void WeaponSpecialBase::updateEnergy() {
    currentEnergy_ -= energyPerShoot_;
    if (currentEnergy_ < energyPerShoot_) setIsShootable(false);
}

// Applies when the player's gain already fills a whole weapon at the current odds and saving has
// not been bought: the energy noted from before the weapon is then set to zero.
void WeaponSpecialBase::checkAndCleanOldNormalGain() {
    GameSceneBase* scene = GameSceneBase::current();
    if (scene && PlayerActorBase::sharedActor()->getNormalGain() >= stage::fullEnergy(scene->getOddsNumber()) &&
        !wrapper::getBooleanForKey(kKeyWeaponSaveBought)) {
        wrapper::setIntegerForKey(kKeyEnergyBeforeWeapon, 0);
    }
}

// Moves one weapon out of the bank. If a weapon costs 100 and the store holds 3 weapons and 350
// energy, 2 weapons, 200 banked and 250 in total remain.
void WeaponSpecialBase::takeBankedShot() {
    if (!hasBankedShot()) return;
    const int oneWeapon = stage::fullEnergy(GameSceneBase::current()->getOddsNumber());
    const int left = loadTotal(kKeyBankedWeapons) - 1;
    const int banked = oneWeapon * left;
    const int total = loadTotal(kKeyTotalSavedEnergy) - oneWeapon;
    wrapper::setIntegerForKey(kKeyBankedWeapons, left);
    wrapper::setIntegerForKey(kKeyBankedEnergy, banked);
    wrapper::setIntegerForKey(kKeyTotalSavedEnergy, total);

    // The part that doesn't make up a whole weapon, 250 - 200 = 50 in that example, goes back to
    // the player's gauge. With no remainder the gauge and its stored copy are left as they are.
    if (const int remainder = total - banked; remainder > 0) {
        PlayerActorBase::sharedActor()->setNormalGain(remainder);
        wrapper::setIntegerForKey(kKeyEnergyBeforeWeapon, remainder);
    }
    ScoreBarLayer* bar = scoreBar();
    if (left == 0 && bar && bar->getpSupperWeaponAnimation()) bar->getpSupperWeaponAnimation()->setVisible(false);
}

// Clearing the score bar's flag keeps the next shot from paying for the same request again.
void WeaponSpecialBase::takeLaserCharge() {
    ScoreBarLayer* bar = scoreBar();
    if (!bar || !bar->getbUseSupperWeaponByLaser()) return;
    PlayerActorBase::sharedActor()->minusLaserNum(1);
    bar->setbUseSupperWeaponByLaser(false);
}

void WeaponSpecialBase::switchButtonOff() {
    removeRainbow();
    if (GameSceneBase* scene = GameSceneBase::current()) scene->setbIsSupperWeaponButtonOn(false);
    ScoreBarLayer* bar = scoreBar();
    if (bar && bar->getpNormalWeaponMark()) bar->getpNormalWeaponMark()->setVisible(false);
}

// Doesn't look at the energy, since a banked shot is paid from the store. The firing mark is
// cleared before the switching test, so a weapon on its way out doesn't stay marked as firing.
void WeaponSpecialBase::setShoottingFlag() {
    isShooting_ = false;
    // A boss may have sent the weapon away in the meantime.
    if (getIsSwitching()) return;
    setIsShootable(true);
    if (GameSceneDelegate* scene = GameSceneDelegate::current()) scene->setIsButtonOn(true);
}

// Energy for another shot arms the weapon again; otherwise the manager gets its request for the
// cannon. Without a delegate a spent weapon stays where it is, disarmed.
void WeaponSpecialBase::specialShootingFinished(float) {
    unschedule(&WeaponSpecialBase::specialShootingFinished);
    isShooting_ = false;
    if (currentEnergy_ >= energyPerShoot_) {
        setIsShootable(true);
    } else if (getDelegate()) {
        getDelegate()->weaponSwitchBackNormal(this);
    }
}

void WeaponSpecialBase::startCameraAnimation() {
    if (GameSceneBase* scene = GameSceneBase::current()) scene->startCameraAnimation();
}

// Follows the sprite's actual rotation, not the last target, so effects line up with the barrel as
// it is drawn.
Point WeaponSpecialBase::barrelDirection() const {
    return stage::directionOf(getWeaponSprite()->getRotation());
}
