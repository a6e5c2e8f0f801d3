/*
 * Fetches a notice for the player and keeps it in the key-value store. The request names the
 * version last read, and a usable reply stores the new version and text before the game scene is
 * told to refresh. The version read and the version received have separate keys, so storing a
 * notice does not mark it as read.
 */
#include "SharedClasses/Data/GameNoticeRequest.h"

#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "bridge/Device.h"
#include "bridge/Store.h"
#include "engine/core/Text.h"
#include "extern/CCResource.h"
#include "sdk/CDictionaryDataGather.h"
#include "sdk/Settings.h"

GameNoticeRequest* GameNoticeRequest::shareGameNoticeRequest() {
    static GameNoticeRequest request;
    return &request;
}

std::string GameNoticeRequest::requestUrl() {
    return engine::format("%s/qvtn/index.php?mero1message/getMsgInfo/appVersion=%s&appLanguage=%s&messageVersion=%d",
                          settings::gameServerAddress.c_str(), wrapper::getVersionName().c_str(),
                          getLanguageCode().c_str(), wrapper::getIntegerForKey(kKeyNoticeVersionRead));
}

void GameNoticeRequest::startRequest() {
    // Held in a member so that the loader outlives this call. A new request destroys the previous
    // loader.
    loader_ = std::make_unique<JSONLoaderCPP>();
    loader_->initWithURL(requestUrl(), this);
    loader_->start();
}

void GameNoticeRequest::JSONLoaderDidLoad(const std::string& text) {
    const FennickSDK::CDictionaryDataGather reply(text);
    const auto info = reply.GetSubDictionary("info");
    if (info && info->isObject() && reply.GetItemStringValue("status") == "ok") {
        const auto version = info->GetItemStringValue("messageVersion");
        const std::string message = info->GetItemStringValue("message").value_or("");
        // An empty or one-character message counts as no notice, and so does a reply without a
        // version.
        if (version && message.size() > 1) {
            wrapper::setIntegerForKey(kKeyNoticeVersion, engine::toInt(*version));
            wrapper::setStringForKey(kKeyNoticeText, message);
            wrapper::synchronize();
        }
    }
    // Runs after an unusable reply too, and a scene need not exist at that moment.
    if (GameSceneBase* scene = GameSceneBase::shareGameSceneBase()) scene->updateNoticeState();
}
