#pragma once

#include <jni.h>

// The static natives of the Java class org.tidalune.engine.EngineNatives, through which a host drives the engine.
// All are called on the GL thread; only the first two may come before the game's `nativeInit`.
extern "C" {

/// The folder of the package's assets and the one for the player's files.
JNIEXPORT void JNICALL Java_org_tidalune_engine_EngineNatives_nativeSetFolders(JNIEnv* env, jclass, jstring assets,
                                                                               jstring writable);
/// A number of `engine::Language`.
JNIEXPORT void JNICALL Java_org_tidalune_engine_EngineNatives_nativeSetLanguage(JNIEnv*, jclass, jint language);

/// Lets `seconds` pass. It needs no drawing in between.
JNIEXPORT void JNICALL Java_org_tidalune_engine_EngineNatives_nativeUpdate(JNIEnv*, jclass, jfloat seconds);
/// The seconds between frames that the game asks for.
JNIEXPORT jfloat JNICALL Java_org_tidalune_engine_EngineNatives_nativeGetFrameInterval(JNIEnv*, jclass);
/// Draws into the bound framebuffer of the current OpenGL ES 1.1 context. The host swaps.
JNIEXPORT void JNICALL Java_org_tidalune_engine_EngineNatives_nativeDraw(JNIEnv*, jclass);

/// `phase` is 0 began, 1 moved, 2 ended, 3 cancelled; the place is in frame pixels with y down. True when
/// something on the screen swallowed the touch.
JNIEXPORT jboolean JNICALL Java_org_tidalune_engine_EngineNatives_nativeTouch(JNIEnv*, jclass, jint phase, jint id,
                                                                              jfloat x, jfloat y);
/// Android's key code 4 (back) or 82 (menu); false for any other.
JNIEXPORT jboolean JNICALL Java_org_tidalune_engine_EngineNatives_nativeKey(JNIEnv*, jclass, jint code);

JNIEXPORT void JNICALL Java_org_tidalune_engine_EngineNatives_nativeResignActive(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_org_tidalune_engine_EngineNatives_nativeEnterBackground(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_org_tidalune_engine_EngineNatives_nativeEnterForeground(JNIEnv*, jclass);
}
