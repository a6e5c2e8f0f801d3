#pragma once

#include <string>

/// Full paths of the framework's asset folders. The folder name and the path are joined as they are, so the path
/// should begin with a slash.
class GXFileUtils {
public:
    static std::string gameRootDir();
    static std::string fullPathFromRelativePath(const std::string& path);
    static std::string fullMetaPathFromRelativePath(const std::string& path);
    static std::string fullMusicPathFromRelativePath(const std::string& path);
    static std::string fullUIPathFromRelativePath(const std::string& path);
    static std::string fullScenePathFromRelativePath(const std::string& path);
    static std::string fullActorPathFromRelativePath(const std::string& path);
    static std::string fullMapPathFromRelativePath(const std::string& path);
    /// Under the writable path.
    static std::string fullGameDataPathFromRelativePath(const std::string& path);
};
