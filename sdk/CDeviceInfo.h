#pragma once

#include <string>

namespace FennickSDK {

/// The data SDK's description of the device. This platform leaves it empty.
struct CDeviceInfo {
    void GetDeviceInfo() {}

    std::string deviceId;
    std::string macAddress;
    std::string model;
    std::string maker;
    std::string systemName;
    std::string systemVersion;
    std::string language;
    std::string country;
    std::string carrier;
};

}  // namespace FennickSDK
