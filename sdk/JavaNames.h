#pragma once

#include <algorithm>
#include <string>

#include "sdk/Settings.h"

// The names that follow from the Java package root, for the library and for whatever hosts it.

#define JAVA_JOIN_(root, package, owner, method) Java_##root##_##package##_##owner##_##method
#define JAVA_JOIN(root, package, owner, method) JAVA_JOIN_(root, package, owner, method)
#define JAVA_QUOTE_(name) #name
#define JAVA_QUOTE(name) JAVA_QUOTE_(name)

/// The symbol of a native method.
#define JAVA_SYMBOL(package, owner, method) JAVA_JOIN(TIDALUNE_JAVA_ROOT, package, owner, method)

/// Starts a native method: `JAVA_NATIVE(void, lib, Renderer, nativeInit)(JNIEnv*, jclass, jint w, jint h) {...}`.
#define JAVA_NATIVE(Result, package, owner, method) \
    extern "C" JNIEXPORT Result JNICALL JAVA_SYMBOL(package, owner, method)

namespace java {

/// The full path of a class under the package root, from its path below it ("lib/NativeWrapper").
inline std::string classPath(const std::string& belowRoot) {
    std::string root = JAVA_QUOTE(TIDALUNE_JAVA_ROOT);
    std::ranges::replace(root, '_', '/');
    return root + '/' + belowRoot;
}

}  // namespace java
