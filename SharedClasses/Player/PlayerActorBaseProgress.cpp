// Levels, titles, achievements and catch statistics.

#include <algorithm>
#include <array>
#include <numeric>

#include "Classes/Play/GameScene.h"
#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "bridge/Device.h"
#include "bridge/GameCenterManager.h"
#include "engine/core/Text.h"
#include "sdk/Settings.h"

namespace {

/// The total gain at which each level begins.
constexpr std::array<int, PlayerActorBase::kMaxLevel> money = {
    0,        400,      1400,     3200,     6000,     10000,    15400,    22400,    31200,    42000,
    55000,    70400,    88400,    109200,   133000,   180800,   254100,   354400,   483200,   642000,
    832300,   1055600,  1313400,  1607200,  1938500,  2308800,  2719600,  3172400,  3668700,  4210000,
    4844300,  5574600,  6403900,  7335200,  8371500,  9515800,  10771100, 12140400, 13626700, 15233000,
    16962300, 18817600, 20801900, 22918200, 25169500, 27880800, 31062100, 34723400, 38874700, 43526000};

// The entries must stay in rising order of playSeconds, because titleIdx counts the ones reached
// and title turns that count into a position.
struct Title {
    const char* picture;
    int playSeconds;
};

constexpr Title TitleTable[] = {
    {"ui_text_30.png", 0},      {"ui_text_31.png", 6000},   {"ui_text_32.png", 19500},  {"ui_text_33.png", 40500},
    {"ui_text_34.png", 69000},  {"ui_text_35.png", 105000}, {"ui_text_36.png", 148500}, {"ui_text_37.png", 199500},
    {"ui_text_38.png", 285000}, {"ui_text_39.png", 324000}, {"ui_text_40.png", 382320},
};
// The eleven titles use the flags 34 to 44, right below kFirstFestival, so one more title would
// run into the festival flags.
constexpr int kTitleCount = std::ssize(TitleTable);
constexpr std::size_t kLongestTitle = 255;

/// The place of an achievement in the flag list. A series is named after its first and easiest one.
enum AchievementIndex {
    // Each series takes as many consecutive places as it has thresholds in submitLocalAchievement:
    // the four for hours fill 0 to 3, so levels begin at 4. The places index the saved flags, so
    // renumbering would give old flags a new meaning.
    kHoursPlayed = 0,
    kLevelReached = 4,
    kCoinsOwned = 8,
    kTitleReached = 12,
    kCoinsSpent = 16,
    kGamesPlayed = 20,
    kCollector = 23,
    kStageGain = 24,
    kCatchesInOneGame = 27,
    kCombo = 29,
    kSharkByRay = 32,
    kSecondStageOpened = 33,
    kFirstTitle = 34,
    kFirstFestival = 45,
    kSecondFestival = 47,
};
constexpr int kCollectorNeeds = 43;
constexpr int kSecondStageLevel = 5;

/// The kinds that break a tie, in the order in which they count.
constexpr const char* kTieBreakers[] = {
    "SharkActor",   "LanternActor",     "PorgyActor",   "AmphiprionActor", "PufferActor",    "CroakerActor",
    "RayActor",     "ChelonianActor",   "BreamActor",   "AngleFishActor",  "SmallFishActor", "JadePerchActor",
    "PomfretActor", "GoldenTroutActor", "HudieyuActor", "CaihongyuActor",  "BossFishActor"};

// Gives 1, 0 or -1. Comparing instead of subtracting avoids an overflow.
int order(int mine, int theirs) {
    return (mine > theirs) - (mine < theirs);
}

int countOf(const CountTable& table, const std::string& kind) {
    const auto found = table.find(kind);
    return found == table.end() ? 0 : found->second;
}

int total(const CountTable& table) {
    return std::accumulate(table.begin(), table.end(), 0,
                           [](int sum, const auto& entry) { return boundedTotal(sum + entry.second); });
}

bool isSet(const std::string& flag) {
    return engine::toInt(flag) == 1;
}

wrapper::GameCenterManager* availableGameCenter() {
    auto* service = wrapper::GameCenterManager::sharedManager();
    return service->isGameCenterAvailable() ? service : nullptr;
}

}  // namespace

// upper_bound finds the first threshold above the gain, and its position equals the level: a gain
// of 399 gives 1, and 400 gives 2. A negative gain would give 0, so the result is raised to 1.
void PlayerActorBase::loadPlayLevel() {
    playerLevel_ = std::max(1, static_cast<int>(std::ranges::upper_bound(money, totalGain_) - money.begin()));
    updateAddCoinNeedTime();
}

