#include "app/EntryPoints.h"

#include "Classes/Shell/GameApplication.h"
#include "SharedClasses/Shell/ReloadTexture.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/Java.h"
#include "engine/Engine.h"

using namespace engine;

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
    java::setVM(vm);
    ModuleCustomConfig::applyEdition();
    return JNI_VERSION_1_4;
}

void setIsLoading(bool loading) {
    java::call({java::Class::Renderer, "setIsLoading"}, loading);
}

JAVA_NATIVE(void, lib, Renderer, nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    engine::log("----------------->frame size[w:%i,h:%i]", width, height);
    if (!Application::current()) {
        View::shared().setFrameSize({width, height});
        // It registers itself with the engine and lives as long as the process.
        (new GameApplication)->run();
        engine::log("----------------->end");
        return;
    }
    setIsLoading(true);
    Renderer::shared().contextWasRecreated();
    Notifications::shared().post("event_come_to_foreground");
}

JAVA_NATIVE(jint, lib, Renderer, nativeLoading)(JNIEnv*, jclass) {
    // The renderer also starts out in its loading state, when there is nothing to reload.
    static bool calledBefore = false;
    return std::exchange(calledBefore, true) ? ReloadTexture::loadingOneStep() : 0;
}
