/*
 * Turns resource entries into loaded resources, and file paths back into entries. load resolves
 * the file for the set and language and hands it to the subsystem for its kind; textures are also
 * held in textures_ by file, which makes a repeated request return early. cache goes the other
 * way: it strips the root and the suffixes gathered in the constructor from a path, and adds the
 * current stage's bit. Those bits decide which textures loadGenericResourceAsync fetches in the
 * background and which ones removeUnusedResourceInfo lets go.
 */
#include "SharedClasses/Shell/ResourceInfoLoader.h"

#include "Classes/Data/GameSetting.h"
#include "Classes/Fish/FishGroup.h"
#include "SharedClasses/Data/SceneSettingDataModel.h"
#include "SharedClasses/Fish/FishFactoryManager.h"
#include "engine/Engine.h"
#include "extern/CCResource.h"

using namespace engine;

namespace {

/// Removes the last occurrence of each suffix; true when there was any.
bool stripSuffixes(std::string& name, const std::set<std::string>& suffixes) {
    bool stripped = false;
    for (const std::string& suffix : suffixes) {
        const std::size_t at = name.rfind(suffix);
        if (at == std::string::npos) continue;
        // Cuts the suffix out from wherever it stands, so the extension after it survives: a
        // suffix "-hd" would turn "box-hd.png" into "box.png".
        name.erase(at, suffix.size());
        stripped = true;
    }
    return stripped;
}

/// "Track5" for "Track1_5.plist", whatever the stage's number before the underscore; empty for another kind of name.
std::string trackKey(const std::string& name) {
    const std::size_t underscore = name.find('_');
    const std::size_t extension = name.rfind(".plist");
    // In "Track1_5.plist" the underscore is at 6 and the extension at 8, which leaves the one
    // character "5". In "Track1_.plist" the extension is at 7, directly after the underscore, so
    // there is no number and the key is empty.
    if (underscore == std::string::npos || extension == std::string::npos || extension <= underscore + 1) return {};
    return "Track" + name.substr(underscore + 1, extension - underscore - 1);
}

std::string fileOf(const ResourceInfo& entry) {
    return entry.withLanguage ? CCResource::getNameWithLang(entry.name) : CCResource::getName(entry.name);
}

void loadSceneSetting(const std::string& file) {
    const Value settings = readPlist(file);
    // A file that does not read as a dictionary leaves the model's present settings as they are.
    if (settings.isDictionary()) SceneSettingDataModel::sharedModel()->initWithDictionary(settings);
}

}  // namespace

ResourceInfoLoader::ResourceInfoLoader() : nextGeneric_(ResourceUsage::shared().getEntries().end()) {
    ResourceUsage::shared().setDelegate(this);
    for (int language = 0; language < kLanguageCount; ++language) {
        languageSuffixes_.insert(CCResource::getLanguageSuffix(language));
    }
    for (const CCResource::Info& set : CCResource::getAllInfo()) {
        resolutionSuffixes_.insert(set.suffix);
    }
    // stripSuffixes would find an empty suffix in any name and answer true, marking files as
    // language-dependent that are not. A language without a suffix therefore must not stay in the
    // set.
    languageSuffixes_.erase("");
    resolutionSuffixes_.erase("");
}

ResourceInfoLoader* ResourceInfoLoader::sharedLoader() {
    static auto* const loader = new ResourceInfoLoader;
    return loader;
}

void ResourceInfoLoader::load(const ResourceInfo& entry, bool async) {
    const std::string file = fileOf(entry);
    switch (entry.kind) {
        case kResourceTexture: loadTexture(file, async); break;
        case kResourceSpriteFrames: SpriteFrameCache::shared().addSheet(file); break;
        // Sounds are the same for every set and language.
        case kResourceEffect: Audio::shared().preloadEffect(entry.name); break;
        case kResourceMusic: Audio::shared().preloadBackgroundMusic(entry.name); break;
        case kResourceFishTrack: loadFishTrack(entry.name, file); break;
        case kResourceFishFactory: FishFactoryManager::shareFishFactoryManager(); break;
        case kResourceSceneSetting: loadSceneSetting(file); break;
        case kResourceAttackTable: GameSetting::sharedGameSetting()->loadAttackArray(); break;
        case kResourceFishIdTable: GameSetting::sharedGameSetting()->loadFishIdArray(); break;
        case kResourceStimulateIdTable: GameSetting::sharedGameSetting()->loadStimulateIdArray(); break;
        default: break;
    }
}

