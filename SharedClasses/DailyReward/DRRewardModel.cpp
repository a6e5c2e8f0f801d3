/*
 * Turns a day of the login streak into a kind and number of chests, draws prizes from that kind's
 * weighted lists and pays them to the player. generateRewardModel has to run first, since it
 * copies the tables that generateReward draws from and marks. getReward then applies a prize and
 * logs it. Most prizes take effect at once, but starfish wait in the model until
 * beginGameSceneReward. The newest living model is reachable through shareDRRewardModel.
 */
#include "SharedClasses/DailyReward/DRRewardModel.h"

#include <algorithm>

#include "Classes/Fish/FishGroup.h"
#include "Classes/Fish/SpecialFishActors.h"
#include "Classes/Fish/SpecialFishManage.h"
#include "SharedClasses/DailyReward/DRDBManager.h"
#include "SharedClasses/DailyReward/DRDataRequest.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/WeightedDraw.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "bridge/Analytics.h"
#include "engine/core/Text.h"

using wrapper::FlurryAPI;

namespace {

// Not an owner. A model's constructor puts it here and its destructor clears it only if it is
// still the newest, so an older model can go without unseating a newer one.
DRRewardModel* newestModel = nullptr;

PlayerActorBase& player() {
    return *PlayerActorBase::sharedActor();
}

std::string eventKeyOf(int code) {
    if (const int level = freeCannonLevelOf(code)) return engine::format("Get%dCannon", level);
    switch (code) {
        case kRewardGems: return "GetGems";
        case kRewardExtraChests: return "GetAgain";
        case kRewardGemFish: return "GetGemFish";
        case kRewardGoldenFish: return "GetGoldFish";
        case kRewardStarfish: return "GetStarFish";
        case kRewardCoins: return "GetCoin";
        case kRewardStrengthenShells: return "GetStrongCannon";
        case kRewardToxicFogShells: return "GetFogCannon";
        default: return "";
    }
}

// Runs after the prize is applied, so the player's figures already include it. Coins are logged as
// buckets, gems as the exact number.
void reportReward(rewardNum reward) {
    const int highestCoins = player().gethightestHaveMoney();
    FlurryAPI::logEvent(
        hud::text(eventKeyOf(reward.code)),
        {{hud::text("playerLevel"), std::to_string(player().getPlayerLevel())},
         {hud::text("playerCurMoney"), std::to_string(FlurryAPI::getCurrentCoinsBucket(player().getCoins()))},
         {hud::text("hightestPlayerMoney"), std::to_string(FlurryAPI::getHighestCoinsBucket(highestCoins))},
         {hud::text("playerGemNum"), std::to_string(player().getGemNumber())},
         {hud::text("PumpingPrizeNum"), std::to_string(reward.amount)}});
}

}  // namespace

int freeCannonLevelOf(int rewardCode) {
    if (rewardCode == kRewardCannon10) return kWeaponCannon10;
    // Codes fall by 10 as the level rises: a valid code 20 below kRewardCannon1 gives
    // kWeaponFirstCannon + 2. Cannon 10 lies outside this run and is handled above.
    if (rewardCode < kRewardCannon7 || rewardCode > kRewardCannon1 || rewardCode % 10 != 0) return 0;
    return kWeaponFirstCannon + (kRewardCannon1 - rewardCode) / 10;
}

DRRewardModel::DRRewardModel() {
    newestModel = this;
}

DRRewardModel::~DRRewardModel() {
    if (newestModel == this) newestModel = nullptr;
}

DRRewardModel* DRRewardModel::shareDRRewardModel() {
    if (newestModel) return newestModel;
    // Made on first need, when no other model exists. Its own constructor makes it the newest
    // until another model is built.
    static DRRewardModel standing;
    return &standing;
}

void DRRewardModel::generateRewardModel(int loginDay, std::int64_t date, int opened, int count) {
    struct Tier {
        int firstDay;
        ChestType type;
        int chests;
    };
    // In the order of the chest tables.
    static constexpr Tier kTiers[] = {{1, kCopper, 1}, {3, kSilver, 2}, {6, kGold, 3}};

    loginDate_ = date;
    loginDay_ = loginDay;
    // Because the tiers ascend by first day, the number reached is also the rank of the current
    // one: day 4 reaches two, so it gets silver and the second table. Day 0 reaches none and
    // leaves the counts as they were, zero in a new model.
    const auto reached =
        std::ranges::count_if(kTiers, [loginDay](const Tier& tier) { return tier.firstDay <= loginDay; });
    if (reached == 0) return;

    const Tier& tier = kTiers[reached - 1];
    chestType_ = tier.type;
    // A stored count wins over the tier's own, so extra chests won earlier in the day are kept: a
    // count of 5 with 1 opened leaves 4.
    rewardCount_ = count == DRRewardDay::kNotStarted ? tier.chests : count;
    remainingCount_ = rewardCount_ - opened;
    const auto& tables = DRDataRequest::shareDRDataRequestHandler()->getDRChestData()->getDRChestDataArray();
    // This is a copy, so the prizes struck in generateReward stay in the shared tables for later
    // models.
    if (reached <= std::ssize(tables)) data_ = tables[reached - 1];
}

