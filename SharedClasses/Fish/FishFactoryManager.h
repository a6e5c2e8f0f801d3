#pragma once

#include <string>
#include <vector>

#include "SharedClasses/Fish/FishFactory.h"
#include "SharedClasses/Fish/TrackData.h"

class GXScene;

/// Which family of track files the next season comes from.
enum class EFishPathType { Fight = 0, Season = 1, Unused = 2, Boss = 3, Mission = 4 };

/// Runs the fish seasons: chooses a track file, starts its screens and drives one `FishFactory` for each wave.
/// There is one per play scene; the sessions call `refresh` every frame while the player has many fish.
class FishFactoryManager : public engine::Object {
public:
    static FishFactoryManager* shareFishFactoryManager();
    static void purgeFactoryManager();

    /// Reads a whole track file. False for a damaged one, which leaves `track` as it was.
    static bool deSerialize(TrackCursor& cursor, TrackData& track);
    /// Reads the asset of that name. False, with a log line, when it is missing or damaged.
    static bool readTrackFile(const std::string& fileName, TrackData& track);

    void refresh(float dt);
    void updateFishingSeason(float dt);
    void updateFactorys(float dt);

    /// The file for a path index under the current path type and stage; empty when the type has none.
    std::string trackFileName(int index) const;
    void readFishSeasonData(int index);
    void pickFishSeasonResourse(int index);
    /// Starts the next screen.
    void addFishActor();
    void refreshByFactory(const ScreenWaveUnitData& unit, const WaveList& waves);

    GXScene* getScene() const { return scene_; }
    void setScene(GXScene* scene) { scene_ = scene; }
    EFishPathType getFishPathType() const { return pathType_; }
    void setFishPathType(EFishPathType type) { pathType_ = type; }
    int getBossPathIndex() const { return bossPathIndex_; }
    void setBossPathIndex(int index) { bossPathIndex_ = index; }
    bool getBossFishGroup() const { return bossFishGroup_; }
    void setBossFishGroup(bool group) { bossFishGroup_ = group; }

    const WaveList& getWaves() const { return track_.getShipTrack(); }
    std::size_t getActiveFactoryCount() const { return activeFactories_.size(); }
    /// What a screen timer starts from: large enough to start the first screen at once, until a season has ended.
    float getScreenTimerStart() const { return screenTimerStart_; }

private:
    void endSeason();
    void retireActiveFactories();

    std::vector<engine::Ref<FishFactory>> idleFactories_;
    std::vector<engine::Ref<FishFactory>> activeFactories_;
    TrackData track_;
    std::size_t nextScreen_ = 0;
    float seasonTimer_ = 0;
    bool loaded_ = false;
    GXScene* scene_ = nullptr;
    EFishPathType pathType_ = EFishPathType::Season;
    int bossPathIndex_ = 0;
    bool bossFishGroup_ = false;
    float screenTimerStart_ = 1000;
};
