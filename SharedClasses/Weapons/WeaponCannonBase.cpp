/*
 * Runs an ordinary cannon: its plus and minus buttons, the effects of a level change, and the
 * firing of its bullets. A button press goes to changeWeapon, which changes the level on the
 * seat's player and then hands the new level to the delegate, which is left to deal with the swap.
 * A shot goes through shootTo, which aims, has loadBullet prepare a bullet, attaches a particle
 * trail and gives the bullet to the current scene. The buttons start disabled and are enabled by
 * switchIn.
 */
#include "SharedClasses/Weapons/WeaponCannonBase.h"

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Weapons/BulletActor.h"
#include "SharedClasses/Weapons/CreateGameObject.h"
#include "SharedClasses/Weapons/WeaponNotification.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"
#include "libs/Orchelle/GXGameController.h"

using namespace engine;

namespace {

constexpr int kButtonsZ = 10;
constexpr int kButtonsTag = 2;

}  // namespace

// A level that is no cannon's is refused before anything is built, which makes makeWeapon return
// null.
bool WeaponCannonBase::initWeapon(int level, Point position) {
    constexpr float kRecoilFrameTime = 0.1f;
    if (!isCannonLevel(level)) return false;

    hud::loadSheet("effect.plist");
    // The last digit picks the frame: level 3 rests on "actor_cannon1_31.png" and recoils on
    // "actor_cannon1_32.png".
    initWeapon(format("actor_cannon1_%d1.png", level), format("actor_cannon1_%d2.png", level), position,
               kRecoilFrameTime);
    setCannonLevel(level);
    buildButtons();
    setButtonsEnable(false);
    return true;
}

// Both buttons share one callback and are told apart by their tags. The flashes are placed
// relative to the buttons, so the buttons have to be positioned first.
void WeaponCannonBase::buildButtons() {
    constexpr PerResolution<Point> kMinus{{{25, 50}, {60, 45}, {50, 100}, {25, 50}, {46, 59}}};
    constexpr PerResolution<Point> kPlus{{{110, 50}, {180, 45}, {220, 100}, {110, 50}, {216, 59}}};
    constexpr PerResolution<Point> kFightMinus{{{25, 50}, {60, 35}, {50, 100}, {25, 50}, {65, 36}}};
    constexpr PerResolution<Point> kFightPlus{{{110, 50}, {182, 35}, {220, 100}, {110, 50}, {180, 36}}};
    constexpr PerResolution<float> kFightScale{1, 1, 1, 1, 0.8f};
    constexpr PerResolution<Point> kMinusFlashOffset{{{1, -3}, {0, 0}, {2, -6}, {1, -3}, {2, -6}}};
    constexpr PerResolution<Point> kPlusFlashOffset{{{-2, -3}, {0, 0}, {-4, -6}, {-2, -3}, {-4, -6}}};

    const bool fight = stage::isFight();
    const auto makeButton = [&](const char* picture, int tag, Point position) {
        MenuItem* button = stage::button(picture, picture, callback(this, &WeaponCannonBase::changeWeapon));
        button->setTag(tag);
        button->setPosition(position);
        if (fight) button->setScale(kFightScale.get());
        return button;
    };
    minusButton_ = makeButton("ui_button_63.png", kMinusButtonTag, fight ? kFightMinus.get() : kMinus.get());
    plusButton_ = makeButton("ui_button_65.png", kPlusButtonTag, fight ? kFightPlus.get() : kPlus.get());
    Menu* menu = Menu::create({minusButton_, plusButton_});
    menu->setPosition({});
    addChild(menu, kButtonsZ, kButtonsTag);

    const auto addFlash = [this](Point position) {
        Sprite* flash = hud::picture("Effect_minus_001.png");
        flash->setPosition(position);
        flash->setVisible(false);
        addChild(flash, kButtonsZ, kButtonsTag);
        return flash;
    };
    minusFlash_ = addFlash(minusButton_->getPosition() + kMinusFlashOffset.get());
    plusFlash_ = addFlash(plusButton_->getPosition() + kPlusFlashOffset.get());
}

void WeaponCannonBase::switchIn() {
    PlayerActorBase::sharedActor()->setCurWeaponLevel(getCannonLevel());
    WeaponBase::switchIn();
    // Enabled while the cannon is still growing; changeWeapon ignores presses until the switch has
    // ended.
    setButtonsEnable(true);
}

// Unlike switchIn, this leaves the buttons as they are, so the caller decides when they work
// again.
void WeaponCannonBase::switchIn2(float duration) {
    PlayerActorBase::sharedActor()->setCurWeaponLevel(getCannonLevel());
    WeaponBase::switchIn2(duration);
}

void WeaponCannonBase::setButtonsEnable(bool enable) {
    minusButton_->setEnabled(enable);
    plusButton_->setEnabled(enable);
}

void WeaponCannonBase::changeVisible(bool visible) {
    WeaponBase::changeVisible(visible);
    minusButton_->setVisible(visible);
    plusButton_->setVisible(visible);
}

