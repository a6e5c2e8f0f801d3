/*
 * Works out the chance, in ten-thousandths, that a net catches a fish. The parameters come from
 * built-in values or from a text, which is taken whole or not at all. The live game state is
 * gathered into an attempt, and the formula multiplies the table entries for its fish, body part
 * and weapon by two factors that follow the coins spent and won.
 */
#include "SharedClasses/Weapons/TLCaptureDataManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "SharedClasses/Data/SceneSettingDataModel.h"
#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Weapons/FishNetActorBase.h"
#include "engine/core/Text.h"
#include "sdk/CDictionaryDataGather.h"

using FennickSDK::CDictionaryDataGather;

namespace {

// The position of a key is the fish level that indexes every fish table, so the order must match
// kDefaults. A text is searched by key, and its own order does not matter.
constexpr std::array<const char*, CaptureParameters::kFishLevels> kFishKeys{
    "shark",  "ray",       "lantern", "chelonian", "porgy",       "bream",      "amphiprion",
    "puffer", "anglefish", "croaker", "smallfish", "marlinsfish", "grouperfish"};

// The built-in values are single-precision numbers, and the rounded-up chance can tell the difference.
constexpr CaptureParameters kDefaults{
    .fishPercent = {0.5f, 0.6f, 0.7f, 0.8f, 0.8f, 0.85f, 0.85f, 0.9f, 1.05f, 1.15f, 1.3f, 0.5f, 0.8f},
    .a2 = {0.89805955f, 1.0082171f, 1.0541295f, 1.1160825f, 1.2069507f, 1.3613476f, 1.7284546f, 1.9931569f, 1.9931569f,
           2.5752177f, 3.772626f, 5.9794707f, 5.9794707f},
    .fishPartPercent = {{{1, 1, 1, 1, 0.5},
                         {1, 1, 1, 1, 0},
                         {1, 1, 1, 1, 0},
                         {1, 1, 1, 1, 0},
                         {1, 1, 1, 0, 0},
                         {1, 1, 1, 0, 0},
                         {1, 1, 0, 0, 0},
                         {1, 1, 0, 0, 0},
                         {1, 0, 0, 0, 0},
                         {1, 0, 0, 0, 0},
                         {1, 0, 0, 0, 0},
                         {1, 1, 1, 1, 0.5},
                         {1, 0, 0, 0, 0}}},
    .cannonPercent = {1, 2, 3, 4, 5, 6, 7},
    .bulletPercent = {0.14285713f, 0.7f, 0.72f, 0.74f, 0.76f, 0.78f, 0.8f},
    .netPercent = {0.68f, 0.7f, 0.72f, 0.74f, 0.76f, 0.78f, 0.8f},
    .b3 = 0.6f,
    .b4 = 0,
    .c4 = -0.5,
    .d4 = 0.3f,
    .a4Start = 4,
    .a4Step = 0.2f,
    .coinsPerJingli = 50,
    .a6 = -0.78125,
    .minG = 1,
    .maxG = 1,
};

/// Whatever a damaged file makes of a value, it fits an int with room to multiply.
int wholePart(double value) {
    // Converting NaN or a number beyond the range of int is undefined, and clamp does not remove
    // NaN. At the limit of 10 million, odds of up to 214 can still multiply the result without
    // overflow.
    constexpr double kLargest = 1e7;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLargest, kLargest));
}

/// Every number of the file is a string. Nothing when any of them is missing.
std::optional<CaptureParameters> parse(const std::string& text) {
    const std::optional<CDictionaryDataGather> root = CDictionaryDataGather(text).GetSubDictionary("root");
    if (!root) return std::nullopt;

    // Reading goes on after a missing number, with 0 in its place; the flag makes sure that such a
    // half-filled result is thrown away at the end.
    bool isComplete = true;
    const auto number = [&isComplete](const std::optional<std::string>& digits) {
        isComplete = isComplete && digits;
        return digits ? engine::toDouble(*digits) : 0;
    };
    const auto scalar = [&](const char* key) { return number(root->GetItemStringValue(key)); };
    // The target array sets how many entries are read, so a shorter list makes the text incomplete
    // and extra entries are ignored.
    const auto readArray = [&](const CDictionaryDataGather& parent, const char* key, auto& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = number(parent.GetStringValueFromArray(key, static_cast<int>(i)));
        }
    };
    // An absent table turns into an empty one, so its missing numbers are noticed by the same
    // check as the others.
    const auto table = [&](const char* key) { return root->GetSubDictionary(key).value_or(CDictionaryDataGather()); };

    CaptureParameters read{};
    read.b3 = scalar("b3");
    read.b4 = scalar("b4");
    read.c4 = scalar("c4");
    read.d4 = scalar("d4");
    read.a4Start = scalar("a4_start");
    read.a4Step = scalar("a4_step");
    read.coinsPerJingli = scalar("coins_per_jingli");
    read.a6 = scalar("a6");
    read.minG = scalar("min_g");
    read.maxG = scalar("max_g");
    readArray(*root, "cannon_percent", read.cannonPercent);
    readArray(*root, "bullet_percent", read.bulletPercent);
    readArray(*root, "net_percent", read.netPercent);

    const CDictionaryDataGather a2 = table("a2");
    const CDictionaryDataGather fishPercent = table("fish_percent");
    const CDictionaryDataGather parts = table("fish_part_percent");
    for (std::size_t level = 0; level < kFishKeys.size(); ++level) {
        read.a2[level] = number(a2.GetItemStringValue(kFishKeys[level]));
        read.fishPercent[level] = number(fishPercent.GetItemStringValue(kFishKeys[level]));
        readArray(parts, kFishKeys[level], read.fishPartPercent[level]);
    }
    return isComplete ? std::optional(read) : std::nullopt;
}

}  // namespace

