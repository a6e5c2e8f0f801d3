/*
 * Builds full paths by putting a folder name before the given path and passing the result to the
 * engine's file lookup. The folder functions all go through fullPathFromRelativePath, so a change
 * there reaches each of them.
 */
#include "libs/Orchelle/GXFileUtils.h"

#include "engine/files/Files.h"

std::string GXFileUtils::gameRootDir() {
    return engine::files::fullPath("");
}

std::string GXFileUtils::fullPathFromRelativePath(const std::string& path) {
    return engine::files::fullPath(path);
}

std::string GXFileUtils::fullMetaPathFromRelativePath(const std::string& path) {
    return fullPathFromRelativePath("GXData" + path);
}

std::string GXFileUtils::fullMusicPathFromRelativePath(const std::string& path) {
    // For example, "/theme.mp3" becomes "Music/theme.mp3" before the lookup, while "theme.mp3"
    // would become "Musictheme.mp3".
    return fullPathFromRelativePath("Music" + path);
}

std::string GXFileUtils::fullUIPathFromRelativePath(const std::string& path) {
    return fullPathFromRelativePath("UI" + path);
}

std::string GXFileUtils::fullScenePathFromRelativePath(const std::string& path) {
    return fullPathFromRelativePath("Scene" + path);
}

std::string GXFileUtils::fullActorPathFromRelativePath(const std::string& path) {
    return fullPathFromRelativePath("Actor" + path);
}

std::string GXFileUtils::fullMapPathFromRelativePath(const std::string& path) {
    return fullPathFromRelativePath("Map" + path);
}

std::string GXFileUtils::fullGameDataPathFromRelativePath(const std::string& path) {
    // Skips the asset lookup and adds no folder or separator: the path is appended directly to the
    // writable path.
    return engine::files::writablePath() + path;
}
