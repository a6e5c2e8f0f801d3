/*
 * Spawns groups of fish from the track file. Each spawner picks a track, then takes one fish for
 * every entry in the track's offset list, moves its start beyond the edge, puts it on the path and
 * adds it to the scene. An entry that yields no fish is skipped and the others still come. The
 * tracks have to be loaded through `initializeAllTrack` before a group can be made.
 */
#include "Classes/Fish/FishGroup.h"

#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "engine/Engine.h"
#include "extern/CCResource.h"

using namespace engine;

namespace {

constexpr int kFirstPrizeTrack = 5;
constexpr int kPrizeTracks = 5;
constexpr int kFirstCircleTrack = 11;
constexpr int kCircleTracks = 4;
constexpr int kTutorialFishZOrder = 99;
// The least distance for which an ordinary fish is pushed out, so narrow sprites also start well
// clear of the edge.
constexpr float kLeastPushOut = 96;

Ref<FishGroup> sharedGroup;

}  // namespace

FishGroup* FishGroup::shareFishGroup() {
    if (!sharedGroup) {
        sharedGroup = makeRef<FishGroup>();
        sharedGroup->init();
    }
    return sharedGroup;
}

// Drops the shared reference. A later request builds a new spawner, which has no tracks until they
// are loaded again.
void FishGroup::purgeShareFishGroup() {
    sharedGroup.reset();
}

void FishGroup::initializeAllTrack(const std::string& file) {
    setTrackDict(readPlist(CCResource::getName(file)));
}

void FishGroup::createFishGroup() {
    // The counter goes up even when no name is drawn or the group is not admitted.
    ++groupCounter_;
    const std::string name = getRandFishNameWithList(1);
    if (name.empty() || !admitGroup(name)) return;
    const Value& path = findPath(static_cast<int>(getFishTypeby(name)), drawPathNumber(name));
    for (const Value& entry : path["Offset"].asArray()) {
        BaseFishActorBase* fish = takeFish(name, offsetOf(entry));
        if (!fish) continue;
        const float width = std::max(fish->getSprite()->getContentSize().width, kLeastPushOut);
        // The push is worked out from the unchanged start point for each fish, so unlike in a
        // prize group it does not add up along the group.
        startOnPath(fish, {enterFromEdge(fish, getInitPoint().x, width), getInitPoint().y}, path);
        addToScene(fish);
    }
}

void FishGroup::createPrizeFishGroup(bool repeat) {
    // A new draw gives tracks 5 to 9. It is remembered so that one repeat can send the same group
    // again: after a draw of 7 the repeat uses 7 and clears the memory.
    const int track = repeat ? rememberedPrizeTrack_ : kFirstPrizeTrack + random48() % kPrizeTracks;
    rememberedPrizeTrack_ = repeat ? 0 : track;
    const Value& path = findPath(track, 1);
    for (const Value& entry : path["Offset"].asArray()) {
        BaseFishActorBase* fish = takeEntryFish(entry);
        if (!fish) continue;
        // The start point moves out with every fish, so that each follows the one before.
        const float width = fish->getSprite()->getContentSize().width;
        setInitPoint({enterFromEdge(fish, getInitPoint().x, width), getInitPoint().y});
        startOnPath(fish, getInitPoint(), path);
        addToScene(fish);
    }
}

void FishGroup::createTutorialFishGroup(int track) {
    const Value& path = findPath(track, 1);
    for (const Value& entry : path["Offset"].asArray()) {
        BaseFishActorBase* fish = takeEntryFish(entry);
        if (!fish) continue;
        // Here the measure is an eighth of the whole texture's width, not the size of the sprite.
        const float width = fish->getSprite()->getTexture()->getContentSize().width / 8;
        startOnPath(fish, {enterFromEdge(fish, getInitPoint().x, width), getInitPoint().y}, path);
        addToScene(fish);
        // Set after the fish has joined the scene, so that this order is the one that stays.
        fish->setZOrder(kTutorialFishZOrder);
    }
}

void FishGroup::cerateCircleTutorialFishGroup(int track) {
    createPrizeFishGroupByIndex(track);
}

int FishGroup::createCirclePrize() {
    if (PlayerActorBase::sharedActor()->isNewPath()) return 0;
    // Draws one of the tracks 11 to 14. The 1 returned below tells the caller that a group was
    // asked for, not how many fish came.
    createPrizeFishGroupByIndex(kFirstCircleTrack + random48() % kCircleTracks);
    return 1;
}