rewardNum DRRewardModel::generateReward(int list) {
    if (list < 1 || list > std::ssize(data_.lists)) return {};
    auto* entry = drawByWeight(data_.lists[list - 1], &DRChestRewardData::Entry::weight);
    if (!entry || entry->rewards.empty()) return {};

    std::vector<RewardStruct>& rewards = entry->rewards;
    // The last reward of an entry is the one-time prize. From A, B, C the first draw gives C and
    // leaves the marker, and later draws pick A or B at random. An entry with one reward gives the
    // marker with amount 0 from then on.
    RewardStruct drawn = std::exchange(rewards.back(), {kRewardAlreadyGiven, 0});
    if (drawn.rewardType == kRewardAlreadyGiven && rewards.size() > 1) {
        drawn = rewards[engine::random48() % (rewards.size() - 1)];
    }
    return {drawn.rewardType, drawn.rewardNum};
}

void DRRewardModel::getReward(rewardNum reward) {
    applyReward(reward);
    reportReward(reward);
}

void DRRewardModel::applyReward(rewardNum reward) {
    const int amount = reward.amount;
    if (const int level = freeCannonLevelOf(reward.code)) {
        DRFreeWeaponController& freeCannons = *DRFreeWeaponController::shareDRFreeWeaponController();
        // The save takes no arguments and works from the controller's own data, so the level and
        // amount must be set first.
        freeCannons.setFreeWeaponData(level, amount);
        freeCannons.SaveFreeWeaponDBData();
        return;
    }
    switch (reward.code) {
        case kRewardGems: player().addGemNumber(amount); break;
        case kRewardStrengthenShells: player().addStrengThenNumber(amount); break;
        case kRewardToxicFogShells: player().addToxicFogNumber(amount); break;
        // Only noted here, since the board still covers the scene; beginGameSceneReward releases
        // them.
        case kRewardStarfish: starfishCount_ = boundedCrowd(amount); break;
        case kRewardCoins: player().addWinnings(amount); break;
        case kRewardExtraChests:
            // The chest that held this does not count.
            rewardCount_ += amount;
            // Given less remaining falls by one, which takes back the opening: 2 given with 1 left
            // and an amount of 2 become 4 given with 4 left.
            remainingCount_ += amount + 1;
            --curOpenChestNum_;
            break;
        // The amount plays no part. At most one fish is made, and none unless the manager is
        // counting and no perch is out; gemPoint_ changes only when one is made.
        case kRewardGemFish: {
            SpecialFishManage& specialFish = *SpecialFishManage::shareManage();
            if (specialFish.getState() != SpecialFishManage::State::Counting || JadePerchActor::getFishNum() > 0) break;
            if (BaseFishActorBase* perch = specialFish.createJadePerch()) gemPoint_ = perch->getPosition();
            break;
        }
        case kRewardGoldenFish:
            if (FishGroup::getGfishRewardNum() == 0)
                goldFishPoin_ = FishGroup::shareFishGroup()->SetGSharkActor(boundedCrowd(amount));
            break;
    }
}

void DRRewardModel::beginGameSceneReward() {
    GameSceneBase* scene = GameSceneBase::current();
    // The count is cleared as it is read, so a second call releases nothing. Without a scene the
    // starfish are dropped.
    for (int fans = std::exchange(starfishCount_, 0); scene && fans > 0; --fans) {
        scene->addStarfish();
    }
}

void DRRewardModel::changeWeaponByLevel(int level) {
    if (isSuperWeaponLevel(player().getCurWeaponLevel())) return;
    // The old level's free-shot sprites must go before the level changes, as they are looked up by
    // it. checkFreeWeapon comes last so that it sees the new level.
    player().removeFreeWeaponAllSprite(player().getCurWeaponLevel());
    player().setCurWeaponLevel(level);

    GameSceneBase* scene = GameSceneBase::shareGameSceneBase();
    if (WeaponManagerBase* weapons = scene ? scene->getCannonActor() : nullptr) {
        weapons->performCannonSwitch(level);
        weapons->setWeaponButtonEnable(true);
    }
    player().checkFreeWeapon();
}
