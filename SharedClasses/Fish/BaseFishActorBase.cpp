/*
 * Carries a fish through one stay in the scene, from its table values and starting state, through
 * its frames, to its removal. Each frame goes to one of three movers, chosen by the escape flags,
 * and then to the check for the path's end. Since the object is pooled, resetState clears what the
 * last stay left behind and sets inPlay_, which removal clears again so that its clean-up runs
 * once per stay. Bound nets and particles follow the fish through updateItemPos and go when it
 * goes.
 */
#include "SharedClasses/Fish/BaseFishActorBase.h"

#include "Classes/Data/GameSetting.h"
#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/Fish/FishGroupBase.h"
#include "SharedClasses/Fish/FishGroupInfoData.h"
#include "SharedClasses/MisssionSystem/MSBossSessionController.h"
#include "SharedClasses/Play/GameSceneDelegate.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "engine/Engine.h"

using namespace engine;

BaseFishActorBase::BaseFishActorBase() = default;
BaseFishActorBase::~BaseFishActorBase() = default;

bool BaseFishActorBase::initWithDef(const std::string& def) {
    setDef(def);
    return BaseActor::initWithDef(def);
}

bool BaseFishActorBase::initWithkspriteName(const std::string& spriteName, const std::string& textureName) {
    if (!BaseActor::initWithkspriteName(spriteName, textureName)) return false;
    setGroup(kGroupFish);
    return true;
}

void BaseFishActorBase::resetState() {
    BaseActor::resetState();
    inPlay_ = true;
    hitFlag_ = false;
    hitTimer_ = 0;
    seat_ = kSeatSingle;
    pull_ = {};
    escape_ = {};
    if (getFishActorType() == kFishActorTypeBoss) {
        hp_ = MSBossSessionController::getBossHP();
    } else {
        const auto& chestFish = GameSetting::sharedGameSetting()->chestFishArray;
        // An id outside the chest table gives 0 hit points, which in handleCollideWithNet leaves
        // the catch to the draw.
        hp_ = chestFishId_ >= 0 && chestFishId_ < std::ssize(chestFish) ? chestFish[chestFishId_].maximum : 0;
    }
}

bool BaseFishActorBase::swimsOnTracks() {
    const PlayerActorBase* player = PlayerActorBase::sharedActor();
    return player->getManyFish() && player->isNewPath();
}

void BaseFishActorBase::updatePath(const Value& path) {
    controlRadii_.clear();
    for (const Value& radius : path["Radius"].asArray()) {
        controlRadii_.push_back(pointFromString(radius.asString()));
    }
    speed_ = path["speed"].asFloat();
    plist_.move = static_cast<PlistMove>(path["MoveDict"].asInt());
    // A present key counts as set unless its text is exactly "0", so an empty text also selects
    // the upper half.
    ellipse_.onUpperHalf = path.contains("onTheRrc") && path["onTheRrc"].asString() != "0";
    // 361 lies outside a full turn, so it can mark a path without an angle of its own.
    plist_.angle = path.contains("Angle") ? path["Angle"].asFloat() : kNoAngle;
}

void BaseFishActorBase::updateInfo() {
    if (swimsOnTracks()) {
        updateNewInfo();
    } else {
        updateOldInfo();
    }
}

void BaseFishActorBase::updateNewInfo() {
    takeTableValues();
    resetCircling();
    speedScale_ = getSpeedScaleForNewTrack();
}

void BaseFishActorBase::updateOldInfo() {
    takeTableValues();
    resetCircling();
    speedScale_ = getSpeedScale();
}

void BaseFishActorBase::takeTableValues() {
    const GameSetting& setting = *GameSetting::sharedGameSetting();
    prizeScore_ = setting.fishPrizeArray[fishLevel_];
    expectation_ = setting.expectationArray[fishLevel_];
}

void BaseFishActorBase::resetCircling() {
    // Reads the position, the first control radius and the facing side, so these must be set
    // before updateInfo is called.
    ellipse_.start(getPosition(), getControlRadius(0), beRightDir_);
    arcAngle_ = 180;
    plist_.circleCount = 0;
    // The nudge gives a fish that stands on its creation point a direction.
    const Point away = getPosition() - (createPosition_ + Point{0.1f, 0.1f});
    // The arguments are x, then y, so the angle is counted from the y axis: an offset of (1, 0)
    // gives 90, (0, 1) gives 0. On the creation point itself the offset is (-0.1, -0.1), which
    // gives -135.
    plist_.circlingAngle = toDegrees(std::atan2(away.x, away.y));
}

