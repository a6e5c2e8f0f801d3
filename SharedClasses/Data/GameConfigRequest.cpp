/*
 * Checks whether the server offers a newer configuration and, if so, caches it. Control passes
 * through the Java side twice: startRequest asks for the version, JSONLoaderDidLoad compares the
 * reply with the stored number and requests the file, and decryptGameConfig receives it.
 * fileVersion_ carries the offered number from the second step to the third, which stores it. An
 * accepted reply, a failure and a delivered file each end up calling ADController's
 * updateGameConfig.
 */
#include "SharedClasses/Data/GameConfigRequest.h"

#include <string_view>

#include "SharedClasses/Data/ADController.h"
#include "SharedClasses/Data/TLGameDataManager.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/Device.h"
#include "bridge/Store.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "sdk/CDictionaryDataGather.h"
#include "sdk/CGameDataManager.h"

using FennickSDK::CDictionaryDataGather;

namespace {

constexpr char kVersionKey[] = "gameconfig_version";

}  // namespace

GameConfigRequest* GameConfigRequest::shareGameConfigRequest() {
    static GameConfigRequest request;
    return &request;
}

void GameConfigRequest::startRequest() {
    if (ModuleCustomConfig::disableGameConfigDownload) return;
    // The server takes the parameters straight after the action's path, without a separator.
    wrapper::getGameConfig(URLencode(engine::format(
        "%s/qvtn/index.php?Mero1androidconfig/getConfig/appname=mero1&appversion=%s&apptype=android"
        "&canal=%06d",
        settings::gameServerAddress.c_str(), wrapper::getVersionName().c_str(), ModuleCustomConfig::nChannalID)));
}

// Leaves the ?, &, = and / of a URL alone, so a whole address can be passed in. A refused
// character becomes its two-digit hex code: an opening parenthesis is 0x28 and turns into %28.
std::string GameConfigRequest::URLencode(const std::string& text) {
    constexpr std::string_view kRefused = ";@+$!'()*";
    std::string encoded;
    for (const char character : text) {
        encoded +=
            kRefused.find(character) == kRefused.npos ? std::string(1, character) : engine::format("%%%02X", character);
    }
    return encoded;
}

void GameConfigRequest::JSONLoaderDidLoad(const std::string& text) {
    // The flag closes at the first reply, so a second one cannot start another download while the
    // first is under way.
    if (!cannotWriteToLocal_) return;
    cannotWriteToLocal_ = false;
    ADController::sharedADController()->updateGameConfig();

    const CDictionaryDataGather reply(text);
    const auto info = reply.GetSubDictionary("info");
    if (reply.GetItemStringValue("status") != "ok" || !info || !info->isObject()) return;

    fileVersion_ = wrapper::getIntegerForKey(kVersionKey);
    const int offered = info->GetItemIntValue("version");
    // With 5 stored, an offer of 5 ends here, while 6 goes on to the download.
    if (offered == 0 || offered <= fileVersion_) return;
    fileVersion_ = offered;
    if (const auto url = info->GetItemStringValue("url")) {
        fileUrl_ = *url;
        wrapper::downloadGameConfig(fileUrl_);
    }
}

void GameConfigRequest::JSONLoaderDidFailedLoad(const std::string& text) {
    ADController::sharedADController()->updateGameConfig();
}

void GameConfigRequest::decryptGameConfig(const std::string& enciphered) {
    // The cipher has no check of its own, so a damaged download shows only in that it is not JSON.
    const auto text = FennickSDK::CGameDataManager::Decrypt(enciphered);
    if (text && CDictionaryDataGather(*text).isObject()) {
        engine::log("Game config data from server:-------------->%s", text->c_str());
        if (writeToLocallyData(*text)) {
            // Stored only once the cache file is written. A failed write leaves the old number in
            // place, so a later check still sees the offered version as newer.
            wrapper::setIntegerForKey(kVersionKey, fileVersion_);
            wrapper::dataFlush();
        }
    }
    ADController::sharedADController()->updateGameConfig();
    cannotWriteToLocal_ = true;
}

bool GameConfigRequest::writeToLocallyData(const std::string& text) {
    return TLGameDataManager::writeCacheFile(kCacheFile, text);
}
