// The chain of sessions: waves and prize seasons take turns, and a boss or a mission's track comes between them.

#include "Classes/Fish/FishGroup.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/MisssionSystem/MSBossSessionController.h"
#include "SharedClasses/MisssionSystem/MSFishSessionController.h"
#include "SharedClasses/Play/FishSeasonSessionController.h"
#include "SharedClasses/Play/GameMainSessionController.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Shell/BaseActorBase.h"
#include "bridge/AdManage.h"
#include "engine/Engine.h"
#include "extern/CCResource.h"

using namespace engine;

namespace {

/// Each pool grows to the largest shoal it has ever seen, and the cache keeps every picture ever shown. The empty sea
/// after a wave is the time to give that memory back.
void releaseSpareResources() {
    ActorFactoryBase::dropFreeActors();
    // These effects load their sheet each time they play.
    for (const char* sheet : {"jindun.plist", "texiao_daoju_baoshi.plist", "texiao_daoju_firecracker.plist"}) {
        hud::unloadSheet(sheet);
    }
    // Comes last, because the free actors and the sheets dropped above may be what still holds a
    // texture; one in use would be kept.
    TextureCache::shared().removeUnusedTextures();
}

}  // namespace

// The scene passes itself for both arguments of initWithDelegate. The session is autoreleased, so
// it has to be handed to loadSessionController soon, before the pool lets go of it.
template <class Session>
Session* GameSceneBase::makeSession() {
    Session* session = autoreleased(new Session);
    session->initWithDelegate(this, this);
    return session;
}

void GameSceneBase::loadSessionController(CCSessionController* controller) {
    // A null controller is still passed on to the base class, but sessionType_ keeps its last
    // value.
    if (controller) sessionType_ = controller->getSessionType();
    GXSceneWithSessionController::loadSessionController(controller);
}

void GameSceneBase::loadGameMainSessionController() {
    loadSessionController(makeSession<GameMainSessionController>());
}

void GameSceneBase::loadFishSeasonSessionController() {
    loadSessionController(makeSession<FishSeasonSessionController>());
}

void GameSceneBase::loadBossSessionController() {
    // Blocks showNotice for the length of the battle; sessionDidEnd clears it again.
    isBossBattle_ = true;
    switchNormalWeapon();
    loadSessionController(makeSession<MSBossSessionController>());
}

void GameSceneBase::loadMSFishSeasonSessionController() {
    auto* session = makeSession<MSFishSessionController>();
    session->setFishTrackIdx(pendingTrackIndex_);
    // Remembered separately because loadRequestedSession sets pendingTrackIndex_ back to zero once
    // the session is loaded.
    currentTrackIndex_ = pendingTrackIndex_;
    loadSessionController(session);
}

void GameSceneBase::sessionDidStart(CCSessionController* controller) {
    const PlayerActorBase* player = PlayerActorBase::sharedActor();
    // A prize season has a prize group in any case. Another session gets one only if the player
    // has both getManyFish and isNewPath.
    addPrizeGroup_ =
        controller->getSessionType() == kSessionFishSeason || (player->getManyFish() && player->isNewPath());
}

// Each ending picks the next link. A wave gives way to a requested session or else to a prize
// season. A season gives way to a requested session or else to a wave, and a boss or mission track
// is followed by a wave. Other types load nothing.
void GameSceneBase::sessionDidEnd(CCSessionController* controller) {
    GXSceneWithSessionController::sessionDidEnd(controller);
    switch (controller->getSessionType()) {
        case kSessionGameMain:
            releaseSpareResources();
            if (loadRequestedSession()) return;
            nextWave();
            loadFishSeasonSessionController();
            return;
        case kSessionFishSeason:
            if (loadRequestedSession()) return;
            break;
        case kSessionBoss:
            isBossBattle_ = false;
            wrapper::CAdManage::addVantorixFixed(1);
            break;
        case kSessionMissionFish: break;
        default: return;
    }
    // Reached by the cases that break; those that have already loaded a successor return earlier,
    // so two sessions are not loaded for one ending.
    loadGameMainSessionController();
    currentTrackIndex_ = 0;
}

bool GameSceneBase::loadRequestedSession() {
    // The boss goes before a track. If both are waiting, the track's flag stays set and is served
    // when the wave after the boss ends. The exchange clears each request as it is taken.
    if (std::exchange(isBossPending_, false)) {
        loadBossSessionController();
        currentTrackIndex_ = 0;
        return true;
    }
    if (std::exchange(isTrackPending_, false)) {
        nextWave();
        loadMSFishSeasonSessionController();
        pendingTrackIndex_ = 0;
        return true;
    }
    return false;
}

void GameSceneBase::startBossSession() {
    // Only a request: the boss is loaded by sessionDidEnd when the shortened wave ends. During a
    // prize season there may be no wave to shorten, and the request then waits for the season's
    // end.
    isBossPending_ = true;
    wrapper::CAdManage::removeVantorix();
    startFishSession();
}

void GameSceneBase::startFishTrack(int trackIndex, int) {
    isTrackPending_ = true;
    // A newer request replaces a track that has not started yet.
    pendingTrackIndex_ = trackIndex;
    startFishSession();
}

void GameSceneBase::startFishSession() {
    // A wave that was loaded in this very frame is not among the active ones yet.
    for (const Sessions* sessions : {&getSessionControllers(), &getSessionsNeedLoad()}) {
        for (const Ref<CCSessionController>& session : *sessions) {
            // Starts nothing itself, but sets the running wave's duration to zero to bring on its
            // end. The cast leaves sessions of other kinds alone.
            if (auto* wave = dynamic_cast<GameMainSessionController*>(session.get())) wave->setWaveDuration(0);
        }
    }
}

bool GameSceneBase::isPlayingGameMainSessionController() const {
    return sessionType_ == kSessionFishSeason;
}

void GameSceneBase::prepareForNextWave() {
    uiManager_->showNextWaveTip();
}

void GameSceneBase::nextWave() {
    // Stays set until startNextWave clears it.
    wave_.isEnding = true;
    wave_.timer = 0;
    wave_.prizeTimer = 0;
    wave_.groupTimer = wave_.groupInterval;
    timeScale_ = 1;
    uiManager_->hideNextWaveTip();
}

void GameSceneBase::startNextWave() {
    wave_.isEnding = false;
    wave_.isPrizeGroup = false;
}

void GameSceneBase::addPrizeFishGroup(bool fromLeft, Point origin) {
    // The point has to be set first, since createPrizeFishGroup is told only the side.
    FishGroup::shareFishGroup()->setInitPoint(origin);
    FishGroup::shareFishGroup()->createPrizeFishGroup(fromLeft);
}

void GameSceneBase::stopAddPrizeGroup() {
    addPrizeGroup_ = false;
    // Clears the remaining fish from the sea before startNextWave opens the new wave.
    for (const Ref<BaseActorBase>& fish : getActors<BaseActorBase>(kGroupFish)) {
        fish->removeSelfFromScene();
    }
    startNextWave();
}

void GameSceneBase::loadFishGroup() {
    wave_.groups = readPlist(CCResource::getName("TrackPlist/Track.plist"));
}

void GameSceneBase::changeTrack(Node* item) {
    // The item's tag chooses the file: a tag of 3 gives Track3.plist.
    wave_.trackName = format("Track%d.plist", item->getTag());
}
