/*
 * Keeps sprite sheets and finds their frames by name. A sheet's description, its texture path and
 * named rectangles, is read from the plist once; adding the sheet then loads the texture and makes
 * the frames. Removing a sheet drops only its frames, so adding it again needs no reading until
 * the description is forgotten too. When several sheets use one name, the frame added last is
 * found.
 */
#include "engine/render/SpriteFrame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"
#include "engine/files/ResourceUsage.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return autoreleased(new SpriteFrame(texture, rect));
}

SpriteFrame* SpriteFrame::createWithFile(const std::string& name) {
    Texture* texture = TextureCache::shared().addImage(name);
    // The frame covers the whole texture; without a texture there is no frame.
    return texture ? create(texture, {{}, texture->getContentSize()}) : nullptr;
}

SpriteFrameCache& SpriteFrameCache::shared() {
    static auto* cache = new SpriteFrameCache;
    return *cache;
}

SpriteFrameCache::Sheet* SpriteFrameCache::describe(const std::string& plist) {
    // The pointer leads into `sheets_` and holds until that entry is forgotten or cleared.
    if (const auto known = sheets_.find(plist); known != sheets_.end()) return &known->second;

    const Value file = readPlist(plist);
    if (file.isNull()) return nullptr;
    if (!file["texture"].isText() || !file["frames"].isDictionary()) {
        logError("%s is not a sprite sheet", plist.c_str());
        return nullptr;
    }
    // The entry is made only after the checks, so a failed plist leaves nothing behind and is read
    // again next time.
    Sheet& sheet = sheets_[plist];
    sheet.texture = files::beside(plist, file["texture"].asString());
    for (const auto& [name, frame] : file["frames"].asDictionary()) {
        // The order matters: `sheet.frames[i]` is later made from, and removed by,
        // `sheet.rects[i]`.
        sheet.rects.emplace_back(name, rectFromString(frame["rect"].asString()));
    }
    return &sheet;
}

bool SpriteFrameCache::addSheet(const std::string& plist) {
    Sheet* sheet = describe(plist);
    if (!sheet) return false;
    // Recorded before the early return, so a sheet that is already loaded counts as used too.
    if (ResourceUsage::shared().getIsCacheEnable()) ResourceUsage::shared().record(files::fullPath(plist));
    // Adding a loaded sheet again neither doubles its frames nor moves them ahead of another
    // sheet's.
    if (!sheet->frames.empty()) return true;

    Texture* texture = TextureCache::shared().addImage(sheet->texture);
    // The description stays without frames, so a later call tries the texture again.
    if (!texture) return false;
    for (const auto& [name, rect] : sheet->rects) {
        sheet->frames.push_back(makeRef<SpriteFrame>(texture, rect));
        frames_[name].push_back(sheet->frames.back());
    }
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& plist) {
    const auto found = sheets_.find(plist);
    if (found == sheets_.end()) return;
    Sheet& sheet = found->second;
    // Takes out just this sheet's frame under each name. If sheets A and B both have "coin" and B
    // came last, removing B brings A's back.
    for (std::size_t i = 0; i < sheet.frames.size(); ++i)
        std::erase(frames_[sheet.rects[i].first], sheet.frames[i].get());
    sheet.frames.clear();
}

void SpriteFrameCache::removeUnusedSheets() {
    // `removeSheet` empties the frames but erases no entry of `sheets_`, so this loop may call it.
    for (const auto& [plist, sheet] : sheets_) {
        if (sheet.frames.empty()) continue;
        // Sprites hold the texture, not the frame; the frames and the texture cache account for the other references.
        const int idleReferences = static_cast<int>(sheet.frames.size()) + 1;
        // One reference is the sheet's own; more means that somebody still uses the frame.
        const auto isHeld = [](const Ref<SpriteFrame>& frame) { return frame->getReferenceCount() > 1; };
        // For 12 frames the idle count is 13, so one sprite holding the texture makes 14 and keeps
        // the sheet.
        if (sheet.frames[0]->getTexture()->getReferenceCount() <= idleReferences &&
            std::ranges::none_of(sheet.frames, isHeld)) {
            removeSheet(plist);
        }
    }
}

void SpriteFrameCache::forgetUnloadedSheets() {
    // Only sheets without frames go; the next `addSheet` for one reads its plist again.
    std::erase_if(sheets_, [](const auto& entry) { return entry.second.frames.empty(); });
}

void SpriteFrameCache::clear() {
    frames_.clear();
    sheets_.clear();
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    // Removing a sheet can leave an empty list under a name, which counts as not found.
    return found == frames_.end() || found->second.empty() ? nullptr : found->second.back();
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) const {
    SpriteFrame* frame = find(name);
    // Unlike `find`, a miss is reported, with a suffix that tells a frame from a file.
    if (!frame) files::reportMissing(name + " (frame)");
    return frame;
}

}  // namespace engine
