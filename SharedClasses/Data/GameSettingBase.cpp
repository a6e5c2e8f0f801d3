/*
 * Loads the tables that do not depend on the stage and computes the ratios that steer the catch
 * chance. init reads the chest, capture and drop data, builds the bullet tables scaled for the
 * screen, and reads the shop's products, passing their text on to the Java side. The return ratios
 * consume the counters held by the player actor, so each computation covers only the play since
 * the one before.
 */
#include "SharedClasses/Data/GameSettingBase.h"

#include <algorithm>
#include <cmath>

#include "SharedClasses/Data/ADController.h"
#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Data/TLDropDataManager.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Weapons/TLCaptureDataManager.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/IAP.h"
#include "engine/files/Files.h"
#include "extern/PerResolution.h"
#include "sdk/CDictionaryDataGather.h"

using FennickSDK::CDictionaryDataGather;

namespace {

constexpr PerResolution<int> kDistanceDivisor{3, 3, 2, 3, 3};
constexpr PerResolution<float> kSpeedFactor{1, 1, 2.5f, 1, 2.5f};
constexpr int kBulletTableSize = 12;

TextRecord readProduct(const CDictionaryDataGather& item) {
    TextRecord product;
    for (const char* key : {"pProductID", "itemName", "typeAttribute", "imgName", "imgNameGray", "gid", "DXSMSKey",
                            "CMGCSMSKey", "CUPayCode"}) {
        product.values[key] = item.GetItemStringValue(key).value_or("");
    }
    // Unlike the keys above, these two are left out of the record when the item lacks them, so a
    // reader can tell missing from empty.
    for (const char* key : {"AmazonKey", "GoogleIAPKey"}) {
        if (const auto text = item.GetItemStringValue(key)) product.values[key] = *text;
    }
    for (const char* key :
         {"itemType", "itemID", "moneyAmount", "x", "y", "coinLabelOffY", "japanCoins", "qqBillingId"}) {
        product.values[key] = std::to_string(boundedTotal(item.GetItemIntValue(key)));
    }
    // Prices travel as text with six decimals: 2.5 becomes 2.500000.
    for (const char* key : {"coins", "chinaCoins"}) {
        product.values[key] = engine::format("%f", item.GetItemFloatValue(key));
    }
    for (const char* key : {"desc", "supportOtherSDK", "supportSMS"}) {
        product.values[key] = item.GetItemBoolValue(key) ? "1" : "0";
    }
    return product;
}

/// The player's recent winnings in percent of the spending. The count then starts anew.
float takeReturnPercent() {
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    // At least 1 is taken as the spending, which avoids a division by zero. Winnings of 150
    // against a spending of 200 give 75.
    const float percent =
        static_cast<float>(player->getCurReturn()) * 100 / static_cast<float>(std::max(player->getCurConsume(), 1));
    player->setCurConsume(0);
    player->cleanCurReturn();
    return percent;
}

// Gives about 1.49 at 0 percent, 1.17 at 50, exactly 1 from 80 up to 100, 0.83 at 100 and 0.62 at
// 150. The steepness grows in steps, so the value drops abruptly at 125, 150 and 175, and stays at
// 0.5 from 200 on.
float returnCurve(float percent) {
    if (percent >= 200) return 0.5f;
    if (percent >= 80 && percent < 100) return 1;
    const float steepness = percent < 80 ? 1 : percent < 125 ? 2 : percent < 150 ? 3 : percent < 175 ? 5 : 100;
    return 0.5f + 1 / (1 + (steepness * percent * percent + percent + 1) / (100 * (percent + 1)));
}

}  // namespace

bool GameSettingBase::init() {
    loadLocalChestArray();
    TLCaptureDataManager::sharedManager()->readData();
    TLDropDataManager::sharedManager()->readData();
    initBulletSpeed();
    initBulletDistance();
    readProductsData();
    return true;
}

void GameSettingBase::loadLocalChestArray() {
    chestFishArray = TLChestDataManager::getChestData();
}

