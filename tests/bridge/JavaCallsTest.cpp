/*
 * Checks the C++ wrappers that call into Java, and the natives that Java calls back, against a
 * simulated host that records what reaches it. A typical test sets switches, store entries or
 * device state, calls a wrapper, and compares the recorded calls or the value that comes back.
 * Reading the record starts a new one, so a comparison covers what happened since the last
 * reading. Dialog answers reach the game during a later update, which is why tests wait briefly
 * after giving one. What a wrapper remembers, such as a cached answer or an open view, shapes what
 * its next call sends.
 */
#include <thread>

#include "app/ModuleCustomConfig.h"
#include "bridge/AdManage.h"
#include "bridge/AlertView.h"
#include "bridge/Analytics.h"
#include "bridge/Device.h"
#include "bridge/Dialogs.h"
#include "bridge/GameCenterManager.h"
#include "bridge/IAP.h"
#include "bridge/KestovaController.h"
#include "bridge/MusicPlayer.h"
#include "bridge/Sharing.h"
#include "bridge/Store.h"
#include "engine/files/Files.h"
#include "extern/AppPromotion.h"
#include "sdk/Settings.h"
#include "tests/support/HostFixture.h"

using namespace wrapper;
using host::kBridgeClass;
using Names = std::vector<std::string>;

namespace {

class JavaCalls : public HostFixture {
protected:
    /// The calls since the last time, as `name[arguments]`, one after the other.
    std::string sent() {
        std::string text;
        for (const Json::Value& call : calls()) {
            // Every call ends in a space, also the last one, so expected texts need that trailing
            // space. A call without arguments is just its name: afterLogin gives "afterLogin ",
            // while openWeb("u") gives `openWeb["u"] `.
            text += call["name"].asString() + (call["args"].empty() ? " " : drive::toLine(call["args"]) + ' ');
        }
        return text;
    }

    // Replaces the Java method with one that ignores its arguments and returns a fixed value. The
    // lambda holds a copy, because it is called long after the reference passed in here may have
    // ended.
    void answerWith(const char* name, const char* signature, const host::Value& value) {
        vm().define(kBridgeClass, name, signature, [value](const host::List&) { return value; });
    }
};

struct Listener : engine::Object, CCAlertViewDelegate {
    engine::Object* delegateAsObject() override { return this; }
    // The title is looked up through the alert during the callback, so the alert must still be
    // attached to its delegate at that moment. It is detached afterwards, as the alert test
    // checks.
    void clickedButtonAtIndex(int index) override { answers.emplace_back(getAlertView()->buttonTitleAtIndex(index)); }