void BaseFishActorBase::update(float dt) {
    // A caught fish stays where it is while its death animation plays; the end of that animation
    // removes it, not the path check.
    if (!getIsAlive()) return;
    if (escape_.running) {
        handleRunAway(dt);
    } else if (escape_.after) {
        handleAfterRunAway(dt);
    } else {
        runMoveKind(dt);
    }
    checkMoveEnd();
}

void BaseFishActorBase::removeSelfFromScene() {
    // A second call in the same stay ends here, so the group is not counted down twice.
    if (!std::exchange(inPlay_, false)) return;
    // Holds a reference until the end of the function, because the steps below may release the
    // last one held elsewhere.
    const Ref<BaseFishActorBase> keepAlive = this;
    for (const auto& particles : particles_) {
        particles->stopSystem();
        particles->removeFromParent();
    }
    particles_.clear();
    FishGroupBase::setGfishRewardNum(0);
    // The member is emptied before the net is told to leave, so nothing reached from that call
    // finds the net still bound.
    if (const Ref<FishNetActor> net = std::move(fishNetBound_)) net->removeSelfFromScene();
    if (groupInfo_) groupInfo_->minusFishCount(this);
    setMoveData(nullptr);
    unscheduleAll();
    BaseActor::removeSelfFromScene();
}

void BaseFishActorBase::addParticlesEx(Particles* particles) {
    if (!particles) return;
    particles_.emplace_back(particles);
    particles->setPosition(getPosition());
    // Without a current scene the effect is still held in particles_, but is not shown.
    if (GameSceneDelegate* scene = GameSceneDelegate::current()) scene->getParticleLayer()->addChild(particles);
}

void BaseFishActorBase::updateItemPos() {
    if (fishNetBound_) fishNetBound_->setPosition(getPosition());
    for (const auto& particles : particles_) {
        particles->setPosition(getPosition());
    }
}

bool BaseFishActorBase::outOfScreen() {
    const Rect visible = visibleRect();
    // Half the sprite's unturned size is the margin: with a right edge at 960 and a sprite 100
    // wide, the fish is out once x passes 1010.
    const Point half = getSprite()->getContentSize().center();
    const Point position = getPosition();
    return position.x > visible.maxX() + half.x || position.x < visible.minX() - half.x ||
           position.y > visible.maxY() + half.y || position.y < visible.minY() - half.y;
}

void BaseFishActorBase::puffUp() {
    playThenSwim(kFishActionPuffUp);
}

void BaseFishActorBase::playThenSwim(FishAction action) {
    playAction(action);
    getKSprite()->setActionDidStopSelector([this] { backToNormalState(); });
}

void BaseFishActorBase::backToNormalState() {
    playAction(kFishActionSwim);
}

float BaseFishActorBase::referenceDistance(int index) {
    // Just the length of the reference point is used; referencePosition supplies the direction
    // from the sprite's rotation. A point at (30, 40) thus lies 50 ahead along the heading.
    return getKSprite()->referencePoint(index).length();
}

Point BaseFishActorBase::referencePosition(int index) {
    return getPosition() + Point::fromAngle(getKSprite()->getCurRotation()) * referenceDistance(index);
}

void BaseFishActorBase::swimTo(Point target) {
    const Point step = target - getPosition();
    // A zero step has no direction, so the fish keeps its heading.
    if (step != Point{}) handleActorRotation(step.normalized());
    setPosition(target);
}

void BaseFishActorBase::bPassivityToRound(Point centre) {
    pull_.centre = centre;
    // While a pull is active, further calls just move its centre. Radius and angle stay as first
    // measured, until setIsPulled(false) lets a new pull measure them again.
    if (pull_.active) return;
    const Point away = getPosition() - centre;
    pull_.active = true;
    pull_.radius = away.length();
    pull_.angle = away.angle();
}
