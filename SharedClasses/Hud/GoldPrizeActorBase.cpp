/*
 * Flies a coin in a straight line with a particle trail behind it, and restarts the animation of a
 * big prize's sign. A launch fits out a coin from the factory, aims it and adds it to the scene;
 * from then on each update moves coin and trail together until the coin dies or leaves the visible
 * area. A coin may also carry a chest to finish, which it does just before it removes itself.
 * Removal drops the trail and the chest, so the coin carries neither into another flight.
 */
#include "SharedClasses/Hud/GoldPrizeActorBase.h"

#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Play/PlayTypes.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"
#include "libs/Orchelle/GXScene.h"

using namespace engine;

GoldPrizeActorBase* GoldPrizeActorBase::launch(GXScene& scene, Point from, Point to, int value, Node& trailParent,
                                               int trailZOrder) {
    auto* coin = ActorFactoryBase::create<GoldPrizeActorBase>("GoldPrizeActor");
    if (!coin) return nullptr;
    coin->setPoint(value);
    // The trail is attached before the coin is aimed, because dropGoldPrizeWithFishPoint() also
    // turns the trail.
    coin->setParticle(hud::place(&trailParent, hud::particles("goldlizi.plist"), from, trailZOrder));
    coin->setPosition(from);
    coin->resetState();
    coin->getKSprite()->setUpdatebySelf(false);
    coin->dropGoldPrizeWithFishPoint(from, to);
    scene.addActor(coin);
    return coin;
}

Point GoldPrizeActorBase::collectionPoint() {
    static constexpr PerResolution<float> kCounterOffset{115, 230, 230, 115, 230};
    return visibleRect().bottom() - Point(kCounterOffset.get(), 0);
}

GoldPrizeActorBase* GoldPrizeActorBase::sharedActor() {
    // It is never released: at exit the scene that it draws into is gone already.
    static GoldPrizeActorBase* const coin = [] {
        auto* made = new GoldPrizeActorBase;
        made->initWithDef("");
        return made;
    }();
    return coin;
}

bool GoldPrizeActorBase::initWithDef(const std::string& name) {
    setDef(name);
    if (!initWithkspriteName("coin", "Item-GoldStar.png")) return false;
    setGroup(kGroupGoldPrize);
    playAction(0);
    speed_ = 100;
    return true;
}

void GoldPrizeActorBase::setParticle(Particles* trail) {
    trail_ = trail;
}

void GoldPrizeActorBase::dropGoldPrizeWithFishPoint(Point from, Point to) {
    constexpr float kFlightTime = 1.5f;

    // A coin that starts on its target still has to leave the screen.
    const Point way = from == to ? Point(0, -1) : to - from;
    // The speed follows from the distance, so near and far targets take equally long: 300 points
    // away gives 200 points per second.
    speed_ = way.length() / kFlightTime;
    direction_ = way.normalized();
    // Points the sparks against the flight. A coin going straight up has an atan2 of 0 and gets
    // 270, which is down; one going right has 90 and gets 180, which is left.
    if (trail_) trail_->setAngle(270 - toDegrees(std::atan2(direction_.x, direction_.y)));
}

void GoldPrizeActorBase::update(float dt) {
    // launch() switches this flag off, so the first update only switches it on and the coin starts
    // to move with the second.
    if (!getKSprite()->getUpdatebySelf()) return getKSprite()->setUpdatebySelf(true);

    const Point position = getPosition() + direction_ * (speed_ * dt);
    setPosition(position);
    if (trail_) trail_->setPosition(position);
    if (getIsAlive() && visibleRect().contains(position)) return;

    // This has to come before removeSelfFromScene(), which clears both fields.
    if (deleteBigChest_ && bigChest_) bigChest_->deleteBigChest(nullptr);
    removeSelfFromScene();
}

void GoldPrizeActorBase::removeSelfFromScene() {
    if (const Ref<Particles> trail = std::move(trail_)) trail->removeFromParent();
    deleteBigChest_ = false;
    bigChest_ = nullptr;
    BaseActor::removeSelfFromScene();
    hud::unloadSheet("FlyingBook.plist");
    hud::unloadSheet("BaoXiangLight.plist");
}

bool BigPrizeActorBase::initWithDef(const std::string& name) {
    setDef(name);
    if (!initWithkspriteName("nihongdeng", "SmallItem.png")) return false;
    setGroup(kGroupBigGoldPrize);
    playAction(0);
    return true;
}

void BigPrizeActorBase::replayAction() {
    GXSprite& sign = *getKSprite();
    sign.setUpdatebySelf(false);
    sign.setUpdatebySelf(true);
    sign.setAction(0);
    sign.resetFrame();
}