    Names answers;
};

TEST_F(JavaCalls, TheStoreKeepsEveryKindOfValueAndOnlyDataFlushCommits) {
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end: 3 bytes, the zero, then 4 bytes make 8. The zero and the four-byte character are the
    // two cases in which JNI's modified UTF-8 differs from standard UTF-8.
    const std::string text("海\0🐟", 8);
    setBooleanForKey("b", true);
    setIntegerForKey("i", -5, true);
    setFloatForKey("f", 0.1f);
    setStringForKey("s", text);
    // 0xFF can never occur in UTF-8, and 0xE6 opens a three-byte sequence that "z" does not
    // continue. Each of the two bytes is expected back as one U+FFFD, with the "z" after them
    // kept.
    setStringForKey("broken", "a\xFF\xE6z");
    setIntegerForKey(nullptr, 1);

    EXPECT_TRUE(getBooleanForKey("b"));
    EXPECT_EQ(getIntegerForKey("i"), -5);
    EXPECT_EQ(getFloatForKey("f"), 0.1f);
    EXPECT_EQ(getStringForKey("s"), text);
    EXPECT_EQ(getStringForKey("broken"), "a\uFFFD\uFFFDz");
    // The write with a null key must not have landed under the empty name, or this would return 1
    // instead of the default 9.
    EXPECT_EQ(getIntegerForKey("", 9), 9);
    EXPECT_EQ(getStringForKey("absent", "fallback"), "fallback");

    EXPECT_TRUE(store().hasChanges());
    dataFlush();
    EXPECT_FALSE(store().hasChanges());
}

TEST_F(JavaCalls, ArraysSurviveAsXml) {
    // Markup characters, an empty item and multi-byte text are what careless XML writing would
    // damage or drop.
    const Names items{"<a & b>", "", "金币"};
    setCCArrayForKey("list", items);
    EXPECT_EQ(getCCArrayForKey("list"), items);

    // An empty text, an unclosed element and a well-formed element that is no array must all read
    // as no array at all, which differs from an empty one.
    for (const char* text : {"", "<list>", "<list/>"}) {
        setStringForKey("list", text);
        EXPECT_FALSE(getCCArrayForKey("list")) << text;
    }
}

TEST_F(JavaCalls, MissionCountsAreKeptByDayAndType) {
    // The setter takes count, day, type, but the getter takes type, day. So 7 is stored for day
    // 20000 and type 2, and changing either the type or the day finds 0.
    setMissionCount(7, 20000, 2);
    EXPECT_EQ(getMissionCount(2, 20000), 7);
    EXPECT_EQ(getMissionCount(1, 20000), 0);
    EXPECT_EQ(getMissionCount(2, 20001), 0);
}

TEST_F(JavaCalls, WithoutJavaMethodsEverythingAnswersItsDefault) {
    // From here on no Java method can be found. The write of 1 below goes nowhere, so reading "i"
    // gives the default 4, and showing an alert must simply do nothing.
    vm().undefineAll();
    setIntegerForKey("i", 1);
    CCAlertView::viewWithTitle("t", "m", nullptr, "OK")->show();

    EXPECT_TRUE(getBooleanForKey("b", true));
    EXPECT_EQ(getIntegerForKey("i", 4), 4);
    // A null default comes back as an empty string, not as a null pointer turned into a string.
    EXPECT_EQ(getStringForKey("s", nullptr), "");
    EXPECT_EQ(Display::getWidth(), 0);
    EXPECT_FALSE(IAP::networkReachable());
    EXPECT_FALSE(CMGCMusicPlayer::mediaIsNotNull());
    // This is the MD5 digest of "abc" alone: without Java there is no device id to add to the
    // signed data.
    EXPECT_EQ(signUserData("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(JavaCalls, AnUnattachedThreadGetsNoAnswerButCanSignWithTheKnownId) {
    store().set(host::Profile::kDeviceIdKey, std::string("c"));
    setIntegerForKey("i", 1);
    // Asks for the id while still on the attached thread, so that it is known before the other
    // thread needs it. JNI calls need an environment, which a thread has only once it is attached
    // to the VM.
    getUID();
    std::thread([] {
        EXPECT_EQ(getIntegerForKey("i", 4), 4);
        // The data "ab" followed by the id "c" gives the MD5 of "abc". The check succeeds without
        // a Java call, while the store read above falls back to 4 although 1 is stored.
        EXPECT_TRUE(checkUserData("ab", "900150983cd24fb0d6963f7d28e17f72"));
    }).join();
}

TEST_F(JavaCalls, DeviceDataIsKeptFromItsFirstRealAnswer) {
    // A version of 0 counts as no answer and is asked for again. The 12 is then kept, so the later
    // 13 is not seen.
    for (const auto& [answer, expected] : {std::pair{0, 0}, {12, 12}, {13, 12}}) {
        answerWith("getVersionCode", "()I", answer);
        EXPECT_EQ(getVersionCode(), expected);
    }
    // The first number is kept with its first three and last five characters around four stars.
    // The second answer, "999", must not replace it.
    for (const std::string answer : {"13812345678", "999"}) {
        answerWith("getPhoneNum", "()Ljava/lang/String;", answer);
        EXPECT_EQ(getPhoneNum(), "138****45678");
    }
}

// A wrong name or signature on either side would silently skip the call.
TEST_F(JavaCalls, EveryServiceReachesTheHost) {
    // Both this switch and the ads configuration below are needed: with neither, the banner and
    // score calls are held back, as SwitchesHoldCallsBack shows.
    ModuleCustomConfig::disableGameCenter = false;
    vm().callNative(kBridgeClass, "nativeSetAdsConfig", 75, 15, true);
    // Some acts make more calls than are expected to arrive. A null link or picture and an empty
    // product list send nothing, and the second showHelpImage is dropped. A push first cancels the
    // earlier one, and forceHideBannerAd(2) arrives as 0 while 1 stays 1.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[] { getDeviceModel(), getMacAddress(), getIMSI(); }, "getDeviceModel getMacAddress getIMSI "},
        {[] { isLessThanAndroidSDK233(), isSmsMaybeBlocked("p"); },
         R"(isLessThanAndroidSDK233 isSmsMaybeBlocked["p"] )"},
        {[] { tryUpdate(), openThirdApp("a", "b"); }, R"(notifyTryUpdate openThirdApp["a","b"] )"},
        {[] { openWeb("u"), openWeb(nullptr), saveToPhoto(nullptr); }, R"(openWeb["u"] )"},
        {[] { showLicenses(), openCustomerService(), dialCustomerService(); },
         "showLicenses openCustomerService dialCustomerService "},
        {[] { showHelpImage(), showHelpImage(); }, "showFistHelpImage "},
        {[] { pushNotification(true, 60); }, "cancelNotification pushNotification[true,60] "},
        {[] { GetMissionsFile("/m"), downloadGameConfig("/d"); },
         R"(getMissionConfig["/m"] downloadGameConfig["/d"] )"},
        {[] { queryExitGame(), showGameLayerExitConfirm(); }, "queryExitGame showGameLayerExitConfirm "},
        {[] { showWaittingDialog(), removeWaittingDialog(); }, "showWaitingDialog removeWaitingDialog "},
        {[] { IAP::requestProductData("", 4, 1), IAP::afterLogin(), IAP::networkUnReachableNotify(); },
         "afterLogin networkUnReachableNotify "},
        {[] { CAdManage::showBannerAd(0), CAdManage::hideBannerAd(2), CAdManage::removeBannerAd(); },
         "showBannerAd[0] hideBannerAd[2] removeBannerAd "},
        {[] { CAdManage::forceHideBannerAd(2), CAdManage::forceHideBannerAd(1); },
         "forceHideBannerAd[0] forceHideBannerAd[1] "},
        {[] { CAdManage::actionEnd(), CAdManage::showFullScreenAd(); }, "actionEnd showFullScreenAd "},
        {[] {
             // Three events are logged but two arrive: the null name is dropped, and the
             // parameters of the third travel as a nested object after the name.
             FlurryAPI::logEvent("e"), FlurryAPI::logEvent(nullptr), FlurryAPI::logEvent("e", {{"k", "v"}});
         },
         R"(logEvent["e"] logEvent["e",{"k":"v"}] )"},
        {[] {
             GameCenterManager* centre = GameCenterManager::sharedManager();
             centre->reportScore(3, "b"), centre->submitAchievement("a", 12.5), centre->showLeaderboard("b");
             centre->showAchievements(), centre->showGameCenterEntrance(true);
         },
         R"(reportScore[3,"b"] submitAchievement["a",12.5] showLeaderboard["b"] showAchievements )"
         "showGameCenterEntrance[true] "},
        {[] {
             CMGCMusicPlayer::showChinaMobileMusic(), CMGCMusicPlayer::showMusicPlayer(),
                 CMGCMusicPlayer::reStartMusic();
         },
         "showChinaMobileMusic showMusicPlayer reStartMusic "},
        {[] { CMGCMusicPlayer::gameBeResumed(), CMGCMusicPlayer::pauseChinaMobileMusic(); },
         "gameBeResumed pauseChinaMobileMusic "},
        {[] { KestovaBox::getPointX(), KestovaBox::getPointY(), SKGame::skJudgeShopBonus(); },
         "getPointX getPointY skJudgeShopBonus "},
    };
    // The cases run in order within one game, and reading the calls after each act keeps one
    // case's calls out of the next comparison.
    for (const auto& [act, expected] : cases) {
        act();
        EXPECT_EQ(sent(), expected);
    }
}

TEST_F(JavaCalls, SwitchesHoldCallsBack) {
    CAdManage::showBannerAd(0);
    CAdManage::showInnerAd();
    GameCenterManager::sharedManager()->reportScore(1, "board");
    // Three services were called and one call came through. Banners wait for the ads configuration
    // although ads count as supported, and Game Center starts switched off.
    EXPECT_EQ(sent(), "showInnerAd ");
    EXPECT_TRUE(vm().callNative<bool>(kBridgeClass, "nativeIsSupportAds"));
    EXPECT_FALSE(vm().callNative<bool>(kBridgeClass, "nativeGameCenterEnabled"));

    ModuleCustomConfig::appPromotionSkipGameconfig = true;
    AppPromotion::showMoreGame();
    AppPromotion::checkAppPromotionReward();
    EXPECT_EQ(sent(), "MoreGame_show getTapPoints ");

    // showMoreGame was sent just above, so its silence after this comes from the switch. For the
    // notification not even the cancelNotification that precedes a push may go out.
    ModuleCustomConfig::disableAppPromotion = ModuleCustomConfig::disableIAP = true;
    ModuleCustomConfig::disableFlurry = ModuleCustomConfig::disableNotifycation = true;
    AppPromotion::showMoreGame();
    IAP::addPayment("id");
    FlurryAPI::logEvent("e");
    pushNotification(true, 1);
    EXPECT_EQ(sent(), "");
    EXPECT_FALSE(vm().callNative<bool>(kBridgeClass, "nativeTapjoyEnabled"));
}

TEST_F(JavaCalls, AlertsAreAnsweredBySerialAndLetTheirDelegateGo) {
    const auto listener = engine::makeRef<Listener>();
    CCAlertView* first = CCAlertView::viewWithTitle("标题", "text", listener, "No", {"Yes"});
    CCAlertView* second = CCAlertView::viewWithTitle(nullptr, nullptr, nullptr, nullptr, {"A", "B"});
    first->show();
    // Showing an alert that is already shown sends nothing, so two shows of the first and one of
    // the second give two calls. Their leading 1 and 2 are the serials that answers refer to.
    first->show();
    second->show();
    EXPECT_EQ(sent(), R"(showAlertView[1,"标题","text",["No","Yes"]] showAlertView[2,"","",["A","B"]] )");
    // A cancel button takes index 0 and moves the others up, so "Yes" is 1. Without one the cancel
    // index is -1 and the others start at 0, which leaves index 2 outside the two titles.
    EXPECT_EQ(first->getCancelButtonIndex(), 0);
    EXPECT_EQ(second->getCancelButtonIndex(), -1);
    EXPECT_EQ(second->buttonTitleAtIndex(2), nullptr);

    // The dialog shown last is answered first, so this closes the second alert. The listener still
    // has two references, the test's own and the one held for the first alert.
    java().getDialogs().answer(0);
    wait(0.1);
    EXPECT_EQ(listener->getReferenceCount(), 2);

    java().getDialogs().answer(1);
    // Nothing is delivered inside answer() itself; the click arrives with the updates that follow.
    EXPECT_TRUE(listener->answers.empty());
    wait(0.1);
    // A late click for serial 1 finds no alert any more. If it did, "No" would be added after
    // "Yes".
    vm().callNative(kBridgeClass, "nativeClickedButtonAtIndex", 1, 0);
    EXPECT_EQ(listener->answers, Names{"Yes"});
    EXPECT_EQ(listener->getAlertView(), nullptr);
    EXPECT_EQ(listener->getReferenceCount(), 1);
}

TEST_F(JavaCalls, TheInputDialogHandsOnWhatWasTypedUnlessItIsEmpty) {
    Names texts;
    // One erased character must remove the whole multi-byte sign: "7鱼" becomes "7", and "鱼"
    // becomes empty, for which the callback is not called.
    for (const char* typed : {"7鱼", "鱼"}) {
        InputDialog::sharedDialog()->show("Coins", "", [&](const std::string& text) { texts.push_back(text); });
        java().getDialogs().type(typed);
        java().getDialogs().eraseCharacter();
        java().getDialogs().answer(1);
        // The callback writes to a local variable by reference, so it has to run before the test
        // returns.
        wait(0.1);
    }
    EXPECT_EQ(texts, Names{"7"});
}

TEST_F(JavaCalls, TheRedeemViewOpensOnceUntilItHasAResult) {
    RedeemWrapper::showRedeemView();
    RedeemWrapper::showRedeemView();
    EXPECT_EQ(sent(), "showRedeemView ");

    // Any answer ends the view's open state once it has been delivered; until then a further
    // request is swallowed.
    java().getDialogs().answer(0);
    wait(0.1);
    RedeemWrapper::showRedeemView();
    EXPECT_EQ(sent(), "showRedeemView ");
}

TEST_F(JavaCalls, WeiboSharesRotateTheirTextAndKeepTheScreenshot) {
    const std::string snapshot = filesFolder() / kSnapshotFileName;
    // A picture that is already there must be shared as it is. Without it the default picture
    // would be put in its place.
    engine::files::write(snapshot, "my screenshot");
    setIntegerForKey("WeiBoAdd", 77);
    SHKSinaWeiboWrapper::shareItemWithDesignedInfo();
    EXPECT_EQ(sent(), "networkAvailable networkUnAvailableNotify ");
    // A share that fails for lack of a network leaves the rotation counter as it was.
    EXPECT_EQ(getIntegerForKey("WeiBoAdd"), 77);

    java().getDevice().hasNetwork = true;
    // The link carries format specifiers and 600 further characters, so it would come out changed
    // if it were used as a format string or squeezed into a short fixed buffer.
    ModuleCustomConfig::strShareURL = "%s%n" + std::string(600, 'x');
    std::set<std::string> titles;
    // Six shares with five different titles mean that exactly one text comes round again.
    for (int share = 0; share < 6; ++share) {
        SHKSinaWeiboWrapper::shareItemWithDesignedInfo();
    }
    const std::vector<Json::Value> shares = callsOf("shareItem");
    for (const Json::Value& share : shares) {
        titles.insert(share[0]["title"].asString());
    }
    // Must stop the test on failure, because the checks below index the sixth share.
    ASSERT_EQ(shares.size(), 6u);
    EXPECT_EQ(titles.size(), 5u);
    EXPECT_EQ(shares[5][0]["title"], std::string("我android版#Tidalune#玩的可好了，不信的看图！ （分享自") +
                                         settings::kWeiboHandle + ' ' + ModuleCustomConfig::strShareURL + "） ");
    EXPECT_EQ(shares[5][0]["shareType"], 3);
    EXPECT_EQ(shares[5][0]["image"], snapshot);
    EXPECT_EQ(engine::files::read(snapshot), "my screenshot");
}

TEST_F(JavaCalls, AServiceThatIsOffPreparesTheDefaultPictureButSendsNothing) {
    java().getDevice().hasNetwork = true;
    SHKFacebookWrapper::shareItemWithDesignedInfo();
    EXPECT_TRUE(callsOf("shareItemToFacebook").empty());
    // The picture is prepared before the service's switch is looked at, so it exists although
    // nothing was sent.
    EXPECT_TRUE(std::filesystem::exists(filesFolder() / kSnapshotFileName));

    ModuleCustomConfig::supportFacebook = ModuleCustomConfig::supportTwitter = true;
    SHKFacebookWrapper::shareItemWithDesignedInfo();
    SHKTwitterWrapper::shareItemWithDesignedInfo();
    EXPECT_EQ(callNames(),
              (Names{"networkAvailable", "shareItemToFacebook", "networkAvailable", "shareItemToTwitter"}));
}

/// The picture that stands in for a screenshot is the player's language's.
class DefaultSharePicture : public JavaCalls,
                            public testing::WithParamInterface<std::pair<host::Language, const char*>> {
protected:
    // GoogleTest runs the constructor before SetUp and the test body, so the language is chosen
    // before either of them runs.
    DefaultSharePicture() { options.device.language = GetParam().first; }
};
INSTANTIATE_TEST_SUITE_P(Languages, DefaultSharePicture,
                         testing::Values(std::pair{host::Language::English, "default_sharing_img.jpg"},
                                         std::pair{host::Language::TraditionalChinese, "default_sharing_img_tr.jpg"}),
                         [](const auto& language) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. Without this function the cases
                             // would be called 0 and 1.
                             return language.param.first == host::Language::English ? "English" : "TraditionalChinese";
                         });

TEST_P(DefaultSharePicture, FollowsTheLanguage) {
    java().getDevice().hasNetwork = true;
    // No screenshot was written beforehand, so the share has to put the default picture in its
    // place.
    SHKSinaWeiboWrapper::shareItemWithDesignedInfo();
    const std::optional<std::string> shared = engine::files::read((filesFolder() / kSnapshotFileName).string());
    const std::optional<std::string> expected = engine::files::read(GetParam().second);
    // Stops before the two optionals are dereferenced, and tells a picture that could not be read
    // from one with the wrong content.
    ASSERT_TRUE(shared && expected);
    EXPECT_EQ(*shared, *expected);
    EXPECT_NE(shared, engine::files::read("default_sharing_img_cn.jpg"));
}

TEST_F(JavaCalls, AnalyticsSortCoinsIntoBuckets) {
    // Each row is coins, current bucket, highest bucket, mostly in pairs around a bound. From 10
    // to 11 the current bucket goes from 1 to 2; from 199 to 200 it stays 3 while the highest goes
    // from 0 to 1. From 2000 on, the rows agree in both columns.
    const int cases[][3] = {{-1, 0, 0},   {10, 1, 0},   {11, 2, 0},   {199, 3, 0},    {200, 3, 1},     {999, 4, 2},
                            {1000, 4, 4}, {1999, 4, 4}, {2000, 5, 5}, {499999, 9, 9}, {500000, 10, 10}};
    for (const auto& [coins, current, highest] : cases) {
        EXPECT_EQ(FlurryAPI::getCurrentCoinsBucket(coins), current) << coins;
        EXPECT_EQ(FlurryAPI::getHighestCoinsBucket(coins), highest) << coins;
    }
    FlurryAPI::logEventAdditional("event");
    // The plain event name is sent with four parameters that the caller did not supply.
    EXPECT_EQ(callsOf("logEvent").at(0)[1].size(), 4u);
}

// Java binds a native method by its exported name, and a missing one shows up only when it is
// first called. Checking the names here finds a renamed or dropped function without having to
// reach that call.
TEST_F(JavaCalls, EveryNativeIsExported) {
    const std::pair<const char*, const char*> classes[] = {
        {kBridgeClass,
         "nativeAdViewWillShow nativeAdViewWillHide nativeSetAdsConfig nativeIsSupportAds nativeIAPEnabled "
         "nativeDidLoginFailed nativeDidLoginSuccess nativeGetOmbrelPrikey nativeDidCompleteTransaction "
         "nativeDidFailedTransaction nativeDidReceivedProducts nativeGetProductInfo nativeRedeemSuccess "
         "nativeRedeemFailed nativeMoreGameEnabled nativeGiveMoreGameReward nativeTapjoyEnabled "
         "nativeTapjoyEarnedTapPoints nativeTapjoyGetUpdatePoints nativeIsVantorixAdEnabled nativeShareKitEnabled "
         "nativeDidShareSuccess nativeShareEventOpened nativeGetAutoFollowUid nativeFlurryEnabled "
         "nativeGameCenterEnabled nativeDisableCMOMP nativeClickedButtonAtIndex nativeInputDialogConfirmed "
         "nativeSetBackgroundMusicVolume nativeExitGame nativeOnAppFirstRunTime nativeParseGameConfigPath "
         "nativeDecryptGameConfigInfo nativeSetGameScenePause nativeConfirmExitGameLayer nativeCancelExitGameLayer "
         "nativeShortCutEnabled nativeAutoUpdateEnabled nativeDataStatEnabled nativeUpdateVipInfo "
         "nativeGetChannalID getJavaBase64Chars downloadMissionsFile"},
        {host::kDisplayClass, "nativeIsTablet"},
        {host::kRedeemClass, "nativeRedeemSuccess nativeRedeemFailed"},
        {host::kMusicClass, "addReward pauseGameMusic"},
        {host::kRemoteClass, "onKeyDown getGameWidth SKTouch"},
        {host::kRendererClass, "nativeInit nativeLoading"},
    };
    for (const auto& [owner, list] : classes) {
        // The lists are split at white space, so each piece of a joined literal must end in a
        // space, or two names would run together.
        std::istringstream names(list);
        for (std::string name; names >> name;) {
            EXPECT_TRUE(host::JavaVm::hasNative(owner, name.c_str())) << name;
        }
    }
}

TEST_F(JavaCalls, NativesWithoutATargetDoNothing) {
    // No scene, request or dialog is waiting here, so each native must cope with finding nobody to
    // pass the event to. They are grouped by the argument they take, since JNI does not check it.
    for (const char* name : {"nativeAdViewWillShow", "nativeAdViewWillHide", "nativeConfirmExitGameLayer",
                             "nativeCancelExitGameLayer", "nativeDidLoginFailed", "nativeExitGame"}) {
        vm().callNative(kBridgeClass, name);
    }
    for (const char* name :
         {"nativeDidReceivedProducts", "nativeDidCompleteTransaction", "nativeInputDialogConfirmed"}) {
        vm().callNative(kBridgeClass, name, "text");
    }
    for (const int key : {kKeyBack, kKeyUp, kKeyOK, kKeyLaser, kKeyShop}) {
        vm().callNative(host::kRemoteClass, "onKeyDown", key);
    }
    EXPECT_EQ(sent(), "");
}

}  // namespace
