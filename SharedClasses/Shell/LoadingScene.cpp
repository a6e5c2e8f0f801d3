/*
 * Works through a map of resources from a scheduled callback, so that the progress bar can be
 * redrawn between batches. initWith takes over the map and puts the cursor at its start, and
 * onEnter starts the callback. A tick loads entries until its time slice is used up or the count
 * reaches the total. On reaching the total the callback unschedules itself, and the delegate is
 * told after a short hold.
 */
#include "SharedClasses/Shell/LoadingScene.h"

#include "SharedClasses/Shell/LoadingLayer.h"
#include "SharedClasses/Shell/ResourceInfoLoader.h"
#include "SharedClasses/Shell/TimeSlice.h"
#include "engine/Engine.h"
#include "extern/CCBReader/CCBReader.h"
#include "extern/CCResource.h"

using namespace engine;

namespace {

/// How long the full bar stays on screen.
constexpr float kFullBarSeconds = 0.2f;

}  // namespace

LoadingScene* LoadingScene::loadingSceneWith(ResourceInfoMap list, LoadingDelegate* delegate) {
    auto* scene = autoreleased(new LoadingScene);
    return scene->initWith(std::move(list), delegate) ? scene : nullptr;
}

bool LoadingScene::initWith(ResourceInfoMap list, LoadingDelegate* delegate) {
    if (!Scene::init() || !delegate) return false;
    delegate_ = delegate;
    list_ = std::move(list);
    // The cursor points into the scene's own list_, so it is set after the move, and list_ must
    // stay unchanged while loading runs.
    next_ = list_.begin();
    total_ = static_cast<int>(list_.size());
    loaded_ = 0;

    layer_ = CCBReader::nodeGraphFromFile<LoadingLayer>(CCResource::getNameWithLang("GUI_Loading.ccb"));
    if (layer_) layer_->initWithResourCount(total_);
    addChild(layer_);
    return true;
}

void LoadingScene::onEnter() {
    Scene::onEnter();
    schedule(&LoadingScene::loadingCallBack);
}

void LoadingScene::loadingCallBack(float dt) {
    // Not before now is the previous scene gone, and with it the last user of its pictures.
    if (loaded_ == 0) Director::shared().purgeCachedData();

    const TimeSlice slice;
    // With an empty list the loop is skipped, and updatePercent ends the loading on the first
    // tick.
    while (loaded_ < total_) {
        loadOneResource();
        // Checked after the load, so a tick gets through at least one entry even when that entry
        // alone outlasts the slice.
        if (slice.isUsedUp()) break;
    }
    updatePercent();
}

void LoadingScene::loadOneResource() {
    ResourceInfoLoader* loader = ResourceInfoLoader::sharedLoader();
    const ResourceInfo& entry = (next_++)->second;
    if (entry.stageBits & stageBit(loader->getStageId())) loader->load(entry, false);
    ++loaded_;
}

void LoadingScene::updatePercent() {
    if (layer_) layer_->updatePercent(loaded_);
    if (loaded_ < total_) return;
    unschedule(&LoadingScene::loadingCallBack);
    scheduleOnce(&LoadingScene::complete, kFullBarSeconds);
}

void LoadingScene::complete(float dt) {
    delegate_->loadingComplete();
}
