/*
 * Runs fish seasons from track files. `refresh` first advances the season, which loads a track
 * once the old fish are gone and starts one of its screens, and then the factories that emit that
 * screen's waves. Factories move between an active and an idle list and are used again. After the
 * screen's time is up, a fight starts another screen from the same track, while the other types
 * that end clear the scene and load anew.
 */
#include "SharedClasses/Fish/FishFactoryManager.h"

#include "Classes/Play/GameScene.h"
#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Fish/TrackLists.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "engine/Engine.h"
#include "extern/CCResource.h"
#include "libs/Orchelle/GXGameController.h"

using namespace engine;

namespace {

constexpr char kFallbackTrack[] = "track101.track";
constexpr int kSeasonsPerStage = 4;
/// A screen runs for its file's delay and this much longer.
constexpr float kScreenGraceSeconds = 6;

Ref<FishFactoryManager> sharedManager;

int randomIndex(std::size_t count) {
    const int last = static_cast<int>(count) - 1;
    // The cap covers a product that reaches the count itself, which would be one past the end. The
    // count must not be 0, as the result would be -1.
    return std::min(static_cast<int>(randomUnit() * static_cast<float>(count)), last);
}

std::vector<Ref<BaseFishActorBase>> fishInPlay() {
    GXScene* scene = GXGameController::currentScene();
    return scene ? scene->getActors<BaseFishActorBase>(kGroupFish) : std::vector<Ref<BaseFishActorBase>>{};
}

}  // namespace

FishFactoryManager* FishFactoryManager::shareFishFactoryManager() {
    if (!sharedManager) sharedManager = makeRef<FishFactoryManager>();
    return sharedManager;
}

void FishFactoryManager::purgeFactoryManager() {
    sharedManager.reset();
}

bool FishFactoryManager::deSerialize(TrackCursor& cursor, TrackData& track) {
    TrackData read;
    // The reads follow the order of the fields in the file and cannot be swapped. They fill a
    // local track, which replaces the caller's only after the check at the end.
    read.setDelayBetweenScreen(cursor.readFloat());
    read.setGlobalRefreshType(static_cast<RefreshType>(cursor.readInt()));
    read.setRefreshType(static_cast<RefreshType>(cursor.readInt()));
    read.setMixChangeTime(cursor.readFloat());
    read.setUseMixRefresh(cursor.readBool());
    const Point resolution = cursor.readPoint();
    read.setResolution({resolution.x, resolution.y});
    read.setFishGroupData(readRecords<FishGroupData>(cursor, cursor.readOptionalCount()));
    read.setScreenData(readRecords<ScreenWaveData>(cursor, cursor.readOptionalCount()));
    read.setShipTrack(readRecords<ShipPerWaveData>(cursor, cursor.readOptionalCount()));
    // A season whose length is no number would never end.
    if (!cursor.ok() || !std::isfinite(read.getDelayBetweenScreen())) return false;
    track = std::move(read);
    return true;
}

