/*
 * Runs the life of a net, from loading its sprite through one or repeated openings to its removal
 * from play. A reset prepares it for another use, and a play method then starts the animation for
 * its weapon level. The sprite's stop callback drives what follows: a single net removes itself,
 * while a looping one opens again. Removal also lets the return ratio be computed anew.
 */
#include "SharedClasses/Weapons/FishNetActorBase.h"

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "engine/Engine.h"

bool FishNetActorBase::initWithDef(const std::string& name) {
    return initNet(name, "bullet", "SmallItem.png", kWeaponFirstCannon, 0);
}

// Fails before any animation starts when the sprite cannot be loaded.
bool FishNetActorBase::initNet(const std::string& name, const char* animationFile, const char* texture, int level,
                               int action) {
    setDef(name);
    setGroup(kGroupNet);
    weaponLevel_ = level;
    if (!initWithkspriteName(animationFile, texture)) return false;
    playAction(action);
    return true;
}

// The weapon level, group flag and net level keep their old values, so whoever reuses a net must
// set the weapon level itself.
void FishNetActorBase::resetState() {
    BaseActor::resetState();
    restartAction(0);
    isOpening_ = true;
    shell_ = kShellOrdinary;
    seat_ = kSeatSingle;
    source_ = kNetFromCannon;
    shootFlag_ = 0;
    randomScale_ = 1.0f;
    ratio_ = kFullRatio;
    loopLevel_ = 0;
    particle_.reset();
}

void FishNetActorBase::update(float dt) {
    // A cloud on a fish follows it off the screen and back; only the fish may return it to the pool.
    if (shell_ != kShellBoundFog) BaseActor::update(dt);
}

// Levels count from 1 and actions from 0, so level 3 plays action 2.
void FishNetActorBase::playCatchAction() {
    playOnce(weaponLevel_ - 1);
}

void FishNetActorBase::playOnce(int action) {
    restartAction(action);
    getKSprite()->setActionDidStopSelector([this] { removeSelfFromScene(); });
}

void FishNetActorBase::playCatchActionLoop() {
    if (!GameSceneBase::current()) return;
    isOpening_ = true;
    ratio_ = kFullRatio;
    // The first round remembers the level, because CreateGameObject changes the weapon level back
    // afterwards and later rounds must show the same art.
    if (loopLevel_ == 0) loopLevel_ = weaponLevel_;
    restartAction(loopLevel_ - 1);
    getKSprite()->setActionDidStopSelector([this] { playCatchActionLoop(); });
}

void FishNetActorBase::removeSelfFromScene() {
    // Without this check a second call would repeat the ratio computation and the removal.
    if (!getIsAlive()) return;
    getKSprite()->setIsEnabled(true);
    // A looping net would otherwise open again after it has left play.
    getKSprite()->setActionDidStopSelector(nullptr);
    if (particle_) particle_->removeFromParent();
    particle_.reset();

    PlayerActorBase* player = PlayerActorBase::sharedActor();
    GameSetting* setting = GameSetting::sharedGameSetting();
    if (player->getCurConsume() >= setting->getConsumeMoney()) {
        // The odds count as 1 when the player is not in a game scene.
        auto* scene = dynamic_cast<GameSceneBase*>(player->getScene());
        setting->computeReturnRatio(scene ? scene->getOddsNumber() : 1);
    }
    BaseActor::removeSelfFromScene();
}
