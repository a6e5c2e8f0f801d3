#pragma once

/// The placements of a banner.
enum EBannerAdType : int { kBannerAdInPlay = 0, kBannerAdOnExit = 1, kBannerAdAll = 2 };

namespace wrapper {

/// The host's banner, full-screen and in-app ads. Apart from the in-app ad nothing reaches the host until it has
/// switched ads on with `setAdsConfig`. A `kind` is an `EBannerAdType`.
class CAdManage {
public:
    static void setAdsConfig(int interval, int duration, bool enabled);
    static bool isSupportAds();
    static int getAdsInterval();
    /// The seconds that a banner stays.
    static int getAdsDuration();

    static void actionEnd();
    static void showBannerAd(int kind);
    static void hideBannerAd(int kind);
    static void removeBannerAd();
    static void forceHideBannerAd(int kind);
    static void showFullScreenAd();
    static void showInnerAd();
    static void removeInnerAd();

    // Hooks for ad networks that this edition does not carry.
    static void init() {}
    static void addVantorixEvent(int event) {}
    static void addVantorixFixed(int position) {}
    static void removeVantorix() {}
    static bool isAddVantorix() { return false; }
    static void hideFullScreenAd() {}
    static void showAdMobFullScreenAd(int kind = 0) {}
    static void cleanMobFullScreenAdCash() {}
};

}  // namespace wrapper
