#pragma once

#include <array>
#include <cstdio>
#include <vector>

#include "SharedClasses/Fish/MoveData.h"

/// The fish kinds by the class index that track files give them.
inline constexpr std::array<const char*, 20> trackFishClassNames{
    "SmallFishActor",   "CroakerActor",   "AngleFishActor",   "PufferActor",    "AmphiprionActor",
    "BreamActor",       "PorgyActor",     "GrouperFishActor", "ChelonianActor", "LanternActor",
    "RayActor",         "SharkActor",     "MarlinsFishActor", "GSharkActor",    "GMarlinsFishActor",
    "GoldenTroutActor", "JadePerchActor", "HudieyuActor",     "CaihongyuActor", "BossFishActor"};

/// One fish of a wave: its kind and its path.
class ActorTrackData : public engine::Object {
public:
    bool initWithDictionary(const engine::Value& dictionary);
    void serialize(std::FILE* file) const;
    void deSerialize(TrackCursor& cursor);

    int actorType = 0;
    int actorName = 0;  ///< Index into `trackFishClassNames`.
    engine::Point initPos;
    MoveKind type = MoveKind::Straight;
    engine::Ref<MoveDataBase> moveData;  ///< Of the class that `type` names; null for any other number.
};

/// A wave: fish that appear all at once or one after the other, once or several times.
class ShipPerWaveData : public engine::Object {
public:
    bool initWithDictionary(const engine::Value& dictionary);
    void serialize(std::FILE* file) const;
    void deSerialize(TrackCursor& cursor);

    bool isSingle = false;
    int loopCount = 0;
    float delay = 0;  ///< Seconds between two appearances.
    std::vector<engine::Ref<ActorTrackData>> shipArray;
};

/// Starts one wave, some seconds into its screen.
class ScreenWaveUnitData : public engine::Object {
public:
    bool initWithDictionary(const engine::Value& dictionary);
    void serialize(std::FILE* file) const;
    void deSerialize(TrackCursor& cursor);

    int fishWaveIdx = 0;
    float delay = 0;
};

/// A screen: the waves that play together.
class ScreenWaveData : public engine::Object {
public:
    bool initWithDictionary(const engine::Value& dictionary);
    void serialize(std::FILE* file) const;
    void deSerialize(TrackCursor& cursor);

    std::vector<engine::Ref<ScreenWaveUnitData>> unitArray;
};

/// One wave of a fish group.
class FishGroupUnitData : public engine::Object {
public:
    bool initWithDictionary(const engine::Value& dictionary);
    void serialize(std::FILE* file) const;
    void deSerialize(TrackCursor& cursor);

    int fishWaveIdx = 0;
};

/// Waves that the author of a track marked as belonging together.
class FishGroupData : public engine::Object {
public:
    bool initWithDictionary(const engine::Value& dictionary);
    void serialize(std::FILE* file) const;
    void deSerialize(TrackCursor& cursor);

    std::vector<engine::Ref<FishGroupUnitData>> unitArray;
};

/// How the next screen of a track is chosen.
enum class RefreshType { Random = 0, InTurn = 1 };

using FishGroupList = std::vector<engine::Ref<FishGroupData>>;
using ScreenList = std::vector<engine::Ref<ScreenWaveData>>;
using WaveList = std::vector<engine::Ref<ShipPerWaveData>>;

/// One track file in memory, filled by `FishFactoryManager::deSerialize`.
class TrackData {
public:
    float getDelayBetweenScreen() const { return delayBetweenScreen_; }
    void setDelayBetweenScreen(float seconds) { delayBetweenScreen_ = seconds; }
    RefreshType getGlobalRefreshType() const { return globalRefreshType_; }
    void setGlobalRefreshType(RefreshType type) { globalRefreshType_ = type; }
    RefreshType getRefreshType() const { return refreshType_; }
    void setRefreshType(RefreshType type) { refreshType_ = type; }
    float getMixChangeTime() const { return mixChangeTime_; }
    void setMixChangeTime(float seconds) { mixChangeTime_ = seconds; }
    bool getUseMixRefresh() const { return useMixRefresh_; }
    void setUseMixRefresh(bool use) { useMixRefresh_ = use; }
    /// The size of the screen that the file was authored on.
    engine::Size getResolution() const { return resolution_; }
    void setResolution(engine::Size size) { resolution_ = size; }

    const FishGroupList& getFishGroupData() const { return fishGroupData_; }
    void setFishGroupData(FishGroupList groups) { fishGroupData_ = std::move(groups); }
    const ScreenList& getScreenData() const { return screenData_; }
    void setScreenData(ScreenList screens) { screenData_ = std::move(screens); }
    const WaveList& getShipTrack() const { return shipTrack_; }
    void setShipTrack(WaveList waves) { shipTrack_ = std::move(waves); }

private:
    float delayBetweenScreen_ = 0;
    RefreshType globalRefreshType_ = RefreshType::Random;
    RefreshType refreshType_ = RefreshType::Random;
    float mixChangeTime_ = 0;
    bool useMixRefresh_ = false;
    engine::Size resolution_;
    FishGroupList fishGroupData_;
    ScreenList screenData_;
    WaveList shipTrack_;
};
