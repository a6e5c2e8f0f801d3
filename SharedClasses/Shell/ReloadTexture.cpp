/*
 * Reloads the cached textures by index, in slices driven by repeated calls to loadingOneStep. The
 * first call creates the instance, whose init shows the animation, and later calls go on from
 * reloaded_ and draw a frame. The call that reaches the texture count hides the animation and
 * purges the instance, so another reload starts from index 0.
 */
#include "SharedClasses/Shell/ReloadTexture.h"

#include "SharedClasses/Shell/TimeSlice.h"
#include "bridge/Dialogs.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

ReloadTexture* theLoader = nullptr;

}  // namespace

ReloadTexture* ReloadTexture::sharedLoader() {
    if (!theLoader) {
        theLoader = new ReloadTexture;
        theLoader->init();
    }
    return theLoader;
}

void ReloadTexture::purgeLoader() {
    if (!theLoader) return;
    theLoader->removeAllChildren();
    // The pointer is cleared before the release, so sharedLoader cannot hand out an instance that
    // is being destroyed.
    std::exchange(theLoader, nullptr)->release();
    TextureCache::shared().removeUnusedTextures();
}

bool ReloadTexture::init() {
    TextureCache::shared().setIsLoading(true);
    Scene::init();
    wrapper::showLoadingAnimation();
    TextureCache::shared().setIsLoading(false);
    return true;
}

int ReloadTexture::loadingOneStep() {
    ReloadTexture* loader = sharedLoader();
    TextureCache& textures = TextureCache::shared();
    const int count = textures.texturesCount();

    const TimeSlice slice;
    while (loader->reloaded_ < count) {
        textures.reloadTexture(loader->reloaded_++);
        // Checked after the reload, so a call with textures left gets through at least one.
        if (slice.isUsedUp()) break;
    }
    loader->updateUI();
    if (loader->reloaded_ < count) return 1;

    wrapper::hideLoadingAnimation();
    purgeLoader();
    return 0;
}

void ReloadTexture::updateUI() {
    Director::shared().draw(*this);
}