void ResourceInfoLoader::loadTexture(const std::string& file, bool async) {
    if (textures_.contains(file)) return;
    if (async) {
        // The texture is recorded when the callback runs, so until then a second request for the
        // file goes to the cache again. Capturing this relies on the one instance never being
        // deleted.
        TextureCache::shared().addImageAsync(file, [this](Texture* texture) { callbackAboutLoadGeneric(texture); });
    } else if (Texture* texture = TextureCache::shared().addImage(file)) {
        // A failed load is not recorded, so a later request tries again.
        textures_[file] = texture;
    }
}

void ResourceInfoLoader::loadFishTrack(const std::string& name, const std::string& file) {
    const std::string key = trackKey(name);
    ENGINE_ASSERT(!key.empty());
    if (key.empty()) return;
    Value track = readPlist(file);
    if (!track.isDictionary()) return;
    // Adjusted in place before the hand-over, since the value is moved into the group on the next
    // line.
    FishGroupBase::adjustTrack(track);
    FishGroup::shareFishGroup()->addTrack(key, std::move(track));
}

bool ResourceInfoLoader::isGeneric(const ResourceInfo& entry) const {
    constexpr int kFirstThreeStages = stageBit(1) | stageBit(2) | stageBit(3);
    // The mask is 2 + 4 + 8 = 14. Bits 6, for stages 1 and 2, do not pass; bits 30, for stages 1
    // to 4, do.
    return (entry.stageBits & kFirstThreeStages) == kFirstThreeStages;
}

void ResourceInfoLoader::loadGenericResourceAsync() {
    // Calling this again goes back to the first entry; loadTexture then skips the textures that
    // are already held.
    nextGeneric_ = ResourceUsage::shared().getEntries().begin();
    schedule(&ResourceInfoLoader::doLoadGenericResourceAsync);
}

void ResourceInfoLoader::doLoadGenericResourceAsync(float dt) {
    const ResourceUsage& usage = ResourceUsage::shared();
    // An enabled usage cache ends the pass instead of pausing it; loadGenericResourceAsync has to
    // be called to start over.
    if (usage.getIsCacheEnable() || nextGeneric_ == usage.getEntries().end()) {
        unschedule(&ResourceInfoLoader::doLoadGenericResourceAsync);
        return;
    }
    // The cursor moves on by one entry a call, so an entry that does not qualify uses up its frame
    // too.
    const ResourceInfo& entry = (nextGeneric_++)->second;
    if (entry.kind == kResourceTexture && !entry.name.empty() && isGeneric(entry)) load(entry, true);
}

void ResourceInfoLoader::callbackAboutLoadGeneric(Texture* texture) {
    // Filed under the texture's own key, which has to equal the file name for loadTexture and the
    // removals to find it.
    if (texture && !texture->getKey().empty()) textures_[texture->getKey()] = texture;
}

bool ResourceInfoLoader::cache(const std::string& path, const std::string& extension, ResourceInfo& entry) {
    const bool isSheet = extension == ".plist" && path.find("UI") != std::string::npos;
    // Other files are turned down before the entry is touched. A .plist counts as a sheet if "UI"
    // occurs anywhere in its path.
    if (extension != ".png" && !isSheet) return false;

    std::string name = path;
    const std::string root = files::fullPath("");
    if (const std::size_t at = name.find(root); at != std::string::npos) name.erase(0, at + root.size());
    entry.withLanguage = stripSuffixes(name, languageSuffixes_);
    stripSuffixes(name, resolutionSuffixes_);

    entry.kind = isSheet ? kResourceSpriteFrames : kResourceTexture;
    entry.name = std::move(name);
    entry.notTexture = isSheet;
    // Bits are added and not replaced, so a file met in stages 1, 2 and 3 goes from 2 to 6 to 14
    // and becomes generic.
    entry.stageBits |= stageBit(stageId_);
    return true;
}

void ResourceInfoLoader::removeResourceByKey(const std::string& name) {
    textures_.erase(CCResource::getName(name));
}

void ResourceInfoLoader::removeUnusedResourceInfo() {
    for (const auto& [key, entry] : ResourceUsage::shared().getEntries()) {
        // The references held here go before the cache is asked to clean up, because a texture
        // still held would count as used.
        if (!isGeneric(entry)) textures_.erase(fileOf(entry));
    }
    TextureCache::shared().removeUnusedTextures();
}
