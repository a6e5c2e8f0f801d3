#pragma once

#include <jni.h>

#include "sdk/JavaNames.h"

// The ways in which the Java side starts the library. The natives of the bridge and of the engine are with them.

/// The GL surface exists: the first one launches the game, and a later one means that the GL context was lost.
JAVA_NATIVE(void, lib, Renderer, nativeInit)(JNIEnv*, jclass, jint width, jint height);

/// Called once a frame while the renderer is in its loading state. Answers 1 while textures remain to be reloaded.
JAVA_NATIVE(jint, lib, Renderer, nativeLoading)(JNIEnv*, jclass);

/// Puts the Java renderer into its loading state, or takes it out.
extern "C" JNIEXPORT void setIsLoading(bool loading);
