/*
 * Keeps a play scene under a steady load by topping up its groups of fish, nets and coins.
 * `restock` passes each group's target and adder to `hold`, which keeps actors that are on screen,
 * removes the others and calls the adder for what is missing. New actors start at points from
 * `anywhere`. The random generator has its default seed, so the sequence of random numbers is the
 * same in every run.
 */
#include "bench/BusySea.h"

#include "Classes/Fish/FishGroup.h"
#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Hud/GoldPrizeActorBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Weapons/CreateGameObject.h"
#include "engine/Engine.h"

using namespace engine;

namespace bench {

void BusySea::restock() {
    hold(kGroupFish, fish_, &BusySea::addFish);
    hold(kGroupNet, kNets, &BusySea::addNet);
    hold(kGroupGoldPrize, kCoins, &BusySea::addCoin);
}

// `count` falls with each actor kept, so what remains is the shortage. With a target of 10 and 12
// nets, 3 of them off screen, 9 stay, 3 go and 1 is added.
void BusySea::hold(const char* group, int count, void (BusySea::*add)()) {
    for (const Ref<BaseActorBase>& actor : scene_.getActors<BaseActorBase>(group)) {
        if (count > 0 && visibleRect().contains(actor->getPosition())) {
            --count;
        } else {
            actor->removeSelfFromScene();
        }
    }
    while (count-- > 0)
        (this->*add)();
}

// x is drawn in a statement of its own because C++ does not fix the order in which arguments are
// evaluated; the sequence of points would otherwise depend on the compiler.
Point BusySea::anywhere() {
    const Rect sea = visibleRect();
    const int x = below(static_cast<std::size_t>(sea.size.width));
    return sea.origin + Point(x, below(static_cast<std::size_t>(sea.size.height)));
}

void BusySea::addFish() {
    FishGroup& group = *FishGroup::shareFishGroup();
    const std::string name = group.getRandFishNameWithList(scene_.getCurStage());
    const Value& track = group.getTrackDict()[format("Track%d", static_cast<int>(group.getFishTypeby(name)))];
    // Paths are numbered from 1: a track of three gives Path1 to Path3. The track must have
    // entries, as `below` divides by its limit.
    const Value& path = track[format("Path%d", 1 + below(track.size()))];
    const Point place = anywhere();

    BaseFishActorBase* fish = group.createFishActorWithName(name, place, path, {}, 0);
    fish->setPosition(place);
    fish->updateInfo();
    scene_.addActor(fish);
}

void BusySea::addNet() {
    const int level = kWeaponFirstCannon + below(kWeaponLastCannon);
    scene_.addActor(CreateGameObject::FishNet(anywhere(), level, kShellOrdinary, kSeatSingle));
}

void BusySea::addCoin() {
    constexpr int kTrailZOrder = 3;
    GoldPrizeActorBase::launch(scene_, anywhere(), GoldPrizeActorBase::collectionPoint(), 1, *scene_.getParticleLayer(),
                               kTrailZOrder);
}

}  // namespace bench
