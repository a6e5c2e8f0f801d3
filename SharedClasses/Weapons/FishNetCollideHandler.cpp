/*
 * Decides which fish a net catches by weighing them together against one budget. Loading fills
 * three parameter sets, and the scene index picks the one whose expectations go to GameSetting and
 * whose parameters shape the budget. The index therefore has to be set before loading.
 */
#include "SharedClasses/Weapons/FishNetCollideHandler.h"

#include <cmath>

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Weapons/FishNetActorBase.h"
#include "engine/core/Random.h"

FishNetCollideHandler* FishNetCollideHandler::shareFishNetCollideHandler() {
    static FishNetCollideHandler instance;
    instance.sets_.front().parameters = {};
    instance.cannotWriteToLocal_ = false;
    return &instance;
}

void FishNetCollideHandler::checkLocallyData(int) {
    loadDefaultData();
    tested_ = false;
}

// Replaces all three sets, so values given through the setters are lost. Parameters not named here
// take the defaults of their struct.
void FishNetCollideHandler::loadDefaultData() {
    constexpr std::array kReturns{0.92f, 0.92f, 0.87f};
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        sets_[i] = {.parameters = {.HuiBaoBi = kReturns[i]},
                    .expectations = {3.75f, 3.75f, 3.33f, 3.33f, 3.33f, 2.734f, 2.343f, 2.4605f, 2.12f, 2, 1, 1, 1}};
    }
    scene3Odds_ = 1;
    if (!hasSet()) return;

    const ParameterSet& set = sets_[sceneIndex_ - 1];
    GameSetting::sharedGameSetting()->setExpectationArray(set.expectations);
    if (set.beTestScene == 1) tested_ = true;
    GameSceneBase* scene = GameSceneBase::shareGameSceneBase();
    if (sceneIndex_ == 3 && scene) scene->setOddsNumber(scene3Odds_);
}

FishNetCollideHandler::Fishes FishNetCollideHandler::handleCollide(FishNetActorBase* net, const Fishes& fishes) const {
    constexpr int kCertain = 10000;
    constexpr std::array kCoinDivisors{1.0f, 2.0f, 5.0f};
    const Parameters rule = hasSet() ? sets_[sceneIndex_ - 1].parameters : Parameters{};
    const float divisor = hasSet() ? kCoinDivisors[sceneIndex_ - 1] : 1;
    // A KengDie of 0.05 gives 500, so a draw of 500 or less leaves the net empty. A KengDie of 1
    // always ends here, which keeps the division below from meeting zero.
    if (rule.KengDie * kCertain >= static_cast<float>(engine::random48() % kCertain)) return {};

    const auto spent = static_cast<float>(PlayerActorBase::sharedActor()->getTotalConsume());
    // With the plain ParOmiga one full swing takes about 1400 coins; the divisor stretches it to
    // 2800 for the second set and 7000 for the third.
    const float swing = std::sin(rule.ParOmiga * spent / divisor);
    // Dividing by the chance of a net that is not empty makes up for the empty ones: 0.8 becomes
    // about 0.84 for each weapon level.
    const float budget =
        (swing * rule.ParA + rule.HuiBaoBi) / (1 - rule.KengDie) * static_cast<float>(net->getCurWeaponLevel());
    float wanted = 0;
    for (const BaseFishActorBase* fish : fishes) {
        wanted += fish->getExpectation();
    }
    // Two fish that expect 3.75 each want 7.5; a budget of 5 gives both two thirds, or 2.5.
    const float share = wanted <= budget ? 1 : budget / wanted;

    Fishes caught;
    for (BaseFishActorBase* fish : fishes) {
        // The special fish pay no coins, so this rule has no price for them.
        if (fish->getPrizeScore() == 0) continue;
        // Dividing by the prize makes the mean payout match the fish's share: 2.5 on a prize of 10
        // is a chance of 0.25. Each fish has its own draw, so one net can catch several.
        const float chance = fish->getExpectation() * share / static_cast<float>(fish->getPrizeScore());
        if (static_cast<int>(chance * kCertain) >= engine::random48() % kCertain) caught.push_back(fish);
    }
    return caught;
}
