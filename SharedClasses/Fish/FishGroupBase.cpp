/*
 * Builds groups of fish from track plists and passes each finished fish to the linked scene. An
 * ordinary group begins with a stage number or a kind index, which becomes a name; admitGroup may
 * turn that name down, a random path of the kind's track is drawn, and the path's Offset list
 * gives one fish per entry. A fish gets its offset first, then its heading, position and path, and
 * joins the scene last. Prize and golden reward fish skip admission and read Path1 of a given
 * track. Tracks and start point must be in place before a group is asked for.
 */
#include "SharedClasses/Fish/FishGroupBase.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Classes/Data/GameSetting.h"
#include "Classes/Play/GameScene.h"
#include "SharedClasses/Data/SceneSettingDataModel.h"
#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "engine/Engine.h"
#include "extern/CCResource.h"
#include "libs/Orchelle/GXGameController.h"

using namespace engine;

namespace {

// The numeric value of `track` completes the "Track%d" key under which the kind's paths are looked
// up.
struct GroupFish {
    std::string_view name;
    _FishType track;
};

// A row's position is the kind's public index, so SharkActor is 0 and RayActor is 4. Moving a row
// changes what indices passed to createFishFromID mean.
constexpr std::array<GroupFish, 19> groupFishNames{{
    {"SharkActor", _FishType::Large},      {"MarlinsFishActor", _FishType::Large},
    {"LanternActor", _FishType::Middle},   {"PorgyActor", _FishType::Middle},
    {"RayActor", _FishType::Middle},       {"ChelonianActor", _FishType::Middle},
    {"BreamActor", _FishType::Middle},     {"GrouperFishActor", _FishType::Middle},
    {"CroakerActor", _FishType::Small},    {"AngleFishActor", _FishType::Small},
    {"SmallFishActor", _FishType::Small},  {"PufferActor", _FishType::Puffer},
    {"AmphiprionActor", _FishType::Small}, {"JadePerchActor", _FishType::Large},
    {"PomfretActor", _FishType::Small},    {"GoldenTroutActor", _FishType::Small},
    {"HudieyuActor", _FishType::Middle},   {"CaihongyuActor", _FishType::Middle},
    {"BossFishActor", _FishType::Large},
}};

/// After a shark or a ray, no other comes until the group counter passes a multiple of this.
constexpr int kBigFishPause = 18;
constexpr int kGoldenRewardTrack = 3;
constexpr int kMarlinStage = 2;
constexpr float kEdgeGap = 5;

// Shared by all instances. SetGSharkActor adds to it, and only setGfishRewardNum can bring it
// down.
int goldenRewardCount = 0;
// Runs on across groups and instances; init does not restart it.
int nextFishId = 0;

const GroupFish* findGroupFish(std::string_view name) {
    const auto found = std::ranges::find(groupFishNames, name, &GroupFish::name);
    return found != groupFishNames.end() ? &*found : nullptr;
}

/// The stage's row of the chest-fish table; null when the table has no such row.
const ChestFishData* stageChestFish() {
    const auto& table = GameSetting::sharedGameSetting()->chestFishArray;
    const int index = SceneSettingDataModel::sharedModel()->getChestFishIndex();
    return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

// Without a table row the fish gets 0 hit points, a capture value of 1 and chest id 0. Callers run
// this after setUpPath, so these are the last values set before the fish joins the scene.
void makeChestFish(BaseFishActorBase& fish) {
    const ChestFishData* row = stageChestFish();
    fish.setIsChangeColor(true);
    fish.setHP(row ? row->maximum : 0);
    fish.setCaptureRandom(row ? row->captureRandom : 1);
    fish.setChestFishID(row ? SceneSettingDataModel::sharedModel()->getChestFishIndex() : 0);
}

/// A group's offsets are authored for a start on the left, so a fish that comes from the right has its own mirrored.
void headInwards(BaseFishActorBase& fish, bool fromRight) {
    fish.setBeRightDir(!fromRight);
    // This mirrors whatever offset the fish has now, so the offset must be set first and this done
    // once: (30, 10) becomes (-30, 10), and a second run would turn it back.
    if (fromRight) fish.setOffset({-fish.getOffset().x, fish.getOffset().y});
}

// The result stays in the plist's text form so that pointFromString can read it again. Fractions
// are cut towards zero: "{15,-7}" at scale 1.5 gives "{22,-10}".
std::string scaledPoint(const Value& text, float scale) {
    const Point point = pointFromString(text.asString()) * scale;
    return format("{%d,%d}", static_cast<int>(point.x), static_cast<int>(point.y));
}

// Nothing marks a path as scaled, so each track must pass through here only once; a second pass
// would scale it again.
void scalePath(Value& path, float scale) {
    if (Value offsets = path["Offset"]; offsets.isArray()) {
        for (Value& entry : offsets.editArray()) {
            entry.set("offset", scaledPoint(entry["offset"], scale));
        }
        path.set("Offset", std::move(offsets));
    }
    Value radii = path["Radius"];
    for (Value& radius : radii.editArray()) {
        radius = scaledPoint(radius, scale);
    }
    path.set("Radius", std::move(radii));
    // The speed stays a whole number: 3 at scale 1.5 is 4.5 and is stored as 4.
    path.set("speed", static_cast<int>(static_cast<float>(path["speed"].asInt()) * scale));
}

}  // namespace

// Only the name percentages are loaded here. The tracks start empty and arrive later through
// addTrack, setTrackDict or an override of initializeAllTrack.
bool FishGroupBase::init() {
    bigFishOut_ = false;
    groupCounter_ = 0;
    clearTracks();
    nameDict_ = readPlist(CCResource::getName("probability.plist"));
    return true;
}

// Restarts the big-fish pause but keeps the name lists. Loading is left to the virtual call, which
// does nothing in this base class.
void FishGroupBase::initFishGroupRequired() {
    bigFishOut_ = false;
    groupCounter_ = 0;
    initializeAllTrack("ObjectGameModal_path.plist");
}

void FishGroupBase::addTrack(const std::string& key, Value track) {
    trackDict_.set(key, std::move(track));
}

void FishGroupBase::clearTracks() {
    trackDict_ = Value::Dictionary{};
}

void FishGroupBase::adjustTrack(Value& track) {
    if (!track.isDictionary()) return;
    for (auto& [name, path] : track.editDictionary()) {
        scalePath(path, GameSetting::sharedGameSetting()->getScaleFactor());
    }
}

void FishGroupBase::adjustTracksDict(Value& tracks) {
    if (!tracks.isDictionary()) return;
    for (auto& [name, track] : tracks.editDictionary()) {
        adjustTrack(track);
    }
}

int FishGroupBase::getGfishRewardNum() {
    return goldenRewardCount;
}

void FishGroupBase::setGfishRewardNum(int count) {
    goldenRewardCount = count;
}

// The row's distance from the start of the table is the index. The result 0 stands for SharkActor
// as well as for a name outside the table.
int FishGroupBase::getFishActorNameInt(const std::string& name) {
    const GroupFish* fish = findGroupFish(name);
    return fish ? static_cast<int>(fish - groupFishNames.data()) : 0;
}

std::string FishGroupBase::getFishActorNameStr(int index) {
    return index >= 0 && index < std::ssize(groupFishNames) ? std::string(groupFishNames[index].name) : std::string();
}

// AmphiprionActor moves from the small to the middle track while the linked game scene has odds
// number 2. Both the path draw and the path lookup ask here, so that a number drawn from one
// track's count is used on that same track.
_FishType FishGroupBase::getFishTypeby(const std::string& name) const {
    if (name == "AmphiprionActor") {
        auto* scene = dynamic_cast<GameScene*>(getScene());
        if (scene && scene->getOddsNumber() == 2) return _FishType::Middle;
    }
    const GroupFish* fish = findGroupFish(name);
    return fish ? fish->track : _FishType::Small;
}

GXScene* FishGroupBase::getScene() const {
    return sceneLink_ ? *sceneLink_ : nullptr;
}

// Keeps the scene's shared link, not the scene itself, so this object neither owns the scene nor
// prolongs its life.
void FishGroupBase::setScene(GXScene* scene) {
    sceneLink_ = scene ? scene->getLink() : nullptr;
}

// Each entry is a name and a running total, and the first total above a draw of 0 to 99 wins. With
// totals 30, 70 and 100, a draw of 45 takes the second name, which thus has a 40 percent chance.
// Totals must therefore rise down the list, and a last total under 100 leaves some draws without a
// name.
std::string FishGroupBase::getRandFishNameWithList(int stage) const {
    const int draw = random48() % 100;
    for (const Value& entry : nameDict_[format("stage%d", stage)].asArray()) {
        if (entry[1].asInt() > draw) return entry[0].asString();
    }
    return {};
}

// The counter rises even if no name is drawn or the group is refused, because admitGroup measures
// the pause in requests, not in groups made.
void FishGroupBase::createFishGroup(int stage) {
    ++groupCounter_;
    const std::string name = getRandFishNameWithList(stage);
    if (!name.empty()) createFishGroupPath(name);
}

void FishGroupBase::createFishFromID(int nameIndex) {
    ++groupCounter_;
    const std::string name = getFishActorNameStr(nameIndex);
    if (!name.empty()) createFishGroupPath(name);
}

// A big fish sets the flag, and a later group of another kind clears it. For example, a shark at
// count 5 blocks sharks and rays; a small kind at count 18 ends the pause and sets the counter to
// 1, so a ray at count 2 may come.
bool FishGroupBase::admitGroup(const std::string& name) {
    const bool big = name == "SharkActor" || name == "RayActor";
    // This test comes before the counter check, so a big fish cannot end the pause itself: a ray
    // at count 18 is refused, and the flag stays until another kind falls on a multiple such as
    // 36.
    if (big && bigFishOut_) return false;
    if (bigFishOut_ && groupCounter_ % kBigFishPause == 0) {
        bigFishOut_ = false;
        groupCounter_ = 1;
    }
    if (big) bigFishOut_ = true;
    return true;
}

// The reference leads into the track dictionary, so it must not be kept across a change of tracks.
const Value& FishGroupBase::findPath(int track, int path) const {
    return trackDict_[format("Track%d", track)][format("Path%d", path)];
}

// Path numbers start at 1: with four paths the draw gives 0 to 3 and the result is 1 to 4. The
// paths of a track must therefore be numbered without gaps.
int FishGroupBase::drawPathNumber(const std::string& name) const {
    const int paths = static_cast<int>(trackDict_[format("Track%d", static_cast<int>(getFishTypeby(name)))].size());
    return paths > 0 ? random48() % paths + 1 : 0;
}

void FishGroupBase::createFishGroupPath(const std::string& name) {
    if (admitGroup(name)) createFishtGroupWithPathNum(drawPathNumber(name), getFishActorNameInt(name), initPoint_);
}

void FishGroupBase::createFishtGroupWithPathNum(int pathNumber, int nameIndex, Point start) {
    const std::string name = getFishActorNameStr(nameIndex);
    const Value& path = findPath(static_cast<int>(getFishTypeby(name)), pathNumber);
    for (const Value& entry : path["Offset"].asArray()) {
        // The id is taken before the fish is made, so a fish that the factory cannot supply still
        // uses up a number.
        addToScene(createFishActorWithName(name, start, path, offsetOf(entry), nextFishId++));
    }
}

// Only sharks and marlins outside a fight scene can turn golden. The chance is a percentage: a
// colorRandom of 25 succeeds for draws 0 to 24.
bool FishGroupBase::changeNumber(const std::string& name) const {
    if (getScene() && getScene()->getGXSceneType() == kGXSceneFight) return false;
    if (name != "SharkActor" && name != "MarlinsFishActor") return false;
    const ChestFishData* row = stageChestFish();
    return row && row->isColor && row->colorRandom > random48() % 100;
}

BaseFishActorBase* FishGroupBase::createFishActorWithName(const std::string& name, Point start, const Value& path,
                                                          Point offset, int fishId) {
    const bool golden = changeNumber(name);
    // The golden form is a kind of its own in the factory, named with a leading G, such as
    // "GSharkActor".
    BaseFishActorBase* fish = takeFish(golden ? "G" + name : name, offset);
    if (!fish) return nullptr;
    fish->setFishID(fishId);

    const Size size = fish->getKSprite()->getSize();
    // The longer side is used so that the sprite clears the screen edge whichever way it is
    // turned.
    const float width = std::trunc(std::max(size.width, size.height));
    const float x = std::trunc(start.x);
    const bool fromRight = x > visibleRect().midX();
    headInwards(*fish, fromRight);
    fish->setCreatePosition(start);
    // The fish is moved out by its own size, while its create position stays at `start`. With a
    // visible width of 960 from 0 and a size of 120, a start at -10 gives -130 and one at 970
    // gives 1090.
    startOnPath(fish, {fromRight ? x + width : x - width, start.y}, path);
    if (golden) makeChestFish(*fish);
    return fish;
}

Point FishGroupBase::offsetOf(const Value& entry) {
    return pointFromString(entry["offset"].asString());
}

BaseFishActorBase* FishGroupBase::takeFish(const std::string& name, Point offset) {
    auto* fish = ActorFactoryBase::create<BaseFishActorBase>(name);
    if (!fish) {
        reportAssertion("jni/../../../SharedClasses/FishGroupBase", "createFishActorWithName", 266);
        return nullptr;
    }
    fish->setOffset(offset);
    return fish;
}

// The fish type is overwritten with each fish, so after a group it is that of the last one made.
BaseFishActorBase* FishGroupBase::takeEntryFish(const Value& entry) {
    BaseFishActorBase* fish = takeFish(entry["actorname"].asString(), offsetOf(entry));
    if (fish) fishType_ = fish->getFishType();
    return fish;
}

// A start exactly on a side counts as beyond it, thanks to the tolerance. On a screen from 0 to
// 960 with width 100, x = 960 gives 1060 and x = 0 gives -100, while x = 500 comes back unchanged
// with heading and offset untouched.
float FishGroupBase::enterFromEdge(BaseFishActorBase* fish, float x, float width) {
    constexpr float kTolerance = std::numeric_limits<float>::epsilon();
    const Rect visible = visibleRect();
    const bool fromRight = x - visible.maxX() > -kTolerance;
    if (!fromRight && x - visible.minX() >= kTolerance) return x;
    headInwards(*fish, fromRight);
    return fromRight ? x + std::trunc(width) : x - std::trunc(width);
}

// The offset is read here, so it must already be set and, for a fish from the right, mirrored.
void FishGroupBase::startOnPath(BaseFishActorBase* fish, Point origin, const Value& path) {
    fish->setPosition(origin + fish->getOffset());
    setUpPath(*fish, path);
}

void FishGroupBase::setUpPath(BaseFishActorBase& fish, const Value& path) {
    fish.updatePath(path);
    fish.updateInfo();
    fish.resetState();
}

// Null is accepted so that callers can pass on a failed creation. With no scene to join, the fish
// is told to remove itself instead of being left over.
void FishGroupBase::addToScene(BaseFishActorBase* fish) const {
    if (!fish) return;
    if (GXScene* scene = getScene()) {
        scene->addActor(fish);
    } else {
        fish->removeSelfFromScene();
    }
}

void FishGroupBase::fishMortality(BaseFishActorBase* fish) const {
    if (mortality_) fish->setMortality(true);
}

void FishGroupBase::createPrizeFishGroupByIndex(int track) {
    const Value& path = findPath(track, 1);
    const Point centre = visibleRect().center();
    for (const Value& entry : path["Offset"].asArray()) {
        BaseFishActorBase* fish = takeEntryFish(entry);
        // One entry that yields no fish leaves a gap in the formation, and the others still come.
        if (!fish) continue;
        fish->setRadiusOffset(entry["radiusOffset"].asFloat());
        fish->setCreatePosition(centre);
        startOnPath(fish, centre, path);
        addToScene(fish);
    }
}

// With the middle at 320 this gives 340 to 349, or 400 to 409 on an iPad.
float FishGroupBase::randomEntryHeight() {
    return visibleRect().midY() + static_cast<float>(random48() % 10) + (CCFileUtils_wrapper::isPad() ? 80 : 20);
}

Point FishGroupBase::SetGSharkActor(int count) {
    auto* scene = GXGameController::currentScene<GameScene>();
    const char* name = scene && scene->getCurStage() == kMarlinStage ? "GMarlinsFishActor" : "GSharkActor";
    const Value& path = findPath(kGoldenRewardTrack, 1);
    Point start;
    // All the fish use the first offset entry, so an empty list must stop the loop before that
    // entry is read.
    for (int i = 0; i < count && path["Offset"].size() > 0; ++i) {
        BaseFishActorBase* fish = takeFish(name, offsetOf(path["Offset"][0]));
        // Every round asks for the same name, so one failure ends the loop.
        if (!fish) break;
        const bool fromRight = randomUnit() > 0.5f;
        start.x = fromRight ? visibleRect().maxX() + kEdgeGap : visibleRect().minX() - kEdgeGap;
        start.y = randomEntryHeight();
        headInwards(*fish, fromRight);
        fish->setCreatePosition(start);
        // The position is the bare start point, without the offset that startOnPath would add.
        fish->setPosition(start);
        setUpPath(*fish, path);
        makeChestFish(*fish);
        addToScene(fish);
        ++goldenRewardCount;
    }
    return start;
}
