/*
 * Takes nets from the actor factory, sets them up and starts them, and chooses the particle effect
 * for a bullet or a net. A net goes through a fixed sequence of reset, settings, animation and
 * true level. The effects are chosen by cannon type, and in some cases by weapon level too.
 * Nothing is kept between calls.
 */
#include "SharedClasses/Weapons/CreateGameObject.h"

#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Weapons/BulletActor.h"
#include "engine/Engine.h"

using namespace engine;

CreateGameObject* CreateGameObject::shareCreate() {
    static CreateGameObject instance;
    return &instance;
}

FishNetActor* CreateGameObject::FishNet(Point position, int level, ShellType shell, ActorType seat, bool enabled,
                                        bool looping) {
    constexpr int kNetZ = 100;
    // The special shells' nets follow the seven ordinary nets and the seven bullets in the animation file.
    constexpr int kSpecialArtOffset = 14;

    // The level is part of the actor's name, so level 3 asks for "FishNetActor3".
    auto* net = ActorFactoryBase::create<FishNetActor>(format("FishNetActor%d", level));
    if (!net) return nullptr;
    // The reset puts the seat back to kSeatSingle and clears the remembered loop level, so it has
    // to come before the settings below.
    net->resetState();
    net->setActorType(seat);
    net->setGroup(kGroupNet);
    net->updateInfo();
    net->setPosition(position);
    net->setZOrder(kNetZ);
    net->getKSprite()->setIsEnabled(enabled);

    // The play methods pick their animation from the weapon level, so a special shell borrows a
    // higher one: level 3 becomes 17 and plays action 16. A looping net stores that number as its
    // loop level and keeps the art on later rounds.
    net->setCurWeaponLevel(shell == kShellOrdinary ? level : level + kSpecialArtOffset);
    if (looping) {
        net->playCatchActionLoop();
    } else {
        net->playCatchAction();
    }
    // The catch rules and the burst read this level, so the true one must return once the
    // animation has started.
    net->setCurWeaponLevel(level);
    return net;
}

Particles* CreateGameObject::BulletParticle(BulletActor* bullet) {
    const int level = bullet->getCurWeaponLevel();
    const Point position = bullet->getPosition();
    // The storm gets the numbered trail of its level, whatever shell the bullet reports.
    switch (level == kWeaponStorm ? kShellOrdinary : bullet->getCannonType()) {
        case kShellOrdinary: return stage::particles(format("lizi_zidan_0%d.plist", level), position);
        case kShellToxicFog: return stage::particles("lizi_Tzidan02_02.plist", position);
        case kShellStrengthen: return stage::particles("lizi_Tzidan01_02.plist", position);
        case kShellFirecracker: return stage::particles("lizi_firecracker_tail.plist", position);
        default: return nullptr;
    }
}

Particles* CreateGameObject::PrizeNetParticle(FishNetActor* net) {
    constexpr int kLastSmallLevel = 3;
    const int level = net->getCurWeaponLevel();
    const Point position = net->getPosition();
    switch (net->getCannonType()) {
        case kShellOrdinary: return stage::particles(format("lizi_weapon_0%d.plist", level), position);
        case kShellToxicFog: return stage::particles("lizi_Tzidan02_01.plist", position);
        case kShellStrengthen: return stage::particles("lizi_Tzidan01_01.plist", position);
        case kShellFirecracker: return stage::particles("lizi_firecracker_bigban.plist", position);
        case kShellPrizeNet:
            return stage::particles(level > kLastSmallLevel ? "lizi_lihua_02.plist" : "lizi_lihua_01.plist", position);
        case kShellBoundFog: {
            Particles* wisp = stage::particles("lizi_Tzidan02_01.plist", position);
            // The fog that clings to a fish shares the toxic fog's effect, at a tenth of the size.
            if (wisp) wisp->setScale(0.1f);
            return wisp;
        }
    }
    return nullptr;
}
