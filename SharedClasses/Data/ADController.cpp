/*
 * Fills the game settings from a configuration text. updateGameConfig uses the cached file if it
 * can be read and holds an object, and otherwise the built-in fallbacks; both ways end in
 * loadGameConfigFromData, so a setting is mapped in one place. Starting a server request does not
 * itself change any setting here.
 */
#include "SharedClasses/Data/ADController.h"

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Data/GameConfigRequest.h"
#include "sdk/CDictionaryDataGather.h"
#include "sdk/Settings.h"

ADController* ADController::sharedADController() {
    static ADController controller;
    return &controller;
}

void ADController::checkAdSettingFromServer() {
    GameConfigRequest::shareGameConfigRequest()->startRequest();
}

void ADController::updateGameConfig() {
    if (const auto text = readLocalGameConfigData()) {
        loadGameConfigFromData(*text);
    } else {
        loadDefaultGameConfig();
    }
}

std::optional<std::string> ADController::readLocalGameConfigData() const {
    auto text = TLGameDataManager::readCacheFile(GameConfigRequest::kCacheFile);
    // A file that exists but does not hold an object counts as no file, so updateGameConfig falls
    // back to the defaults.
    return text && FennickSDK::CDictionaryDataGather(*text).isObject() ? text : std::nullopt;
}

void ADController::loadGameConfigFromData(const std::string& text) {
    const FennickSDK::CDictionaryDataGather config(text);
    // A key without a string value takes the fallback, so a partial configuration still sets each
    // text.
    const auto textOr = [&](const char* key, const char* fallback) {
        return config.GetItemStringValue(key).value_or(fallback);
    };
    GameSetting* setting = GameSetting::sharedGameSetting();
    setting->setFreeCoinsAdType(config.GetItemIntValue("freeCoinsAdType"));
    setting->setLotterStatus(config.GetItemIntValue("lotterStatus"));
    setting->setUpdateDelay(config.GetItemIntValue("updateDelay", 60));
    setting->setFlurryCircleAwardAmount(textOr("flurryCircleAwardAmount", "200"));
    setting->setFlurryClicpsAwardAmount(textOr("flurryClicpsAwardAmount", "30"));
    setting->setSign(textOr("sign", settings::kDefaultConfigSign));
    setting->setEnableMessageCenter(config.GetItemIntValue("enableMessageCenter"));
    setting->setOnLineVersion(textOr("onLineVersion", "1.7.0"));
    setting->setFlurrySessionLifetimeInBackground(config.GetItemIntValue("flurrySessionLifetimeInBackground", 60));
    setting->setElectricBusinessEnable(config.GetItemIntValue("electricBusinessEnable"));
    // The server sends 0 for "on".
    setting->setEnableUserCenter(config.GetItemIntValue("enableUserCenter") == 0);
    setting->setSPARedeemDisplayedCountries(textOr("spaRedeemDisplayedCountrie", ""));
    setting->setShopLayerAdType(config.GetItemIntValue("shopLayerAdType"));
    setting->setSpriteBoundingBoxScale(static_cast<float>(config.GetItemFloatValue("spriteBoundingBoxScale", 0.8)));
    // Unlike the user center above, these two switches are on for values above 0.
    setting->setEnableQuenza(config.GetItemIntValue("enableQuenza") > 0);
    setting->setEnableVantorixAd(config.GetItemIntValue("enableVantorixAd") > 0);
}

void ADController::loadDefaultGameConfig() {
    // The empty text has no keys, so each setting gets its fallback. The user center has to be
    // switched off afterwards, because its reversed test would take a fallback of 0 for on.
    loadGameConfigFromData("");
    GameSetting::sharedGameSetting()->setEnableUserCenter(false);
}
