/*
 * Keeps one texture for each file name, whether the picture is loaded on the spot or decoded by a
 * worker thread. Both ways end in `store`, and the worker reaches it only through work posted to
 * the scheduler, so the map needs no lock.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Scheduler.h"
#include "engine/files/Files.h"
#include "engine/files/ResourceUsage.h"

namespace engine {

TextureCache& TextureCache::shared() {
    static auto* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::find(const std::string& name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second.get();
}

Texture* TextureCache::store(const std::string& name, const std::optional<Image>& image) {
    if (!image) return nullptr;
    Ref<Texture>& texture = textures_[name];
    // The same name may have been loaded while a decoder was busy with it. The first texture then
    // stays and the later picture is dropped, so all callers share one.
    if (!texture)
        texture = makeRef<Texture>(
            *image, [name] { return Image::load(name); }, name);
    return texture;
}

Texture* TextureCache::addImage(const std::string& name) {
    Texture* texture = find(name);
    if (!texture) texture = store(name, Image::load(name));
    if (texture && ResourceUsage::shared().getIsCacheEnable()) ResourceUsage::shared().record(files::fullPath(name));
    return texture;
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture*)> done) {
    if (Texture* texture = find(name)) return done(texture);
    // Destroying a future from `std::async` waits for its thread, so only finished ones are
    // dropped here.
    std::erase_if(decoders_, [](const std::future<void>& decoder) {
        return decoder.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    decoders_.push_back(std::async(std::launch::async, [this, name, done = std::move(done)]() mutable {
        // The capture `image` is initialised on the worker, so the decoding happens there and only
        // the finished picture travels to `store`.
        Scheduler::shared().post(
            [this, name, image = Image::load(name), done = std::move(done)] { done(store(name, image)); });
    }));
}

void TextureCache::remove(const std::string& name) {
    textures_.erase(name);
}

void TextureCache::removeUnusedTextures() {
    // A count of one means that only this map holds the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::clear() {
    decoders_.clear();
    textures_.clear();
}

int TextureCache::texturesCount() const {
    return static_cast<int>(Texture::all().size());
}

void TextureCache::reloadTexture(int index) {
    if (index >= 0 && index < texturesCount()) Texture::all()[index]->reload();
}

}  // namespace engine
