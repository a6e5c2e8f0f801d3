/*
 * Turns the host's Java calls into calls on the engine's shared objects. Strings are copied out of
 * Java, and numbers are checked or clamped before they are cast or used. Time and drawing arrive
 * separately: one call ticks the `Director`, another draws it. The life-cycle calls do nothing
 * while there is no current `Application`.
 */
#include "engine/input/Natives.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr jint kBackKey = 4;
constexpr jint kMenuKey = 82;
/// After a stall the game goes on from where it was, instead of leaping.
constexpr float kLongestFrame = 0.1f;

// A null string, or one whose characters cannot be fetched, becomes "". The text is copied before
// the release, after which `characters` must not be read.
std::string textOf(JNIEnv* env, jstring string) {
    const char* characters = string ? env->GetStringUTFChars(string, nullptr) : nullptr;
    if (!characters) return "";
    std::string text = characters;
    env->ReleaseStringUTFChars(string, characters);
    return text;
}

}  // namespace

void Java_org_tidalune_engine_EngineNatives_nativeSetFolders(JNIEnv* env, jclass, jstring assets, jstring writable) {
    files::setAssetFolder(textOf(env, assets));
    files::setWritableFolder(textOf(env, writable));
}

void Java_org_tidalune_engine_EngineNatives_nativeSetLanguage(JNIEnv*, jclass, jint language) {
    // Checked before the cast, so -1 or a number above `Russian` gives English and not an invalid
    // enum value.
    const bool known = language >= 0 && language <= static_cast<jint>(Language::Russian);
    Application::setCurrentLanguage(known ? static_cast<Language>(language) : Language::English);
}

void Java_org_tidalune_engine_EngineNatives_nativeUpdate(JNIEnv*, jclass, jfloat seconds) {
    // A gap of 0.25 seconds passes as 0.1, and a negative one as 0.
    Director::shared().tick(std::clamp(seconds, 0.0f, kLongestFrame));
}

jfloat Java_org_tidalune_engine_EngineNatives_nativeGetFrameInterval(JNIEnv*, jclass) {
    return static_cast<jfloat>(Director::shared().getAnimationInterval());
}

void Java_org_tidalune_engine_EngineNatives_nativeDraw(JNIEnv*, jclass) {
    Director::shared().draw();
}

jboolean Java_org_tidalune_engine_EngineNatives_nativeTouch(JNIEnv*, jclass, jint phase, jint id, jfloat x, jfloat y) {
    // `Cancelled` is 3, the highest phase, so -1 or 4 is turned away before the cast.
    if (phase < 0 || phase > static_cast<jint>(TouchPhase::Cancelled)) return JNI_FALSE;
    return Input::shared().handleTouch(static_cast<TouchPhase>(phase), id, {x, y});
}

jboolean Java_org_tidalune_engine_EngineNatives_nativeKey(JNIEnv*, jclass, jint code) {
    if (code != kBackKey && code != kMenuKey) return JNI_FALSE;
    Input::shared().handleKey(code == kBackKey ? Key::Back : Key::Menu);
    // True says that the key is one of the two, not that a receiver acted on it.
    return JNI_TRUE;
}

void Java_org_tidalune_engine_EngineNatives_nativeResignActive(JNIEnv*, jclass) {
    if (Application* application = Application::current()) application->applicationWillResignActive();
}

void Java_org_tidalune_engine_EngineNatives_nativeEnterBackground(JNIEnv*, jclass) {
    if (Application* application = Application::current()) application->applicationDidEnterBackground();
}

void Java_org_tidalune_engine_EngineNatives_nativeEnterForeground(JNIEnv*, jclass) {
    if (Application* application = Application::current()) application->applicationWillEnterForeground();
}
