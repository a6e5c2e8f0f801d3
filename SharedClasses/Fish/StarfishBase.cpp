/*
 * Flies a starfish in a straight line to its stop, lets it wait there and pays the player once
 * when it is hit. `initWithDef` gives it a provisional direction, so `initFirstPt` has to come
 * afterwards. `DeleteStarfish` starts the catch and schedules `addGold`, which shows the coins and
 * the number, credits the player and removes the starfish.
 */
#include "SharedClasses/Fish/StarfishBase.h"

#include "SharedClasses/Fish/ScoreNumber.h"
#include "SharedClasses/Hud/GoldPrizeActorBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Weapons/BulletActor.h"
#include "bridge/Analytics.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"
#include "libs/Orchelle/GXScene.h"

using namespace engine;

namespace {

constexpr PerResolution<float> kSpeed{400, 600, 600, 400, 600};
/// The flight advances by this much time in every frame, however long the frame is.
constexpr float kFlightStep = 0.017f;
constexpr float kPayDelay = 0.5f;
constexpr int kBaseReward = 10;
constexpr int kTrailZOrder = 10;

enum StarfishAction { kIdle = 0, kCaught = 1 };

}  // namespace

bool StarfishBase::initWithDef(const std::string& def) {
    setDef(def);
    if (!initWithkspriteName("ghaixing", "Item-GoldStar.png")) return false;
    playAction(kIdle);
    setGroup(kGroupStarfish);
    direction_ = Point{-512, -384}.normalized();
    speed_ = kSpeed.get();
    return true;
}

void StarfishBase::initFirstPt(Point point) {
    firstPoint_ = point;
    // For a stop inside the visible area both components are negative, and the arrival test in
    // `moveByLine` relies on that.
    direction_ = (point - visibleRect().rightTop()).normalized();
}

// Clears both flags so that a reused starfish flies again and can be hit again.
void StarfishBase::resetState() {
    stopped_ = false;
    beingDeleted_ = false;
    BaseActor::resetState();
}

void StarfishBase::update(float) {
    if (stopped_) {
        moveByCircle();
    } else {
        moveByLine();
    }
}

void StarfishBase::moveByLine() {
    const Point position = getPosition() + direction_ * (speed_ * kFlightStep);
    setPosition(position);
    // It has arrived once both coordinates are below those of the stop, so it rests slightly past
    // it. At a speed of 600 one step is 600 * 0.017 = 10.2.
    stopped_ = position.x < firstPoint_.x && position.y < firstPoint_.y;
}

void StarfishBase::removeSelfFromScene() {
    // Drops a pending `addGold`, so a starfish removed early does not pay afterwards.
    unscheduleAll();
    BaseActor::removeSelfFromScene();
}

bool StarfishBase::collideWith(BaseActorBase* other) {
    const auto* bullet = dynamic_cast<BulletActor*>(other);
    // Storm and ray bullets pass through; an actor that is no bullet gets true.
    return !bullet || (bullet->getBulletType() != kBulletStorm && bullet->getBulletType() != kBulletRay);
}

void StarfishBase::DeleteStarfish() {
    // Only the first hit gets through; later ones would schedule a second payment.
    if (std::exchange(beingDeleted_, true)) return;
    playAction(kCaught);
    scheduleOnce(&StarfishBase::addGold, kPayDelay);
}

int StarfishBase::reward() const {
    return multiple_ * kBaseReward;
}

void StarfishBase::addGold(float) {
    playEffect("bgm_coin_01.ogg");
    if (GXScene* scene = getScene()) {
        GoldPrizeActorBase::launch(*scene, getPosition(), GoldPrizeActorBase::collectionPoint(), reward(),
                                   *scene->getScene(), kTrailZOrder);
    }
    addScoreNumber();

    // The multiple already holds the odds.
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    player->addWinnings(reward());
    player->updateHighestCoins();
    FennickDataManagerWrapper::addCoinsEarned(reward());
    // Comes last, because the coins and the number need the scene and the position.
    removeSelfFromScene();
}

void StarfishBase::addScoreNumber() {
    if (GXScene* scene = getScene()) ScoreNum(reward(), getPosition(), kSeatSingle, *scene->getScene());
}
