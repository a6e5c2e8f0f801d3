#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture, in pixels from its top left.
class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, const Rect& rect) : texture_(texture), rect_(rect) {}

    static SpriteFrame* create(Texture* texture, const Rect& rect);
    /// The whole of a picture file; null when it cannot be loaded.
    static SpriteFrame* createWithFile(const std::string& name);

    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }

private:
    Ref<Texture> texture_;
    Rect rect_;
};

/// The frames of the loaded sheets, by frame name. Sprites and animations keep theirs when a sheet is removed.
///
/// A sheet is a property list: "texture" names the picture beside it, and "frames" has a "rect" for each name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Cheap when the sheet is already loaded. False when it cannot be read.
    bool addSheet(const std::string& plist);
    /// Silent when the sheet is not loaded.
    void removeSheet(const std::string& plist);
    /// Forgets one frame until its sheet is loaded anew. Silent when there is none of that name.
    void removeFrame(const std::string& name) { frames_.erase(name); }
    /// Drops the sheets of which no frame is in use.
    void removeUnusedSheets();
    /// Sheets that are not loaded are read from their files again when they are next added.
    void forgetUnloadedSheets();
    void clear();

    /// Null, and reported as a missing file, when no loaded sheet has the frame.
    SpriteFrame* get(const std::string& name) const;
    /// Null, quietly.
    SpriteFrame* find(const std::string& name) const;

private:
    struct Sheet {
        std::string texture;
        std::vector<std::pair<std::string, Rect>> rects;
        std::vector<Ref<SpriteFrame>> frames;
    };

    Sheet* describe(const std::string& plist);

    /// Every sheet that was ever read. Some are removed and added again many times a second, so this is kept.
    std::map<std::string, Sheet> sheets_;
    /// For each name, the frames of the loaded sheets that have it; the last one counts.
    std::unordered_map<std::string, std::vector<SpriteFrame*>> frames_;
};

}  // namespace engine
