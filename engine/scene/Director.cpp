/*
 * Runs the frame loop. While animating, `tick` advances the actions, then the scheduler, then
 * changes the scene and takes a due snapshot; drawing is a separate call. A requested scene waits
 * in `next_` until that point, so the running scene is not torn down in the middle of its own
 * callbacks.
 */
#include "engine/scene/Director.h"

#include <utility>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/scene/ParticleRecipe.h"
#include "engine/text/TextRaster.h"

namespace engine {

Director& Director::shared() {
    static auto* director = new Director;
    return *director;
}

void Director::replaceScene(Scene* scene) {
    // A scene that is passed over never exits, and its actions may hold it.
    const Ref<Scene> passedOver = std::exchange(next_, scene);
    // A scene that is requested twice, or that is still running, will be needed again and must
    // keep its actions.
    if (passedOver && passedOver != scene && passedOver != running_) passedOver->cleanup();
}

void Director::tick(float dt) {
    if (animating_) {
        ActionRunner::tickAll(dt);
        Scheduler::shared().tick(dt);
        if (next_) switchScene();
        // The path is emptied as it is used, so one request writes one file. The scene has already
        // changed, so the picture shows the new one.
        if (isSnapshotDue()) captureFrame().save(std::exchange(snapshotPath_, {}));
    }
    // This also runs while stopped, or autoreleased objects would pile up.
    drainAutoreleasePool();
}

void Director::dismissScene() {
    // The local reference keeps the scene alive through its own callbacks, during which it still
    // counts as the running one.
    const Ref<Scene> scene = running_;
    if (!scene) return;
    scene->onExit();
    scene->cleanup();
    running_.reset();
}

void Director::switchScene() {
    const Ref<Scene> scene = std::move(next_);
    // Asking for the running scene neither exits nor re-enters it.
    if (scene == running_) return;
    dismissScene();
    running_ = scene;
    scene->onEnter();
}

void Director::draw() {
    if (running_) return draw(*running_);
    Renderer::shared().beginFrame();
}

void Director::draw(Node& node) {
    Renderer::shared().beginFrame();
    node.visit({});
    Renderer::shared().flush();
}

Image Director::captureFrame() {
    const Size pixels = View::shared().getFrameSize();
    if (!View::shared().hasFrame()) return {};
    const auto target =
        makeRef<RenderTexture>(static_cast<int>(pixels.width), static_cast<int>(pixels.height), visibleRect());
    target->begin();
    if (running_) running_->visit({});
    target->end();
    return target->toImage();
}

void Director::purgeCachedData() {
    // Sheets go first: their frames hold references to textures, which would otherwise still look
    // used in the next step.
    SpriteFrameCache::shared().removeUnusedSheets();
    TextureCache::shared().removeUnusedTextures();
    purgeFonts();
}

void Director::purgeCachedFileData() {
    SpriteFrameCache::shared().forgetUnloadedSheets();
    ParticleRecipe::purgeCache();
    purgeFonts();
}

void Director::end() {
    // Users are released before what they use: the waiting scene, the running scene and the pool,
    // then the caches.
    replaceScene(nullptr);
    dismissScene();
    drainAutoreleasePool();
    SpriteFrameCache::shared().clear();
    TextureCache::shared().clear();
    Scheduler::shared().clear();
    purgeFonts();
}

}  // namespace engine