void PlayerActorBase::setPlayerLevel(int level) {
    if (level == playerLevel_) return;
    playerLevel_ = level;
    updateAddCoinNeedTime();
}

// The level check is needed because at the top getNextExp can equal the total gain, which would
// otherwise pass as another level.
bool PlayerActorBase::canLevelUp() const {
    return playerLevel_ < kMaxLevel && totalGain_ >= getNextExp();
}

int PlayerActorBase::getPreviousExp() const {
    return money[std::clamp(playerLevel_, 1, kMaxLevel) - 1];
}

// Level n begins at money[n - 1], so money[n] is the start of the next one: 400 at level 1. The
// top level has no next entry and returns a value above the last threshold that is never less than
// the gain.
int PlayerActorBase::getNextExp() const {
    if (playerLevel_ >= kMaxLevel) return std::max(totalGain_, money.back() + 1);
    return money[std::max(playerLevel_, 0)];
}

int PlayerActorBase::titleIdx() const {
    return static_cast<int>(std::ranges::count_if(
        TitleTable, [this](const Title& title) { return static_cast<float>(title.playSeconds) <= totalPlayTime_; }));
}

// titleCount_ becomes the position of the highest title, not the number of titles. After 20000
// seconds titleIdx counts 0, 6000 and 19500, so the position is 2 and the picture is
// ui_text_32.png.
std::string PlayerActorBase::title() {
    titleCount_ = std::max(titleIdx() - 1, 0);
    // Only the highest of several new titles is announced.
    grantAchievement(kFirstTitle + titleCount_);
    // The lower flags are written without grantAchievement, so the scene plays nothing for them.
    // They must be set because totalPlayTimeFromNextTitle stops at the first missing one.
    for (int lower = 0; lower < titleCount_; ++lower) {
        replaceObjectAtIndex(localAchievementArray_, kFirstTitle + lower, 1);
    }
    return TitleTable[titleCount_].picture;
}

// Goes by the title flags set in a row, not by the play time. Two earned titles give position 2,
// which is 19500 seconds. With none earned the answer is 6000, as the first title needs no time;
// with all earned it stays at 382320.
int PlayerActorBase::totalPlayTimeFromNextTitle() const {
    int earned = 0;
    while (earned < kTitleCount && hasAchievement(kFirstTitle + earned)) {
        ++earned;
    }
    return TitleTable[std::clamp(earned, 1, kTitleCount - 1)].playSeconds;
}

void PlayerActorBase::setCurrentTitle(const std::string& title) {
    currentTitle_ = title.substr(0, kLongestTitle);
}

// The list can be shorter than kStageCount, so both limits apply, and a stage without a flag
// counts as closed.
bool PlayerActorBase::isSceneOpened(int stageIndex) const {
    return stageIndex >= 0 && stageIndex < std::min<int>(kStageCount, std::ssize(stageArray_)) &&
           isSet(stageArray_[stageIndex]);
}

void PlayerActorBase::catchFish(const std::string& kind, double unused) {
    ++(*catchedFishes_)[kind];
    ++curCatchedFishes_[kind];
}

int PlayerActorBase::getCatchCount() const {
    return total(*catchedFishes_);
}

int PlayerActorBase::getCurStageCatchCount() const {
    return total(curCatchedFishes_);
}

int PlayerActorBase::getCatchCountByFish(const std::string& kind) const {
    return countOf(*catchedFishes_, kind);
}

int PlayerActorBase::getCurStageCatchCountByFish(const std::string& kind) const {
    return countOf(curCatchedFishes_, kind);
}

// Relates coins plus stage gain to coins plus clock, in percent: 200 coins, a gain of 100 and a
// clock of 50 give 300 * 100 / 250 = 120. A base below 1 returns 0, which avoids a division by
// zero.
int PlayerActorBase::parameterB() const {
    const double base = coins_ + playClock_;
    return base < 1 ? 0 : static_cast<int>((coins_ + curStageGain_) * 100.0 / base);
}

int PlayerActorBase::compare(const PlayerActorBase* other) const {
    if (const int result = order(totalGain_, other->totalGain_)) return result;
    if (const int result = order(coins_, other->coins_)) return result;
    if (const int result = order(totalcurCatchedFish(), other->totalcurCatchedFish())) return result;
    return compareBigFishs(other);
}

