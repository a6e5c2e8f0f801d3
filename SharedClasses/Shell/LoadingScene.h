#pragma once

#include "SharedClasses/Shell/LoadingDelegate.h"
#include "engine/files/ResourceUsage.h"
#include "engine/scene/Node.h"

class LoadingLayer;

/// Loads a list of resources behind a progress bar, a slice of time at each frame, and then tells its delegate.
/// Entries that are not marked for the resource loader's stage are counted but not loaded. The director owns it.
class LoadingScene : public engine::Scene {
public:
    /// Autoreleased; null without a delegate.
    static LoadingScene* loadingSceneWith(engine::ResourceInfoMap list, LoadingDelegate* delegate);
    bool initWith(engine::ResourceInfoMap list, LoadingDelegate* delegate);

    void onEnter() override;

    int getLoadedCount() const { return loaded_; }

private:
    void loadingCallBack(float dt);
    void loadOneResource();
    void updatePercent();
    void complete(float dt);

    engine::ResourceInfoMap list_;
    engine::ResourceInfoMap::const_iterator next_;
    int total_ = 0;
    int loaded_ = 0;
    LoadingDelegate* delegate_ = nullptr;
    LoadingLayer* layer_ = nullptr;
};
