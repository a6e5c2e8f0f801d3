/*
 * Fixes the switches of this edition and answers which ways of paying it offers. applyEdition runs
 * from the library's load hook, before the game starts, and the two queries work on the payment
 * bits that it stores.
 */
#include "app/ModuleCustomConfig.h"

#include "bridge/CCBlackList.h"
#include "extern/CCResource.h"
#include "sdk/Settings.h"

std::string ModuleCustomConfig::strShareURL = settings::kWeiboShareLink;

namespace {

// The bits add up to 1 + 2 + 4 + 16 = 23; the two combined carrier channels are left out.
constexpr int kSmsAndSdk = ModuleCustomConfig::kSmsCarrier1 | ModuleCustomConfig::kSmsCarrier2 |
                           ModuleCustomConfig::kSmsCarrier3 | ModuleCustomConfig::kPaymentSdk;

}  // namespace

// Switches that are not named here keep the defaults of the header, so a new one needs a line here
// only if this edition differs.
void ModuleCustomConfig::applyEdition() {
    supportTW = true;
    supportJP = false;
    disableMutiLanguage = false;
    defaultLanguage = kLanguageChinese;

    disableNotifycation = false;
    disableDataStat = false;
    disableAutoUpdate = false;
    disableFlurry = false;
    disableMusicBtn = false;

    disableShareKit = false;
    supportSinaWeibo = true;
    supportFacebook = false;
    supportTwitter = false;
    strShareURL = settings::kWeiboShareLink;

    disableIAP = false;
    currentIAPType = kSmsAndSdk;
    sdkPayTypeCount = 4;
    supportUnlockByMoney = false;

    disableGameCenter = true;
    supportMainEntrance = false;
    suppotyTapjoyEntrance = false;
    supportLadderAchivement = false;

    disableADS = false;
    specialAddStartGold = 0;
    disableAppPromotion = false;
    supportTapjoy = true;
    supportMoreGame = true;
    appPromotionSkipGameconfig = false;

    nChannalID = 902;
    disableResourceInfoCache = true;
    disableRedeem = true;
    disableGameConfigDownload = false;
    disableShowExitConfirm = true;
    disablePaySelectLayerShow = false;
    disablePublicize = false;
    disableCreateShortCut = false;
}

// The list of blocking packages matters only when the payment SDK is among the channels. For 23
// the mask leaves 1 + 2 + 4 = 7, so the answer is true unless SMS may be blocked.
bool ModuleCustomConfig::isIAPSupportSMS() {
    constexpr int kSmsChannels = kSmsCarrier1 | kSmsCarrier2 | kSmsCarrier3 | kCarriers1And3 | kCarrier2Extra;
    if ((currentIAPType & kPaymentSdk) && CCBlackList::sharedBlackList()->isSmsMaybeBlocked()) return false;
    return (currentIAPType & kSmsChannels) != 0;
}

// Compares the whole value instead of testing the SDK's bit: 16 and 23 answer true, while another
// mix such as 17 answers false.
bool ModuleCustomConfig::isIAPSupportSDK() {
    return currentIAPType == kPaymentSdk || currentIAPType == kSmsAndSdk;
}
