/*
 * Carries a bullet along its direction frame by frame until its range is used up or it leaves the
 * screen. updateInfo reads the weapon level, so the level has to be set before it. The end of the
 * range opens an ordinary net; removeSelfFromScene then sets off the special shell's effect, drops
 * the trail, counts the shot and hands over to BaseActor. Subclasses reuse these steps and change
 * when they happen.
 */
#include "SharedClasses/Weapons/BulletActor.h"

#include <algorithm>

#include "Classes/Data/GameSetting.h"
#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Weapons/CCannonBuff.h"
#include "SharedClasses/Weapons/CreateGameObject.h"
#include "engine/Engine.h"
#include "libs/Orchelle/GXScene.h"

using namespace engine;

namespace {

// Levels beyond the table take its nearest entry: index 12 in a table of ten reads entry 9. An
// empty table gives 0.
float tableEntry(const std::vector<int>& table, int index) {
    if (table.empty()) return 0;
    return static_cast<float>(table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)]);
}

}  // namespace

bool BulletActor::initWithDef(const std::string& name) {
    return initBullet(name, "Item-chaojiwuqi", "Item-chaojiwuqi.png", kWeaponFirstCannon, 9);
}

bool BulletActor::initBullet(const std::string& name, const char* animationFile, const char* texture, int level,
                             int action) {
    setDef(name);
    weaponLevel_ = level;
    if (!initWithkspriteName(animationFile, texture)) return false;
    playAction(action);
    return true;
}

// Level, shell, direction and speed keep their values from the last flight, so they must be set
// for the new shot.
void BulletActor::resetState() {
    BaseActor::resetState();
    seat_ = kSeatSingle;
    travelled_ = 0;
    beLive_ = true;
    particle_.reset();
}

void BulletActor::updateInfo() {
    const GameSetting* setting = GameSetting::sharedGameSetting();
    distance_ = tableEntry(setting->bulletDistanceArray, weaponLevel_);
    speed_ = tableEntry(setting->bulletSpeedArray, weaponLevel_ - 1);
}

void BulletActor::update(float dt) {
    if (!getIsAlive()) return;
    travelled_ += dt * speed_;
    // The frame that passes the range no longer moves the bullet. With a range of 300 and steps of
    // 150, the third step makes 450 and the net opens where the second one ended.
    if (travelled_ <= distance_) {
        flyOrLeave(dt);
        return;
    }
    playEffect("bgm_net.ogg");
    // The net joins the bullet's own scene, so it has to be added while the bullet is still there.
    addFishNet();
    removeSelfFromScene();
}

void BulletActor::flyOrLeave(float dt) {
    // The position is tested before the move, so a bullet takes one step past the edge and leaves
    // in the next frame, without an ordinary net.
    if (visibleRect().contains(getPosition())) {
        advance(dt);
    } else {
        removeSelfFromScene();
    }
}

void BulletActor::advance(float dt) {
    setPosition(getPosition() + direction_ * (dt * speed_));
    faceCourse();
}

void BulletActor::faceCourse() {
    const float heading = stage::headingOf(direction_);
    setRotation(heading);
    if (!particle_) return;

    // A firecracker burns at its tail, which is longer on the bigger shells.
    const int size = std::min<int>(weaponLevel_, kWeaponLastCannon) - 1;
    // A level 3 firecracker has size 2 and a tail of 12 + 4 = 16 points. Sizes stop growing at
    // kWeaponLastCannon.
    const float tail = shell_ == kShellFirecracker ? static_cast<float>(12 + 2 * size) : 0;
    particle_->setPosition(getPosition() - direction_ * tail);
    // The trail's angle runs opposite to the rotation: heading 0 gives 270, heading 90 gives 180.
    particle_->setAngle(270 - heading);
}

void BulletActor::addFishNet() {
    FishNetActor* net = CreateGameObject::FishNet(getPosition(), weaponLevel_, shell_, seat_);
    if (net && getScene()) getScene()->addActor(net);
}

void BulletActor::addFishNetBuff() {
    switch (shell_) {
        case kShellToxicFog: CCannonBuff::addToxicFogNet(getPosition(), weaponLevel_); break;
        case kShellStrengthen: CCannonBuff::addStrengthenNet(getPosition(), weaponLevel_); break;
        case kShellFirecracker: CCannonBuff::addFirecrackerNet(getPosition(), weaponLevel_); break;
        default: break;
    }
}

void BulletActor::dropParticle() {
    if (particle_) particle_->removeFromParent();
    particle_.reset();
}

void BulletActor::countConsumption() const {
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    player->setCurConsume(player->getCurConsume() + weaponLevel_);
}

void BulletActor::removeSelfFromScene() {
    if (!getIsAlive()) return;
    beLive_ = false;
    if (shell_ == kShellFirecracker) playEffect("sound_LevelUp.ogg");
    addFishNetBuff();
    dropParticle();
    countConsumption();
    BaseActor::removeSelfFromScene();
}
