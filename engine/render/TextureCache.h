#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// The textures of picture files, by file name. Whoever uses a texture keeps it when the cache drops it.
class TextureCache {
public:
    static TextureCache& shared();

    /// Loads the picture unless it is there; null when it cannot be loaded.
    Texture* addImage(const std::string& name);
    /// Decodes on another thread, then calls `done` on the GL thread, with null after a failure.
    void addImageAsync(const std::string& name, std::function<void(Texture*)> done);
    /// Blocks until every picture under way is decoded, so that it arrives at the next frame.
    void waitForDecoders() { decoders_.clear(); }
    Texture* find(const std::string& name) const;

    void remove(const std::string& name);
    void removeUnusedTextures();
    void clear();

    /// For reloading after a lost context: the number of living textures, rendered text included, and the upload
    /// of one of them.
    int texturesCount() const;
    void reloadTexture(int index);
    void setIsLoading(bool loading) { loading_ = loading; }
    bool getIsLoading() const { return loading_; }

private:
    Texture* store(const std::string& name, const std::optional<Image>& image);

    std::map<std::string, Ref<Texture>> textures_;
    std::vector<std::future<void>> decoders_;
    bool loading_ = false;
};

}  // namespace engine
