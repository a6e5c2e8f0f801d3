/*
 * Fills the tables and figures that set the game's balance, all held in one static object. The
 * first call of the accessor runs the constructor and with it `init`, so the values are complete
 * before a caller sees the pointer. Inside `init` the order matters: the achievement list is read
 * before the base initialises, and the figures set afterwards are the ones that stand.
 */
#include "Classes/Data/GameSetting.h"

#include <algorithm>

#include "bridge/KestovaController.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "engine/files/Plist.h"
#include "engine/render/View.h"
#include "extern/CCResource.h"

namespace {

constexpr engine::Size kReferenceScreen{480, 320};
constexpr int kStartCoins = 200;
constexpr int kPartnerBonusCoins = 577;

// Each entry of the list becomes one record, in file order, with its values turned into strings
// whatever their type in the file.
std::vector<TextRecord> readAchievementDefinitions() {
    const engine::Value list = engine::readPlist(CCResource::getName("Achievement.plist"));
    std::vector<TextRecord> definitions;
    for (const engine::Value& entry : list.asArray()) {
        TextRecord& definition = definitions.emplace_back();
        for (const auto& [key, value] : entry.asDictionary()) {
            definition.values[key] = value.asString();
        }
    }
    return definitions;
}

}  // namespace

GameSetting* GameSetting::sharedGameSetting() {
    static GameSetting setting;
    return &setting;
}

bool GameSetting::init() {
    engine::seedRandom();
    const engine::Size visible = engine::visibleRect().size;
    // The smaller ratio wins, so the reference screen fits both ways: 1024 by 768 gives 2.13
    // across and 2.4 down, and the factor is 2.13.
    setScaleFactor(std::min(visible.width / kReferenceScreen.width, visible.height / kReferenceScreen.height));
    // Looking up a name settles the resource set, which the bullet tables depend on.
    achievementDefinitions = readAchievementDefinitions();
    GameSettingBase::init();

    loadCommonStageTables();
    cannonRateArray1 = cannonRateArray2 = cannonRateArray3 = {68, 82, 90, 102, 109, 118, 125};
    // Thirteen rows, one for each fish level from 0 to 12, as in the expectations below. A new
    // level needs a row in both.
    fishPrizeArray = {100, 60, 50, 40, 30, 20, 10, 7, 4, 2, 1, 100, 30};
    expectationArray = {3.75f, 3.75f, 3.33f, 3.33f, 3.33f, 2.734f, 2.343f, 2.4605f, 2.12f, 2, 1, 1, 1};

    // The purse starts at 200 coins, or at 777 with the shop bonus.
    playerMoney_ = kStartCoins + (wrapper::SKGame::skJudgeShopBonus() ? kPartnerBonusCoins : 0);
    changeBgTimeInterval_ = 300;
    addGroupInterval_ = 6;
    curRandomRadio_ = 1;
    shootInterval_ = 0.38f;
    experienceRatio_ = 1;
    preReturnRatio_ = 1;
    addCoinNeedTime_ = 60;
    addCoinNeedTimeOffline_ = 900;
    addCoinCount_ = 5;
    normalCoinCount_ = 1500;
    setShowBuyItem(false);
    setBulletShootCount(0);
    return true;
}
