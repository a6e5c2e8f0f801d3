/*
 * Passes ad requests on to Java, most of them only while ads are supported. `setAdsConfig` stores
 * the settings that `isSupportAds` reads, and `callIfSupported` asks it anew on every call, so a
 * change takes effect with the next request. The two inner ad calls go straight to Java.
 */
#include "bridge/AdManage.h"

#include "app/ModuleCustomConfig.h"
#include "bridge/Java.h"

namespace wrapper {
namespace {

struct AdsConfig {
    int interval = 75;
    int duration = 15;
    bool enabled = false;
} config;

template <class... Args>
void callIfSupported(const char* method, Args... args) {
    if (CAdManage::isSupportAds()) java::call(method, args...);
}

}  // namespace

void CAdManage::setAdsConfig(int interval, int duration, bool enabled) {
    config = {interval, duration, enabled};
}

bool CAdManage::isSupportAds() {
    // The build's own switch wins: with `disableADS` set, the host cannot turn ads on.
    return !ModuleCustomConfig::disableADS && config.enabled;
}

int CAdManage::getAdsInterval() {
    return config.interval;
}

int CAdManage::getAdsDuration() {
    return config.duration;
}

void CAdManage::actionEnd() {
    callIfSupported("actionEnd");
}

void CAdManage::showBannerAd(int kind) {
    callIfSupported("showBannerAd", kind);
}

void CAdManage::hideBannerAd(int kind) {
    callIfSupported("hideBannerAd", kind);
}

void CAdManage::removeBannerAd() {
    callIfSupported("removeBannerAd");
}

void CAdManage::forceHideBannerAd(int kind) {
    // Java gets a yes or no instead of the kind: `kBannerAdOnExit` becomes 1, the other kinds 0.
    callIfSupported("forceHideBannerAd", kind == kBannerAdOnExit ? 1 : 0);
}

void CAdManage::showFullScreenAd() {
    callIfSupported("showFullScreenAd");
}

void CAdManage::showInnerAd() {
    java::call("showInnerAd");
}

void CAdManage::removeInnerAd() {
    java::call("removeInnerAd");
}

}  // namespace wrapper
