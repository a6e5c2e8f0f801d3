/*
 * Asks for the mission list's address, then downloads the list and caches it. startRequest only
 * sends the question; the reply comes in through JSONLoaderDidLoad, whose atomic flag admits one
 * reply at a time.
 */
#include "SharedClasses/MisssionSystem/TLMissionDataRequest.h"

#include <cstdio>

#include "SharedClasses/Data/GameConfigRequest.h"
#include "SharedClasses/Data/TLGameDataManager.h"
#include "bridge/Device.h"
#include "engine/core/Text.h"
#include "sdk/CDictionaryDataGather.h"
#include "sdk/CGameDataManager.h"
#include "sdk/Settings.h"

TLMissionDataRequest* TLMissionDataRequest::shareTLMissionDataRequest() {
    static TLMissionDataRequest request;
    return &request;
}

std::string TLMissionDataRequest::URLencode(const std::string& text) {
    return GameConfigRequest::URLencode(text);
}

void TLMissionDataRequest::startRequest() const {
    if (settings::gameServerAddress.empty()) return;
    wrapper::GetMissionsFile(settings::gameServerAddress + "/qvtn/index.php?mero1task/gettask/" +
                             "appversion=" + wrapper::getVersionName() + "&udid=11");
}

void TLMissionDataRequest::JSONLoaderDidLoad(const std::string& text) {
    // The exchange tests and claims the flag in one step, so two threads cannot both pass. A reply
    // that arrives during a download is dropped, not queued.
    if (!CannotWriteToLocal_.exchange(false)) return;
    downloadList(text);
    CannotWriteToLocal_ = true;
}

void TLMissionDataRequest::downloadList(const std::string& text) {
    const FennickSDK::CDictionaryDataGather reply(text);
    const auto info = reply.GetSubDictionary("info");
    const auto url = info ? info->GetItemStringValue("url") : std::nullopt;
    if (reply.GetItemStringValue("status") != "ok" || !url) return;
    fileAddress_ = *url;

    std::string list;
    FennickSDK::CGameDataManager downloader;
    // A failed or empty download writes nothing, so the cached list stays as it was. fileAddress_
    // has changed by then all the same.
    if (downloader.DownloadToBuffer(*url, list, FennickSDK::_EncryptOperationType::Decipher) && !list.empty()) {
        writeToLocallyData(list);
    }
}

void TLMissionDataRequest::writeToLocallyData(const std::string& data) const {
    std::printf("pDate is:%s\n", data.c_str());
    TLGameDataManager::writeCacheFile("mission.num", data);
}
