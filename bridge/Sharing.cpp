/*
 * Posts the player's screenshot, with a ready-made text, to one of three social services through
 * the Java host. Each `shareItemWithDesignedInfo` checks the network first, then builds its text,
 * wraps it with the picture in a `ShareItem` and hands that to its own `shareItem`. All three end
 * in `send`, which checks the edition's switches and makes the Java call. The Weibo text rotates
 * through a list, and its position is kept in the key-value store between calls.
 */
#include "bridge/Sharing.h"

#include "app/ModuleCustomConfig.h"
#include "bridge/Device.h"
#include "bridge/Java.h"
#include "bridge/Store.h"
#include "engine/core/Text.h"
#include "engine/files/Files.h"
#include "extern/CCResource.h"
#include "sdk/Settings.h"

namespace wrapper {
namespace {

constexpr char kDefaultImage[] = "default_sharing_img.jpg";
constexpr char kWeiboTemplateKey[] = "WeiBoAdd";

/// Each takes the name of the platform.
constexpr const char* kWeiboSentences[] = {
    "我%s版#Tidalune#玩的可好了，不信的看图！ ",
    "我正在玩%s版#Tidalune#，看我到第几级了！ ",
    "%s版#Tidalune#更新后也太爽了吧！ ",
    "一直玩的%s版#Tidalune#，跟曾经在游戏厅里的一样。看着金币哗哗进账有爽到的感觉。 ",
    "%s版#Tidalune#比炒股还刺激。各种瞌睡各种困都消失了。O(∩_∩)O",
};

// Takes the sentence at the stored position and moves the position on by one, wrapping at the end:
// with five sentences, position 4 is used and 0 is stored. The position moves as soon as the text
// is composed, even if `send` then drops the item.
std::string composeNextWeiboText() {
    constexpr int kCount = std::size(kWeiboSentences);
    int index = getIntegerForKey(kWeiboTemplateKey, 0);
    // The stored number may lie outside the list, for instance if the list has become shorter, and
    // would then index past its end.
    if (index < 0 || index >= kCount) index = 0;
    setIntegerForKey(kWeiboTemplateKey, (index + 1) % kCount);
    return engine::format(kWeiboSentences[index], "android") + "（分享自" + settings::kWeiboHandle + ' ' +
           ModuleCustomConfig::strShareURL + "） ";
}

// Calls the host's notification as a side effect when there is no network, so ask once for each
// share.
bool isOnline() {
    if (networkAvailable()) return true;
    networkUnAvailableNotify();
    return false;
}

/// The player's screenshot, or the game's own picture when none has been taken.
ShareItem makeSnapshotItem(const std::string& text) {
    const std::string path = engine::files::writablePath() + kSnapshotFileName;
    // The default picture is written under the snapshot's own name, because the item passes a path
    // and not the image data. A later share finds that file and skips the copy.
    if (!engine::files::exists(path)) {
        const auto picture = engine::files::read(CCResource::getNameWithLang(kDefaultImage));
        if (picture) engine::files::write(path, *picture);
    }
    // The words go into the title as well, since `send` passes the title to Java but not `text`.
    return {.shareType = ShareTypeImage, .image = path, .title = text, .text = text};
}

void send(const char* method, bool isSupported, const ShareItem& item) {
    // A dropped item is silent: the caller gets neither a result nor a message.
    if (!isSupported || ModuleCustomConfig::disableShareKit) return;
    java::call(method, java::Table{{"shareType", item.shareType},
                                   {"URL", item.URL},
                                   {"image", item.image},
                                   {"title", item.title},
                                   {"tags", item.tags}});
}

// `shareType` is a plain int in the item, so the default case covers any number outside the enum
// as well as `ShareTypeUndefined`.
const char* nameOfType(int shareType) {
    switch (shareType) {
        case ShareTypeURL: return "ShareTypeURL";
        case ShareTypeText: return "ShareTypeText";
        case ShareTypeImage: return "ShareTypeImage";
        case ShareTypeFile: return "ShareTypeFile";
        default: return "ShareTypeUndefined";
    }
}

}  // namespace

std::string ShareItem::toString() const {
    return engine::format("{\n    shareType:%s\n    URL:%s\n    image:%s\n    title:%s\n    text:%s\n    tags:%s\n}",
                          nameOfType(shareType), URL.c_str(), image.c_str(), title.c_str(), text.c_str(), tags.c_str());
}

void SHKSinaWeiboWrapper::shareItemWithDesignedInfo() {
    // The network check comes before the text is composed, so an attempt made offline does not use
    // up a sentence.
    if (isOnline()) shareItem(makeSnapshotItem(composeNextWeiboText()));
}

void SHKSinaWeiboWrapper::shareItem(const ShareItem& item) {
    send("shareItem", ModuleCustomConfig::supportSinaWeibo, item);
}

void SHKFacebookWrapper::shareItemWithDesignedInfo() {
    if (!isOnline()) return;
    shareItem(makeSnapshotItem(
        engine::format("Tidalune is fun! Check out my screenshot. Get this game for free (%s) and show me your "
                       "achievements. And let's like it on Facebook.(%s)",
                       settings::kShareLink, settings::kFanPageAddress)));
}

void SHKFacebookWrapper::shareItem(const ShareItem& item) {
    send("shareItemToFacebook", ModuleCustomConfig::supportFacebook, item);
}

void SHKTwitterWrapper::shareItemWithDesignedInfo() {
    if (!isOnline()) return;
    shareItem(makeSnapshotItem(
        engine::format("%s is so fun! Check out my screenshot.Get it for free: %s . Let's go fishings!",
                       settings::kTwitterHandle, settings::kShareLink)));
}

void SHKTwitterWrapper::shareItem(const ShareItem& item) {
    send("shareItemToTwitter", ModuleCustomConfig::supportTwitter, item);
}

}  // namespace wrapper