void WeaponCannonBase::changeWeapon(Node* sender) {
    GameSceneBase* playScene = GameSceneBase::current();
    // A press is dropped while this cannon is switching or the scene shows a notice, before any
    // sound or effect starts.
    if (getIsSwitching() || (playScene && playScene->getIsNotice())) return;

    // Blocks a second press on this cannon while the level change is under way.
    setButtonsEnable(false);
    showLevelChangeParticle();
    menus::playButtonSound();

    PlayerActorBase* player = seatPlayer(seat_);
    if (sender->getTag() == kPlusButtonTag) {
        showSpAct("Effect_plus_", true);
        player->changeWeapon();
    } else {
        showSpAct("Effect_minus_", false);
        player->changeWeaponReverse();
    }
    // Comes after the player has changed level, so the delegate receives the new level and not
    // this cannon's own.
    if (getDelegate()) getDelegate()->weaponSwitchNormalLevel(player->getCurWeaponLevel());
}

// Relies on the order of the seat values: those above kSeatSingle have no player, and those below
// it are the left seat or, failing that, the right.
PlayerActorBase* WeaponCannonBase::seatPlayer(ActorType seat) {
    if (seat == kSeatSingle) return GameSceneDelegate::current()->getSeatedPlayer();
    if (seat > kSeatSingle) return nullptr;
    return seat == kSeatLeft ? PlayerActorBase::sharedActorTL() : PlayerActorBase::sharedActorTR();
}

// A single seat shows the burst at a fixed offset from the cannon, while the other seats show it
// at the muzzle, wherever the barrel points.
void WeaponCannonBase::showLevelChangeParticle() {
    constexpr int kParticleTag = 111;
    constexpr PerResolution<Point> kOffset{{{-34, 0}, {20, 0}, {30, 50}, {-34, 0}, {26, 0}}};
    const Point position =
        seat_ == kSeatSingle ? getPosition() + kOffset.get() : getPosByPartic()->convertToWorldSpace({});
    stage::replaceChild(stage::root(), stage::particles("huanpao02.plist", position), kParticleTag);
}

Action WeaponCannonBase::flashAnimation(const std::string& name) {
    // The name becomes part of a format string, so it must hold no percent sign; "Effect_plus_"
    // gives "Effect_plus_001.png" to "Effect_plus_004.png".
    return hud::playFrames((name + "00%d.png").c_str(), 1, 4, 0.04f);
}

void WeaponCannonBase::showSpAct(const std::string& name, bool plus) {
    Sprite* flash = plus ? plusFlash_ : minusFlash_;
    flash->setVisible(true);
    // Also drops the pending romoveSpAct of an earlier flash, which would otherwise hide this one
    // too soon.
    flash->stopAllActions();
    flash->runAction(act::sequence(flashAnimation(name), act::call(this, &WeaponCannonBase::romoveSpAct)));
}

void WeaponCannonBase::romoveSpAct() {
    minusFlash_->setVisible(false);
    plusFlash_->setVisible(false);
}

// Returns null when the factory yields no bullet, so callers must check. The level is set first,
// ahead of resetState and updateInfo. The speed table is indexed by the level itself, not by level
// - 1.
BulletActor* WeaponCannonBase::loadBullet(const char* typeName, ShellType shell, Point target, Point direction) {
    constexpr int kBulletZ = 100;
    auto* bullet = ActorFactoryBase::create<BulletActor>(typeName);
    if (!bullet) return nullptr;

    bullet->setCurWeaponLevel(getCannonLevel());
    bullet->resetState();
    bullet->updateInfo();
    bullet->setGroup(kGroupBullet);
    bullet->setCannonType(shell);
    bullet->setMoveDirection(direction);
    bullet->setPosition(pivotInWorld());
    bullet->setRotation(stage::headingOf(direction));
    bullet->setTargetPosition(target);
    bullet->setSpeed(static_cast<float>(GameSetting::sharedGameSetting()->bulletSpeedArray[getCannonLevel()]));
    bullet->setZOrder(kBulletZ);
    return bullet;
}

void WeaponCannonBase::shootTo(Point target) {
    constexpr PerResolution<Point> kAimOrigin{{{-25, 0}, {5, 0}, {-50, 0}, {-25, 0}, {5, 0}}};
    constexpr PerResolution<Point> kBarrel{{{30, 23}, {0, 33}, {60, 46}, {30, 23}, {0, 33}}};
    constexpr int kTrailZ = 10;

    // Aims even when the cannon cannot shoot, so the barrel follows the touch during that time.
    setDirection(target);
    if (!getIsShootable()) return;

    // Measured from the cannon's position plus a per-resolution offset, whereas the bullet itself
    // starts at the pivot.
    const Point direction = (target - (getPosition() + kAimOrigin.get())).normalized();
    BulletActor* bullet = loadBullet("BulletActor", kShellOrdinary, target, direction);
    if (!bullet) return;
    // WeaponManagerBase stamps the flag after shootTo returns, so a bullet fired through it
    // carries the clock of the shot before.
    bullet->setShootFlag(getShootFlag());
    bullet->playAction(ordinaryBulletAction());

    if (Particles* trail = CreateGameObject::BulletParticle(bullet)) {
        // Only the length of the offset counts, as the direction comes from the shot: {30, 23}
        // puts the trail about 37.8 from the cannon.
        trail->setPosition(getPosition() + direction * kBarrel.get().length());
        bullet->setParticle(trail);
        stage::root()->addChild(trail, kTrailZ);
    }
    GXGameController::currentScene()->addActor(bullet);
    // Reached only once a bullet is in the scene, so a shot that got no bullet is not reported to
    // the player.
    PlayerActorBase::sharedActor()->shootFinished(getCannonLevel());
    playEffect("bgm_fire.ogg");
}