// Falls back to entry 0, so the table must hold at least one entry when this is called.
const ChestFishData& GameSettingBase::getChestFish(int index) const {
    return chestFishArray[index >= 0 && index < std::ssize(chestFishArray) ? index : 0];
}

void GameSettingBase::readProductsData() {
    // Leaves an empty list rather than no list when the file cannot be read.
    goodIdArray.emplace();
    productsText = TLGameDataManager::readDataByFile("products_android.num");
    if (!productsText) return;

    const CDictionaryDataGather document(*productsText);
    wrapper::IAP::sendProductInfoToJava(document.GetDescription());
    const auto group = document.GetSubItemFromArray("root", 0).value_or(CDictionaryDataGather());
    for (int i = 0; i < group.getArrayCount("Item"); ++i) {
        // An unreadable item still adds a record, which keeps list positions equal to those in the
        // file.
        goodIdArray->push_back(readProduct(group.GetSubItemFromArray("Item", i).value_or(CDictionaryDataGather())));
    }
}

void GameSettingBase::initBulletDistance() {
    if (engine::CCFileUtils_wrapper::isPad()) {
        bulletDistanceArray = {350, 350, 450, 450, 550, 650, 700, 800, 800, 800, 800, 800};
    } else {
        bulletDistanceArray = {100, 150, 170, 200, 275, 325, 350, 400, 400, 400, 400, 400};
    }
    // The lists are assigned afresh above, so calling this again does not scale them twice.
    std::ranges::transform(bulletDistanceArray, bulletDistanceArray.begin(), adjustForAndroid);
}

void GameSettingBase::initBulletSpeed() {
    bulletSpeedArray.assign(kBulletTableSize, engine::CCFileUtils_wrapper::isPad() ? 300 : 150);
    // The last weapon level has its own speed, slower than the rest on a pad (300) and faster
    // elsewhere (150).
    bulletSpeedArray.back() = 200;
    std::ranges::transform(bulletSpeedArray, bulletSpeedArray.begin(), adjustForAndroidSpeed);
}

int GameSettingBase::adjustForAndroid(int distance) {
    // Multiplies before the integer division to lose less: with divisor 2, 275 gives 825 / 2 =
    // 412. Divisor 3 leaves the distance unchanged.
    return 3 * distance / kDistanceDivisor.get();
}

int GameSettingBase::adjustForAndroidSpeed(int speed) {
    return static_cast<int>(static_cast<float>(speed) * kSpeedFactor.get());
}

void GameSettingBase::computeReturnRatio(int odds) {
    const float percent = takeReturnPercent();
    // For odds of 2 the neutral point is 81 percent, which gives 1; 0 gives 1.45 and 225 gives
    // 0.7.
    preReturnRatio_ = odds == 2 ? 1 - (std::sqrt(percent) - 9) / 20 : returnCurve(percent);
}

void GameSettingBase::computeReturnRatio() {
    // Neutral at 121 percent, so it is more generous than the variant for odds of 2: 256 gives
    // about 0.67.
    preReturnRatio_ = 1 - (std::sqrt(takeReturnPercent()) - 11) / 15;
}

float GameSettingBase::computeExperienceRatio(int count, int odds) {
    const float swing = odds == 1 || odds == 3 ? 0.3f : 0.2f;
    const auto steps = static_cast<float>(count);
    // One wave takes about 12.6 counts and widens as the count grows. With odds of 1, a count of 0
    // gives 1.03, 3 gives about 0.91 and 9 about 1.32.
    experienceRatio_ = ((swing * steps + swing) * std::sin(-0.5f * steps) + 0.3f + 10) / 10;
    return experienceRatio_;
}

void GameSettingBase::checkAdSettingFromServer() {
    ADController::sharedADController()->checkAdSettingFromServer();
}

bool GameSettingBase::spaRedeemDisplayedAtCurrentLanguage() const {
    const std::string language = getLanguageCode();
    // An empty code would be found in any list, hence the check before the search.
    return !language.empty() && spaRedeemDisplayedCountries_.find(language) != std::string::npos;
}

bool GameSettingBase::getEnableQuenza() const {
    return enableQuenza_ && !ModuleCustomConfig::disableCMGCMusic;
}
