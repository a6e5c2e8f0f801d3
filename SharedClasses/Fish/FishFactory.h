#pragma once

#include "SharedClasses/Fish/WaveClock.h"

class BaseFishActorBase;
class FishFactoryManager;
class GXScene;

/// Emits the fish of one wave of a season. The `FishFactoryManager` owns it and uses it again for later waves.
class FishFactory : public engine::Object {
public:
    /// Emits what is due; true when the wave is finished.
    bool refresh(float dt);

    void loadData(const ScreenWaveUnitData& unit, const WaveList& waves);
    /// The same, with the manager's waves.
    void loadData(const ScreenWaveUnitData& unit);
    /// Plays the wave of a fish-group unit, with no start delay.
    void loadGroupData(const FishGroupUnitData& unit);
    void resetData();
    int obtainShipNameByID(int) const { return 0; }

    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }
    void setManager(FishFactoryManager* manager) { manager_ = manager; }
    GXScene* getScene() const { return scene_; }
    void setScene(GXScene* scene) { scene_ = scene; }

private:
    void startWave(const WaveList& waves, int index, float delay);
    static BaseFishActorBase* emitFish(ActorTrackData* record, GXScene* scene);

    WaveClock clock_;
    FishFactoryManager* manager_ = nullptr;
    GXScene* scene_ = nullptr;
    bool active_ = false;
};