bool FishFactoryManager::readTrackFile(const std::string& fileName, TrackData& track) {
    const std::string file = CCResource::getName(fileName);
    const std::optional<std::string> bytes = files::read(file);
    if (!bytes) return false;
    TrackCursor cursor({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    if (deSerialize(cursor, track)) return true;
    logError("The track file %s is damaged", file.c_str());
    return false;
}

std::string FishFactoryManager::trackFileName(int index) const {
    switch (pathType_) {
        case EFishPathType::Fight: return "track1001.track";
        case EFishPathType::Season: {
            auto* scene = GXGameController::currentScene<GameScene>();
            // Stage 2 with index 3 gives `track203.track`. Outside a `GameScene` the stage counts
            // as 1.
            return format("track%d%02d.track", scene ? scene->getCurStage() : 1, index);
        }
        case EFishPathType::Boss: return format(bossFishGroup_ ? "track%dg.track" : "track%d.track", index);
        case EFishPathType::Mission: return format("track%d.track", index);
        default: return {};
    }
}

void FishFactoryManager::readFishSeasonData(int index) {
    // The active factories still play waves of the old track, so they are stopped before it is
    // replaced.
    retireActiveFactories();
    track_ = {};
    const std::string file = trackFileName(index);
    if (file.empty() || !readTrackFile(file, track_)) readTrackFile(kFallbackTrack, track_);
    // Comes last, so that the resolution is that of the track really loaded, which may be the
    // fallback.
    MoveDataBase::setPlistResolution(track_.getResolution());
}

void FishFactoryManager::pickFishSeasonResourse(int index) {
    readFishSeasonData(index);
    nextScreen_ = 0;
}

void FishFactoryManager::addFishActor() {
    const ScreenList& screens = track_.getScreenData();
    if (screens.empty()) return;
    // Screens take turns: with three of them the stored value goes 1, 2, 3, and 3 wraps to 0 here.
    // A random choice leaves that value alone.
    std::size_t index = nextScreen_ % screens.size();
    if (track_.getRefreshType() == RefreshType::Random) {
        index = randomIndex(screens.size());
    } else {
        nextScreen_ = index + 1;
    }
    for (const auto& unit : screens[index]->unitArray) {
        refreshByFactory(*unit, track_.getShipTrack());
    }
}

void FishFactoryManager::refreshByFactory(const ScreenWaveUnitData& unit, const WaveList& waves) {
    if (idleFactories_.empty()) idleFactories_.push_back(makeRef<FishFactory>());
    // Moved from one list to the other, so a factory is never idle and active at once.
    Ref<FishFactory> factory = std::move(idleFactories_.back());
    idleFactories_.pop_back();
    factory->setActive(true);
    factory->setManager(this);
    factory->loadData(unit, waves);
    factory->setScene(scene_);
    activeFactories_.push_back(std::move(factory));
}

void FishFactoryManager::refresh(float dt) {
    updateFishingSeason(dt);
    updateFactorys(dt);
}

void FishFactoryManager::updateFishingSeason(float dt) {
    // Also counts while the code below waits for old fish to leave, so that wait is part of the
    // new season's time.
    seasonTimer_ += dt;
    if (!loaded_) {
        if (!fishInPlay().empty()) return;
        const bool chosen = pathType_ == EFishPathType::Boss || pathType_ == EFishPathType::Mission;
        // Boss and mission tracks use the index that was set; the others draw one from 1 to 4.
        pickFishSeasonResourse(chosen ? bossPathIndex_ : 1 + randomIndex(kSeasonsPerStage));
        addFishActor();
        loaded_ = true;
        return;
    }
    // With a delay of 30 in the file, the screen's time is up 36 seconds after the timer was last
    // set to 0.
    if (seasonTimer_ < track_.getDelayBetweenScreen() + kScreenGraceSeconds) return;
    if (pathType_ == EFishPathType::Fight) {
        seasonTimer_ = 0;
        addFishActor();
    } else if (pathType_ != EFishPathType::Unused) {
        endSeason();
    }
}

void FishFactoryManager::endSeason() {
    seasonTimer_ = 0;
    // Makes the next `updateFishingSeason` load a track, once no fish is left in play.
    loaded_ = false;
    screenTimerStart_ = 0;
    // Done before the fish are removed, so that `updateFactorys`, which follows in the same frame,
    // emits no more of this season.
    retireActiveFactories();
    PlayerActorBase::sharedActor()->setManyFish(false);
    if (auto* scene = GXGameController::currentScene<GameScene>()) scene->setAddPrizeGroup(false);
    // The loop runs over a list of its own, so removing fish from the scene does not disturb it.
    for (const auto& fish : fishInPlay()) {
        fish->removeSelfFromScene();
    }
}

void FishFactoryManager::updateFactorys(float dt) {
    for (std::size_t i = 0; i < activeFactories_.size();) {
        if (activeFactories_[i]->refresh(dt)) {
            idleFactories_.push_back(activeFactories_[i]);
            // The next factory slides into this place, so `i` advances only when nothing was
            // erased.
            activeFactories_.erase(activeFactories_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void FishFactoryManager::retireActiveFactories() {
    for (const auto& factory : activeFactories_) {
        // These waves were cut short, so their clocks are reset here; a factory that finishes its
        // wave does this itself in `refresh`.
        factory->resetData();
        idleFactories_.push_back(factory);
    }
    activeFactories_.clear();
}
