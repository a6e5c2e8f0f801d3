/*
 * Passes the host's events on to the game's natives, with one state deciding which of them get
 * through. Launch moves it from created to foreground, the lifecycle calls switch between
 * foreground and background, and shutdown ends it for good. While textures reload, update runs a
 * loading step in place of the game's own, and new input is dropped.
 */
#include "host/Activity.h"

#include <malloc.h>

namespace host {
namespace {

constexpr char kHasRunKey[] = "host.hasRun";
constexpr int kDeviceBackKey = 4;
/// The remote injects its taps as touch 1.
constexpr int kTouchId = 0;
constexpr int kSmallestMappedBlock = 1 << 20;

}  // namespace

Activity::Activity(JavaSide& java, const std::filesystem::path& assetFolder)
    : java_(java),
      vm_(java.getVm()),
      dialogView_(java.getDialogs(), assetFolder / "fonts", {java.getDevice().width, java.getDevice().height}) {
    // Left to itself the allocator moves blocks the size of a picture into the heap, and keeps them once freed.
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
    vm_.callNative(kEngineClass, "nativeSetFolders", assetFolder.string(), java.getProfile().getFilesFolder().string());
    vm_.callNative(kEngineClass, "nativeSetLanguage", java.getDevice().language);
}

// If the link cannot be read the path is empty, and the result is "assets" relative to the working
// folder.
std::filesystem::path Activity::findAssetFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

void Activity::createSurface() {
    vm_.callNative(kRendererClass, "nativeInit", java_.getDevice().width, java_.getDevice().height);
}

void Activity::launch() {
    if (state_ != State::Created) return;
    state_ = State::Foreground;
    createSurface();
    // The library swallows the first reload step of a process.
    vm_.callNative<int>(kRendererClass, "nativeLoading");

    KeyValueStore& store = java_.getProfile().getStore();
    // The flag is set after the native returns, so a run that breaks off in between still leaves
    // the next one as the first.
    if (!store.get(kHasRunKey).toBool()) {
        vm_.callNative(kBridgeClass, "nativeOnAppFirstRunTime");
        store.set(kHasRunKey, true);
    }
    java_.commit();
}

void Activity::update(float dt) {
    if (!isRunning()) return;
    // Runs in the background too, so answers and saves go on while the game's time stands still.
    java_.update(dt);
    if (isInBackground()) return;
    if (java_.isLoading()) {
        // The native's answer says whether another step is needed; zero lets the game's time pass
        // again.
        java_.setLoading(vm_.callNative<int>(kRendererClass, "nativeLoading") != 0);
    } else {
        vm_.callNative(kEngineClass, "nativeUpdate", dt);
    }
}

std::chrono::nanoseconds Activity::getFrameInterval() {
    const std::chrono::duration<float> interval(vm_.callNative<float>(kEngineClass, "nativeGetFrameInterval"));
    return std::chrono::round<std::chrono::nanoseconds>(interval);
}

void Activity::draw() {
    if (!isRunning()) return;
    // A reload step draws its own frame.
    if (!java_.isLoading()) vm_.callNative(kEngineClass, "nativeDraw");
    dialogView_.draw();
}

void Activity::contextWasRecreated() {
    dialogView_.contextWasRecreated();
    // Before the launch there is no surface to renew; launch creates the first one.
    if (isRunning()) createSurface();
}

void Activity::pressRemoteKey(int code) {
    if (takesInput()) vm_.callNative(kRemoteClass, "onKeyDown", code);
}

void Activity::sendPadEvent(int type, float x, float y) {
    if (takesInput()) vm_.callNative(kRemoteClass, "SKTouch", type, x, y);
}

void Activity::pressDeviceBack() {
    if (takesInput()) vm_.callNative<bool>(kEngineClass, "nativeKey", kDeviceBackKey);
}

bool Activity::touch(TouchPhase phase, float x, float y) {
    // A touch that has begun always gets its end.
    const bool isHeard = phase == TouchPhase::Began ? takesInput() : isRunning();
    return isHeard && vm_.callNative<bool>(kEngineClass, "nativeTouch", phase, kTouchId, x, y);
}

void Activity::enterBackground() {
    if (state_ != State::Foreground) return;
    state_ = State::Background;
    vm_.callNative(kEngineClass, "nativeResignActive");
    vm_.callNative(kEngineClass, "nativeEnterBackground");
    // Committed last, so that anything the two natives store is written as well.
    java_.commit();
}

void Activity::enterForeground() {
    if (state_ != State::Background) return;
    state_ = State::Foreground;
    vm_.callNative(kEngineClass, "nativeEnterForeground");
}

bool Activity::shutDown() {
    if (isRunning()) {
        // Answers still owed are delivered while the game can take them. The commit below comes
        // after its exit, so it includes what the game stores on leaving; a second call only
        // commits again.
        java_.settle();
        vm_.callNative(kBridgeClass, "nativeExitGame");
    }
    state_ = State::Ended;
    return java_.commit();
}

}  // namespace host
