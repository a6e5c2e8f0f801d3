#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "SharedClasses/DailyReward/DRChest.h"
#include "bridge/JSONLoaderCPP.h"
#include "sdk/CDeviceInfo.h"

/// Loads the chest tables at launch, from the enciphered cache or else from the packaged document, and asks the server
/// for a newer version. A download takes effect at the next launch. One for the whole process.
class DRDataRequest : public JSONLoaderDelegateCPP {
public:
    static DRDataRequest* shareDRDataRequestHandler();

    void checkLocallyData();
    /// The cached document; nothing when it is missing or damaged.
    std::optional<std::string> readLocallyData();
    void writeToLocallyData(const std::string& json);
    void requestGetVersionAndFileUrl();
    /// Escapes the few characters that the server does not take in an address.
    static std::string URLencode(const std::string& text);

    /// The reply to the version request.
    void JSONLoaderDidLoad(const std::string& text) override;
    void JSONLoaderDidFailedLoad(const std::string& text) override {}

    DRChest* getDRChestData() { return &drChestData_; }
    void setDRChestData(DRChest chest) { drChestData_ = std::move(chest); }
    std::int64_t getNumVersion() const { return numVersion_; }
    void setNumVersion(std::int64_t version) { numVersion_ = version; }
    const std::string& getLocalData() const { return localData_; }
    void setLocalData(std::string json) { localData_ = std::move(json); }
    const std::string& getFileUrl() const { return fileUrl_; }
    void setFileUrl(std::string url) { fileUrl_ = std::move(url); }

private:
    DRDataRequest() = default;

    FennickSDK::CDeviceInfo deviceInfo_;
    std::unique_ptr<JSONLoaderCPP> loader_;
    DRChest drChestData_;
    std::int64_t numVersion_ = 0;
    std::string localData_;
    std::string fileUrl_;
};