// The first kind with different catches decides: one more SharkActor outweighs any number of the
// kinds after it.
int PlayerActorBase::compareBigFishs(const PlayerActorBase* other) const {
    for (const char* kind : kTieBreakers) {
        if (const int result = compareFish(kind, other)) return result;
    }
    return 0;
}

int PlayerActorBase::compareFish(const std::string& kind, const PlayerActorBase* other) const {
    return order(getCurStageCatchCountByFish(kind), other->getCurStageCatchCountByFish(kind));
}

bool PlayerActorBase::hasAchievement(int index) const {
    return index < std::ssize(localAchievementArray_) && engine::toInt(localAchievementArray_[index]) != 0;
}

// Does nothing for an earned flag or a place beyond the list, so callers may repeat it freely.
// Outside a GameScene the cast gives null and the flag is set without a display. Level 5 earns
// both achievements that open stage 1.
void PlayerActorBase::grantAchievement(int index) {
    if (index >= std::ssize(localAchievementArray_) || hasAchievement(index)) return;
    if (auto* scene = dynamic_cast<GameScene*>(scene_)) scene->playGetAchievement(index);
    if (index == kLevelReached || index == kSecondStageOpened) openStage(1);
    replaceObjectAtIndex(localAchievementArray_, index, 1);
}

void PlayerActorBase::subAch() {
    schedule(&PlayerActorBase::submitLocalAchievement, 1);
}

void PlayerActorBase::submitLocalAchievement(float dt) {
    if (!scene_) return;
    // The index moves on only when a threshold is met, so the thresholds must rise for each to
    // match its own achievement. Level 16 meets 5 and 15 and so grants places 4 and 5.
    const auto series = [this](int index, double value, std::initializer_list<int> thresholds) {
        for (const int threshold : thresholds) {
            if (value >= threshold) grantAchievement(index++);
        }
    };
    series(kHoursPlayed, getCurrentHour(), {1, 5, 20, 100});
    series(kLevelReached, playerLevel_, {kSecondStageLevel, 15, 20, 50});
    series(kCoinsOwned, coins_, {100'000, 1'000'000, 50'000'000, 99'999'999});
    // titleCount_ is a position, so 1 stands for the second title and 10 for the last.
    series(kTitleReached, titleCount_, {1, 4, 9, 10});
    series(kCoinsSpent, totalConsume_, {50'000, 500'000, 50'000'000, 99'999'999});
    series(kGamesPlayed, gameCount_, {10, 100, 1000});
    series(kStageGain, curStageGain_, {100, 1000, 2000});
    series(kCatchesInOneGame, getCurStageCatchCount(), {100, 400});
    series(kCombo, comboCount_, {5, 10, 20});
    if (catchSharkWithRay_) grantAchievement(kSharkByRay);
    if (playerLevel_ >= kSecondStageLevel) grantAchievement(kSecondStageOpened);
    if (isGetSpringFestival_ && wrapper::getVersionName() == "1.6") grantAchievement(kFirstFestival);
    if (isGetSpringFestival_ && wrapper::getVersionName() == "1.8.6") grantAchievement(kSecondFestival);
    // Comes last so that achievements granted in this same run count as well. It takes 43 flags
    // that read exactly 1, and the first coin achievement.
    if (hasAchievement(kCoinsOwned) && std::ranges::count_if(localAchievementArray_, isSet) >= kCollectorNeeds) {
        grantAchievement(kCollector);
    }
}

void PlayerActorBase::submitAchievement(float dt) {
    auto* service = availableGameCenter();
    // Places start at 0 but the identifiers at 1, so place 0 is sent as Achievement_01. Earned
    // ones are sent again on each call, and without the service the loop does not start.
    for (int index = 0; service && index < kAchievementCount; ++index) {
        if (!hasAchievement(index)) continue;
        service->submitAchievement(engine::format("%s.Achievement_%02d", settings::kAchievementPrefix, index + 1), 100);
    }
}

void PlayerActorBase::reportHighScore() {
    auto* service = availableGameCenter();
    if (!service) return;
    const std::string prefix = settings::kAchievementPrefix;
    service->reportScore(coins_, prefix + ".Highscore_01");
    service->reportScore(getCatchCount(), prefix + ".Highscore_02");
    service->reportScore(totalGain_, prefix + ".Highscore_03");
}

void PlayerActorBase::reportGameCenterScore() {
    reportHighScore();
    submitAchievement();
}
