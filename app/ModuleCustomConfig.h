#pragma once

#include <string>

/// The switches that tell the editions of the game apart. The values here are the build defaults; the library's load
/// hook then applies this edition's. Afterwards only the Java side changes one: disableCMGCMusic.
struct ModuleCustomConfig {
    /// The bits of currentIAPType.
    enum PaymentChannel {
        kSmsCarrier1 = 1,
        kSmsCarrier2 = 2,
        kSmsCarrier3 = 4,
        kCarriers1And3 = 8,
        kPaymentSdk = 16,
        kCarrier2Extra = 32,
    };

    /// Sets the values of the TV-box edition.
    static void applyEdition();

    /// Whether the edition has an SMS channel and, with the payment SDK, no installed package blocks it.
    static bool isIAPSupportSMS();
    static bool isIAPSupportSDK();

    // Languages
    static inline bool supportTW = false;
    static inline bool supportJP = false;
    static inline bool disableMutiLanguage = false;  ///< Use defaultLanguage whatever the device says.
    static inline int defaultLanguage = 0;

    // Services of the Java side
    static inline bool disableNotifycation = false;
    static inline bool disableDataStat = false;
    static inline bool disableAutoUpdate = false;
    static inline bool disableFlurry = false;
    static inline bool disableCreateShortCut = false;
    static inline bool disableGameConfigDownload = false;
    static inline bool disableCMGCMusic = false;
    static inline int nChannalID = 0;  ///< The distribution channel.

    // Sharing
    static inline bool disableShareKit = false;
    static inline bool supportSinaWeibo = false;
    static inline bool supportFacebook = false;
    static inline bool supportTwitter = false;
    static std::string strShareURL;
    static inline std::string autoFollowUid;  ///< The account to follow after a share.

    // Purchases
    static inline bool disableIAP = false;
    static inline int currentIAPType = 0;
    static inline int sdkPayTypeCount = 0;
    static inline bool disableRedeem = false;
    static inline bool disablePaySelectLayerShow = false;
    static inline bool disableVIPShop = false;

    // Game centre
    static inline bool disableGameCenter = false;
    static inline bool supportLadderAchivement = false;

    // Ads and promotion walls
    static inline bool disableADS = false;
    static inline bool disableAppPromotion = false;
    static inline bool supportTapjoy = false;
    static inline bool supportMoreGame = false;
    static inline bool appPromotionSkipGameconfig = false;  ///< The support switches alone choose the wall.

    // Screens
    static inline bool disableResourceInfoCache = false;
    static inline bool disableShowExitConfirm = false;
    static inline bool disableHelpButton = true;
    static inline bool disableExitButton = false;
    static inline bool disableBattle = false;
    static inline bool disableSupperWeaponSave = false;

    // Settings of other editions; nothing in this one reads them.
    static inline bool disableMusicBtn = false;
    static inline bool supportUnlockByMoney = false;
    static inline bool supportMainEntrance = false;
    static inline bool suppotyTapjoyEntrance = false;
    static inline int specialAddStartGold = 0;
    static inline bool disablePublicize = false;
    static inline bool disableDisplayCorpInfo = true;
    static inline bool supportES = false;
    static inline std::string strShareText;
    static inline std::string strShareEventUrl;
    static inline int addGoldWhenShare = 0;
};
