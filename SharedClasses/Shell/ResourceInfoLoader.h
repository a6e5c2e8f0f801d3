#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/files/ResourceUsage.h"
#include "engine/render/Texture.h"

/// The kinds of engine::ResourceInfo.
enum ResourceKind {
    kResourceTexture = 1,
    kResourceSpriteFrames = 2,
    kResourceEffect = 3,
    kResourceMusic = 4,
    kResourceFishTrack = 5,
    kResourceFishFactory = 6,
    kResourceSceneSetting = 7,
    kResourceAttackTable = 8,
    kResourceFishIdTable = 9,
    kResourceStimulateIdTable = 10,
};

/// The bit of a stage in engine::ResourceInfo::stageBits; 0 for a number that has none.
constexpr int stageBit(int stage) {
    return stage >= 0 && stage < 31 ? 1 << stage : 0;
}

/// Loads each kind of resource that a preload list can name, and keeps the textures it loaded alive. It also tells the
/// engine's usage cache what a file's logical name is. The one instance lives as long as the process.
class ResourceInfoLoader : public engine::ResourceUsageDelegate {
public:
    static ResourceInfoLoader* sharedLoader();

    bool cache(const std::string& path, const std::string& extension, engine::ResourceInfo& entry) override;
    /// `async` applies to textures only.
    virtual void load(const engine::ResourceInfo& entry, bool async);
    /// Lets go of the recorded textures that not every stage uses, then has the engine drop the unused ones.
    virtual void removeUnusedResourceInfo();
    /// Whether stages 1, 2 and 3 all use it.
    virtual bool isGeneric(const engine::ResourceInfo& entry) const;
    /// Lets go of one texture, by its logical name or its file.
    void removeResourceByKey(const std::string& name);

    /// Starts loading the recorded generic textures in the background, one a frame.
    void loadGenericResourceAsync();
    virtual void doLoadGenericResourceAsync(float dt);
    void callbackAboutLoadGeneric(engine::Texture* texture);

    /// The stage that is being loaded or played.
    virtual int getStageId() const { return stageId_; }
    virtual void setStageId(int stage) { stageId_ = stage; }

private:
    ResourceInfoLoader();

    void loadTexture(const std::string& file, bool async);
    void loadFishTrack(const std::string& name, const std::string& file);

    std::map<std::string, engine::Ref<engine::Texture>> textures_;
    std::set<std::string> languageSuffixes_;
    std::set<std::string> resolutionSuffixes_;
    engine::ResourceInfoMap::const_iterator nextGeneric_;
    int stageId_ = 0;
};
