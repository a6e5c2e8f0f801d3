/*
 * Turns the records of one wave into fish in a scene. A load picks the wave by index and starts
 * the clock with it; each `refresh` then asks the clock which records are due, emits a fish for
 * each that can be made, and joins those due together into a group. When the clock has finished,
 * the factory clears itself and reports true, so that its manager can use it for another wave.
 */
#include "SharedClasses/Fish/FishFactory.h"

#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Fish/FishFactoryManager.h"
#include "SharedClasses/Fish/FishGroupInfoData.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "libs/Orchelle/GXGameController.h"
#include "libs/Orchelle/GXScene.h"

void FishFactory::loadData(const ScreenWaveUnitData& unit, const WaveList& waves) {
    startWave(waves, unit.fishWaveIdx, unit.delay);
}

void FishFactory::loadData(const ScreenWaveUnitData& unit) {
    if (manager_) loadData(unit, manager_->getWaves());
}

void FishFactory::loadGroupData(const FishGroupUnitData& unit) {
    if (manager_) startWave(manager_->getWaves(), unit.fishWaveIdx, 0);
}

void FishFactory::startWave(const WaveList& waves, int index, float delay) {
    // An index outside the list starts the clock with no wave instead of reading past the end.
    const bool exists = index >= 0 && index < std::ssize(waves);
    clock_.start(exists ? waves[index].get() : nullptr, delay);
}

void FishFactory::resetData() {
    clock_.reset();
    active_ = false;
}

bool FishFactory::refresh(float dt) {
    const auto due = clock_.advance(dt);
    if (!due.empty()) {
        // A single wave goes to the scene set on this factory, if there is one; other waves go to
        // the current scene.
        GXScene* scene = clock_.getWave()->isSingle && scene_ ? scene_ : GXGameController::currentScene();
        FishGroupInfoData* group = nullptr;
        if (due.size() > 1) {
            group = FishGroupInfoDataManager::shareFishGroupInfoDataManager()->activateFishGroup(
                due.front()->actorName, static_cast<int>(due.size()));
        }
        for (const auto& record : due) {
            BaseFishActorBase* fish = emitFish(record, scene);
            if (fish && group) group->addFish(fish);
        }
        // A group that lost members before it set out could never be counted down to its end.
        while (group && group->getFishCount() > std::ssize(group->getFishes())) {
            group->minusFishCount();
        }
    }
    if (!clock_.isFinished()) return false;
    resetData();
    return true;
}

BaseFishActorBase* FishFactory::emitFish(ActorTrackData* record, GXScene* scene) {
    // `actorName` is an index into the table of class names.
    if (!scene || record->actorName < 0 || record->actorName >= std::ssize(trackFishClassNames)) return nullptr;
    auto* fish = ActorFactoryBase::create<BaseFishActorBase>(trackFishClassNames[record->actorName]);
    if (!fish) return nullptr;
    // `unwindMoveData` reads the track stored here and places the fish, so it has to follow, and
    // it runs before the fish joins the scene.
    fish->setMoveData(record);
    fish->updateInfo();
    fish->resetState();
    fish->unwindMoveData();
    scene->addActor(fish);
    return fish;
}
