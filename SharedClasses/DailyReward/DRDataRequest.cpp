/*
 * Fills the chest tables from local data first and then asks the server about a newer version, so
 * the tables do not wait for the network. The reply goes through JSONLoaderDidLoad, which replaces
 * the cache file but leaves the loaded tables alone.
 */
#include "SharedClasses/DailyReward/DRDataRequest.h"

#include "SharedClasses/Data/GameConfigRequest.h"
#include "SharedClasses/Data/TLGameDataManager.h"
#include "bridge/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "sdk/CDictionaryDataGather.h"
#include "sdk/CGameDataManager.h"

using FennickSDK::CDictionaryDataGather;
using FennickSDK::CGameDataManager;

namespace {

constexpr char kCacheFile[] = "chestLocal_1_8_0.num";

}  // namespace

DRDataRequest* DRDataRequest::shareDRDataRequestHandler() {
    static DRDataRequest request;
    return &request;
}

void DRDataRequest::checkLocallyData() {
    if (readLocallyData()) {
        drChestData_.wirteToLocal(localData_);
    } else {
        // The packaged document is also written to the cache, where the next launch can read it.
        // localData_ is cleared, so the version check does not treat this document as a cached
        // one.
        std::string packaged;
        drChestData_.createDefaultDataFromFile(packaged);
        drChestData_.wirteToLocal(packaged);
        if (!packaged.empty()) writeToLocallyData(packaged);
        localData_.clear();
    }
    requestGetVersionAndFileUrl();
}

// On success this also sets numVersion_ and localData_; on failure both keep their old values.
std::optional<std::string> DRDataRequest::readLocallyData() {
    const auto stored = CGameDataManager::LocalFileReader(TLGameDataManager::cacheFolder() + kCacheFile);
    if (!stored) return std::nullopt;
    engine::log("pReadResult == %s\n", stored->c_str());

    const std::optional<std::string> text = CGameDataManager::Decrypt(*stored);
    if (!text) return std::nullopt;
    const CDictionaryDataGather document(*text);
    if (!document.isObject()) return std::nullopt;

    engine::log("pDecryptString is %s\r\n", text->c_str());
    numVersion_ = document.GetItemIntValue("version", 0);
    localData_ = *text;
    return text;
}

void DRDataRequest::writeToLocallyData(const std::string& json) {
    TLGameDataManager::writeCacheFile(kCacheFile, json);
}

void DRDataRequest::requestGetVersionAndFileUrl() {
    const std::string address =
        deviceInfo_.deviceId + "&mac=" + deviceInfo_.macAddress + "&appVersion=" + wrapper::getVersionName();
    // The member keeps the loader alive after this method returns, while the reply is pending.
    loader_ = std::make_unique<JSONLoaderCPP>();
    loader_->initWithURL(URLencode(address), this);
    loader_->start();
}

std::string DRDataRequest::URLencode(const std::string& text) {
    return GameConfigRequest::URLencode(text);
}

void DRDataRequest::JSONLoaderDidLoad(const std::string& text) {
    const CDictionaryDataGather reply(text);
    const auto info = reply.GetSubDictionary("info");
    if (reply.GetItemStringValue("status") != "ok" || !info) return;
    const auto versionText = info->GetItemStringValue("version");
    const auto url = info->GetItemStringValue("url");
    if (!versionText || !url) return;

    const int newVersion = engine::toInt(*versionText);
    // The default of -1 ranks a document without a version below server version 0.
    numVersion_ = CDictionaryDataGather(localData_).GetItemIntValue("version", -1);
    fileUrl_ = *url;
    // With version 7 in the cache, a reply of 7 or less ends here and 8 goes on to the download.
    if (numVersion_ >= newVersion) return;
    numVersion_ = newVersion;

    std::string download;
    // A failed or malformed download leaves the cache file untouched, so its old version is
    // compared again at the next launch.
    if (!CGameDataManager().DownloadToBuffer(fileUrl_, download, CGameDataManager::Operation::Decipher)) return;
    CDictionaryDataGather document(download);
    if (!document.isObject()) return;
    // Stamps the server's number into the document, since the next launch compares against the
    // version stored there.
    document.InsertItem("version", Json::Value(newVersion));
    writeToLocallyData(document.GetDescription());
}
