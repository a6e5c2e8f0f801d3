#pragma once

#include <memory>
#include <string>

#include "SharedClasses/Fish/FishTypes.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

class BaseFishActorBase;
class GXScene;

/// Makes the fish that swim on plist paths: the ordinary groups between seasons and the golden reward fish.
///
/// A group is a list of offsets round a start point, taken from a path of the track dictionary ("Track1", "Track2"...
/// each with "Path1", "Path2"...). The loading scene fills that dictionary for every stage. Callers set the start
/// point with `setInitPoint`, then ask for a group.
class FishGroupBase : public engine::Object {
public:
    virtual bool init();
    void initFishGroupRequired();
    virtual void initializeAllTrack(const std::string& /*file*/) {}
    virtual void initAllTrack(int /*stage*/) {}

    /// An ordinary group of one kind, drawn from the stage's list.
    virtual void createFishGroup(int stage);
    virtual void createFishGroup() {}
    /// With `repeat`, the track of the previous prize group is used again.
    virtual void createPrizeFishGroup(bool /*repeat*/) {}
    void createPrizeFishGroup(int, int) {}
    virtual void createTutorialFishGroup(int /*track*/) {}
    virtual void cerateCircleTutorialFishGroup(int /*track*/) {}
    virtual int createCirclePrize() { return 1; }
    /// The circle group of a track, round the centre of the screen.
    void createPrizeFishGroupByIndex(int track);
    void createFishFromID(int nameIndex);
    void createById(int) {}
    void createFishGroupPath(const std::string& name);
    void createFishtGroupWithPathNum(int pathNumber, int nameIndex, engine::Point start);
    /// Sends `count` golden sharks (marlins on stage 2) and gives the start point of the last.
    engine::Point SetGSharkActor(int count);

    /// One fish, set up on `path` just off the side of the screen that `start` is on, but not yet in a scene.
    BaseFishActorBase* createFishActorWithName(const std::string& name, engine::Point start, const engine::Value& path,
                                               engine::Point offset, int fishId);
    void fishMortality(BaseFishActorBase* fish) const;

    /// The name of a kind, drawn by the stage's percentages; empty when the stage has no list.
    std::string getRandFishNameWithList(int stage) const;
    _FishType getFishTypeby(const std::string& name) const;
    static int getFishActorNameInt(const std::string& name);
    static std::string getFishActorNameStr(int index);
    /// Whether this fish of the kind `name` comes out golden.
    bool changeNumber(const std::string& name) const;

    /// Scales the offsets, radii and speeds of a track's paths to the screen, in place.
    static void adjustTrack(engine::Value& track);
    static void adjustTracksDict(engine::Value& tracks);
    /// The offset of one entry of a path's "Offset" list.
    static engine::Point offsetOf(const engine::Value& entry);
    /// A height near the middle of the screen, where the special and the golden reward fish come in.
    static float randomEntryHeight();

    static int getGfishRewardNum();
    static void setGfishRewardNum(int count);

    /// Stores a scaled track under a key such as "Track5".
    void addTrack(const std::string& key, engine::Value track);
    void clearTracks();
    engine::Value& getTrackDict() { return trackDict_; }
    void setTrackDict(engine::Value tracks) { trackDict_ = std::move(tracks); }
    const engine::Value& getNameDict() const { return nameDict_; }
    void setNameDict(engine::Value names) { nameDict_ = std::move(names); }
    bool getFishActorMortality() const { return mortality_; }
    void setFishActorMortality(bool mortal) { mortality_ = mortal; }
    /// Null once that scene is gone.
    GXScene* getScene() const;
    void setScene(GXScene* scene);
    engine::Point getInitPoint() const { return initPoint_; }
    void setInitPoint(engine::Point point) { initPoint_ = point; }
    _FishType getFishType() const { return fishType_; }
    void setFishType(_FishType type) { fishType_ = type; }

protected:
    /// A path of the track dictionary; null when there is none.
    const engine::Value& findPath(int track, int path) const;
    /// One of the paths that a kind swims on, drawn at random; 0 when it has none.
    int drawPathNumber(const std::string& name) const;
    /// Counts an ordinary group and keeps sharks and rays rare: false when this one is not to be made.
    bool admitGroup(const std::string& name);
    /// A fish from the pool with its offset set; null when `name` is no kind of fish.
    static BaseFishActorBase* takeFish(const std::string& name, engine::Point offset);
    /// The fish that an entry of a prize, circle or tutorial path names.
    BaseFishActorBase* takeEntryFish(const engine::Value& entry);
    /// Heads a fish that starts at or beyond a side of the screen inwards, and gives `x` moved out by `width`.
    static float enterFromEdge(BaseFishActorBase* fish, float x, float width);
    /// Puts the fish at its offset from `origin` and readies it for the path.
    static void startOnPath(BaseFishActorBase* fish, engine::Point origin, const engine::Value& path);
    static void setUpPath(BaseFishActorBase& fish, const engine::Value& path);
    void addToScene(BaseFishActorBase* fish) const;

    int groupCounter_ = 0;

private:
    engine::Value nameDict_;
    engine::Value trackDict_;
    std::shared_ptr<GXScene*> sceneLink_;
    engine::Point initPoint_;
    _FishType fishType_ = _FishType::Small;
    bool mortality_ = false;
    bool bigFishOut_ = false;
};
