/*
 * Creates the cannons and carries out their shots. Both forms of shootTo take the same path:
 * recoil turns and animates the cannon, loadBullet supplies a bullet, the bullet gets its action
 * and its trail, and launch puts both into the scene and charges the player. The single seat's
 * shot chooses the bullet's class and action by shell and level, while a fight seat's shot uses
 * the ordinary bullet.
 */
#include "Classes/Weapons/WeaponCannon.h"

#include <algorithm>

#include "SharedClasses/Play/GameSceneDelegate.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Weapons/BulletActor.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "SharedClasses/Weapons/CreateGameObject.h"
#include "engine/Engine.h"
#include "libs/Orchelle/GXGameController.h"
#include "libs/Orchelle/GXScene.h"

using namespace engine;

// Each level is a type of its own, so a level known only at run time has to go through this
// switch, and a new one needs a case here.
WeaponCannonExtBase* makeCannon(int level, Point position, ActorType seat) {
    switch (level) {
        case 1: return makeWeapon<WeaponCannon1>(position, seat);
        case 2: return makeWeapon<WeaponCannon2>(position, seat);
        case 3: return makeWeapon<WeaponCannon3>(position, seat);
        case 4: return makeWeapon<WeaponCannon4>(position, seat);
        case 5: return makeWeapon<WeaponCannon5>(position, seat);
        case 6: return makeWeapon<WeaponCannon6>(position, seat);
        case 7: return makeWeapon<WeaponCannon7>(position, seat);
        default: return nullptr;
    }
}

bool WeaponCannonExtBase::initWeapon(int level, Point position, ActorType seat) {
    if (!initWeapon(level, position)) return false;
    // setDirection and showButtonAct depend on the seat, so it has to be set before the cannon is
    // aimed.
    setCurrentActorType(seat);
    return true;
}

void WeaponCannonExtBase::setDirection(Point target) {
    if (getCurrentActorType() == kSeatSingle) {
        WeaponBase::setDirection(target);
    } else {
        turnTo(target);
    }
}

void WeaponCannonExtBase::shootTo(Point target) {
    // Only the length of this offset is used, about 59.9, as the distance from the cannon's
    // position to where the trail begins.
    constexpr Point kBarrel{50, 33};

    recoil(target);
    const ShellType shell = CCannonType::sharedType()->getType(true);
    // The shell is tested before the level, so a firecracker keeps its own bullet class even in a
    // level 10 cannon.
    const char* typeName = shell == kShellFirecracker            ? "FirecrackerBulletActor"
                           : getCannonLevel() == kWeaponCannon10 ? "BulletActor10"
                                                                 : "BulletActor";
    const Point direction = directionTo(target);
    BulletActor* bullet = loadBullet(typeName, shell, target, direction);
    // Without a bullet the cannon has still turned and recoiled, but nothing is launched and the
    // player is not charged.
    if (!bullet) return;

    bullet->playAction(bulletAction(shell));
    bullet->setParticle(CreateGameObject::BulletParticle(bullet));
    // For a cannon at (480, 40) and a direction of (0, 1), the trail starts at about (480, 99.9).
    if (bullet->getParticle()) bullet->getParticle()->setPosition(getPosition() + direction * kBarrel.length());
    launch(bullet, seatPlayer(kSeatSingle));
}

void WeaponCannonExtBase::shootTo(Point target, ActorType seat) {
    recoil(target);
    BulletActor* bullet =
        loadBullet("BulletActor", CCannonType::sharedType()->getType(true), target, directionTo(target));
    if (!bullet) return;

    // The bullet takes over the shoot flag and the seat before it enters the scene, so it carries
    // them from its first frame.
    bullet->setShootFlag(getShootFlag());
    bullet->setActorType(seat);
    bullet->playAction(ordinaryBulletAction());
    bullet->setParticle(CreateGameObject::BulletParticle(bullet));
    launch(bullet, seatPlayer(seat));
}

int WeaponCannonExtBase::bulletAction(ShellType shell) const {
    constexpr int kFogAction = 24;
    constexpr int kStrengthenAction = 22;
    constexpr int kCannon10Action = 1;
    switch (shell) {
        case kShellToxicFog: return kFogAction;
        case kShellStrengthen: return kStrengthenAction;
        // Firecracker actions are numbered from 0 by cannon level: level 3 plays action 2. Levels
        // above the last ordinary cannon share that cannon's action.
        case kShellFirecracker: return std::min<int>(getCannonLevel(), kWeaponLastCannon) - 1;
        default: return getCannonLevel() == kWeaponCannon10 ? kCannon10Action : ordinaryBulletAction();
    }
}

void WeaponCannonExtBase::recoil(Point target) {
    setDirection(target);
    // A shot fired during the previous recoil would otherwise start from a scale that is still
    // changing.
    getWeaponSprite()->setScale(restScale());
    playShootAnimation();
}

void WeaponCannonExtBase::launch(BulletActor* bullet, PlayerActorBase* payer) {
    constexpr int kTrailZ = 3;
    GameSceneDelegate::current()->getParticleLayer()->addChild(bullet->getParticle(), kTrailZ);
    GXGameController::currentScene()->addActor(bullet);
    // The charge follows the level stored in the bullet, not the cannon's present one. Without a
    // payer the shot goes out uncharged.
    if (payer) payer->shootFinished(bullet->getCurWeaponLevel());
    playEffect(bullet->getCannonType() == kShellFirecracker ? "sound_LevelUp.ogg" : "bgm_fire.ogg");
}

// In a fight the flash is turned with the seat, and `side` mirrors its offset: for plus, the right
// seat gets (15, 75) at -90 degrees and the left seat (-15, -75) at 90. The flash uses a fixed tag
// on the root, by which romoveAct takes it away when the animation ends.
void WeaponCannonExtBase::showButtonAct(const std::string& name, bool plus) {
    Sprite* flash = hud::picture(name + "001.png");
    if (stage::isFight()) {
        const float side = getCurrentActorType() == kSeatRight ? 1.0f : -1.0f;
        flash->setRotation(-90 * side);
        flash->setPosition(getPosition() + (plus ? Point{15, 75} : Point{12, -50}) * side);
    } else {
        flash->setPosition(getPosition() + Point{plus ? 80 : -40, -6});
    }
    flash->runAction(act::sequence(flashAnimation(name), act::call(this, &WeaponCannonExtBase::romoveAct)));
    stage::replaceChild(stage::root(), flash, kFlashTag);
}

void WeaponCannonExtBase::romoveAct() {
    // The root is looked up again because it may be gone by the time the animation ends.
    if (Node* root = stage::root()) root->removeChildByTag(kFlashTag);
}