TLCaptureDataManager* TLCaptureDataManager::sharedManager() {
    static TLCaptureDataManager instance;
    return &instance;
}

// Returns nothing, despite its name: it overwrites the parameters in use.
void TLCaptureDataManager::getDefaultData() {
    parameters_ = kDefaults;
}

void TLCaptureDataManager::readDataFromFile(const std::string& name) {
    readDataFromText(readDataByFile(name).value_or(""));
}

// On failure the built-in values replace whatever was loaded before; the earlier parameters are
// not kept.
void TLCaptureDataManager::readDataFromText(const std::string& text) {
    parameters_ = parse(text).value_or(kDefaults);
}

// Uses the same parser as loading but leaves the current parameters alone, so a text can be tried
// first.
bool TLCaptureDataManager::checkData(const std::string& text) {
    return parse(text).has_value();
}

// The body part is the fish's current collide index, so that must be up to date before the call.
int TLCaptureDataManager::calculateRadomNum(BaseFishActorBase* fish, FishNetActorBase* net) const {
    const PlayerActorBase* player = PlayerActorBase::sharedActor();
    return chanceOf({.fishLevel = fish->getFishLevel(),
                     .bodyPart = fish->getCurCollideIndex(),
                     .netLevel = net->getCurWeaponLevel(),
                     .odds = SceneSettingDataModel::sharedModel()->getOddNumber(),
                     .totalConsume = player->getTotalConsume(),
                     .totalGain = player->getTotalGain()});
}

// With the built-in values, a level 1 net on part 0 of fish level 0, before any coins are spent,
// has a wave of about 0.838 and a product of about 219.4, which gives 220. The result is not
// capped at 10000.
int TLCaptureDataManager::chanceOf(const Attempt& attempt) const {
    constexpr int kWaveSteps = 30;
    constexpr double kCertain = 10000;
    const CaptureParameters& p = parameters_;
    const int fish = attempt.fishLevel;
    const int part = attempt.bodyPart;
    // Anything outside the tables has no chance, and is turned away before it can index them.
    if (!isCannonLevel(attempt.netLevel) || fish < 0 || fish >= p.kFishLevels || part < 0 || part >= p.kBodyParts) {
        return 0;
    }
    // Levels count from 1 and the tables from 0; a higher level that passes the check shares the
    // last cannon's entries.
    const int weapon = std::min<int>(attempt.netLevel, kWeaponLastCannon) - 1;

    const int coinsPerStep = attempt.odds * wholePart(p.coinsPerJingli);
    // At 50 coins and odds of 2 a step lasts 100 coins, so 250 coins spent give step 2, and the
    // wave starts over after 3000. The zero check matters because a setting below 1 is cut to 0.
    const int k = coinsPerStep == 0 ? 0 : attempt.totalConsume / coinsPerStep % kWaveSteps;
    // The swing widens from 4 at step 0 to 9.8 at step 29 with the built-in values, and the added
    // 10.3 keeps the wave above zero.
    const double wave = (std::sin((k + 1) * p.c4 + p.b4) * (p.a4Start + k * p.a4Step) + p.d4 + 10) / 10;

    // Before any coins are spent the ratio is 1, which makes the correction neutral.
    const double gainRatio =
        attempt.totalConsume == 0 ? 1 : static_cast<double>(attempt.totalGain) / attempt.totalConsume;
    // The cube keeps the sign, so with a negative a6 a player who is ahead gets less: a ratio of
    // 1.4 gives 0.95 and one of 0.6 gives 1.05. The built-in limits are both 1, which holds g at
    // 1.
    const double correction = 1 + p.a6 * std::pow(gainRatio - 1, 3);
    const double g = correction > p.maxG ? p.maxG : std::max(correction, p.minG);

    // Rounding up leaves at least 1 for a tiny positive chance, while a body part rated 0 stays at
    // 0.
    return wholePart(std::ceil(g * p.fishPercent[fish] * p.cannonPercent[weapon] * p.bulletPercent[weapon] *
                               p.netPercent[weapon] * p.a2[fish] * p.b3 * wave * p.fishPartPercent[fish][part] *
                               kCertain));
}
