// Whether a net catches a fish, and what a catch is booked as.

#include <algorithm>
#include <cmath>

#include "Classes/Data/GameSetting.h"
#include "Classes/Hud/ChestGameLayer.h"
#include "Classes/Play/GameScene.h"
#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/Data/SceneSettingDataModel.h"
#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Weapons/BulletActor.h"
#include "SharedClasses/Weapons/CCannonBuff.h"
#include "SharedClasses/Weapons/CreateGameObject.h"
#include "SharedClasses/Weapons/TLCaptureDataManager.h"
#include "bridge/Analytics.h"
#include "engine/Engine.h"
#include "extern/CCLocalizedString.h"
#include "extern/CCResource.h"

using namespace engine;

namespace {

/// Chances are counted in 1/10000.
constexpr int kCertain = 10000;
constexpr int kCaptureDataStage = 4;
constexpr int kRichPlayerCoins = 100000;
// The test is "more than", so a player with 30 coins no longer counts as poor.
constexpr int kPoorPlayerCoins = 29;
// Divided by kCertain this is a factor of 1.2.
constexpr double kPoorPlayerLuck = 12000;
constexpr int kSecondStrikePrize = 30;
// Indexed by fish level, so levels from 5 up have no entry and cannot be caught by a second
// strike.
constexpr std::array<int, 5> kSecondStrikeChance{500, 1000, 1200, 1500, 2000};
constexpr std::array<int, 5> kMilestoneLevels{3, 5, 8, 12, 17};

int cannonIndex(const FishNetActor& net) {
    // A level outside the cannons takes the row of the nearest one; the subtraction turns the
    // level into a table index.
    return std::clamp<int>(net.getCurWeaponLevel(), kWeaponFirstCannon, kWeaponLastCannon) - 1;
}

/// A ratio is applied in the unit of the chances, which decides how the result is rounded.
float scaleChance(float chance, float ratio) {
    return ratio * kCertain * chance / kCertain;
}

/// At double odds, luck fades as the purse fills.
float wealthFactor(int coins) {
    if (coins > kRichPlayerCoins) return 0.7f;
    // An empty purse gives 1.1; 1024 coins give 1.1 - 4 / 15, about 0.83. Negative coins are
    // raised to 0 because a fractional power of a negative number is not a number.
    return static_cast<float>(1.1 - static_cast<double>(std::pow(static_cast<float>(std::max(coins, 0)), 0.2f) / 15));
}

/// Counts one evaluation of the catch rule; some of a new player's first eleven always catch.
bool isBeginnersLuck(GameSetting& setting) {
    const int count = setting.getBulletShootCount() + 1;
    setting.setBulletShootCount(count);
    // Evaluations 1, 2, 3, 5, 7, 9 and 11 succeed; 4, 6, 8 and 10 keep their computed chance.
    return count <= 2 || (count <= 11 && count % 2 == 1);
}

void logLevelMilestone(const PlayerActorBase& player) {
    const int level = player.getPlayerLevel();
    if (std::ranges::find(kMilestoneLevels, level) == kMilestoneLevels.end()) return;
    using wrapper::FlurryAPI;
    const auto text = CCLocalizedString::localizedString;
    const int gained = player.getgainMoneyEx();
    const int spent = player.getTotalConsume();
    const std::string event = format("等级提升到{%d}", level);
    FlurryAPI::logEvent(event);
    FlurryAPI::logEvent(
        event,
        {{text("playerCurMoney"), std::to_string(FlurryAPI::getCurrentCoinsBucket(player.getCoins()))},
         {text("hightestPlayerMoney"), std::to_string(FlurryAPI::getHighestCoinsBucket(player.gethightestHaveMoney()))},
         {text("playerGemNum"), std::to_string(player.getGemNumber())},
         {text("TotalCoinNum"), std::to_string(gained)},
         {text("TotalConsumeCoinNum"), std::to_string(spent)},
         {"total coin /total consume coin", format("%f", static_cast<double>(spent != 0 ? gained / spent : 0))}});
}

void leaveChest(int chestFishId, Point position) {
    GameSceneBase* scene = GameSceneBase::current();
    if (!scene) return;
    if (Particles* burst = Particles::create(CCResource::getName("bianbaoxiangl03.plist"))) {
        burst->setPosition(position);
        // No reference to the burst is kept here, so it has to remove itself when it ends.
        burst->setAutoRemoveOnFinish(true);
        scene->getScene()->addChild(burst);
    }
    if (ChestGameLayer* chests = scene->getChestGameLayer()) chests->addMinChest(chestFishId, position);
}

}  // namespace

bool BaseFishActorBase::handleCollide(BaseActorBase* other) {
    // The base class decides first whether the two touch at all; the kind of the other actor
    // matters after that.
    if (!BaseActor::handleCollide(other)) return false;
    if (auto* bullet = dynamic_cast<BulletActor*>(other)) return handleCollideWithBullet(bullet);
    // The qualified name bypasses virtual dispatch, so an override of handleCollideWithNet in a
    // derived fish is not reached from here. Bullets, in contrast, go to the override.
    if (auto* net = dynamic_cast<FishNetActor*>(other)) return BaseFishActorBase::handleCollideWithNet(net);
    return false;
}

bool BaseFishActorBase::handleCollideWithNet(FishNetActor* net) {
    if (getFishActorType() == kFishActorTypeBoss) {
        // A boss is not subject to chance: nets fail until its hit points are used up, and then
        // the next one catches it.
        if (hp_ > 0) return false;
    } else {
        // Drawn before the puffer test, so a random number is used up even when that test turns
        // the net away.
        const int draw = random48() % kCertain;
        // hitFlag_ shields a puffer from nets for as long as it is set.
        if (getFishActorType() == kFishActorTypePuffer && hitFlag_) return false;
        const int chance = SceneSettingDataModel::sharedModel()->getStageNumber() == kCaptureDataStage
                               ? TLCaptureDataManager::sharedManager()->calculateRadomNum(this, net)
                               : getFinalRandom(net);
        const int threshold = static_cast<int>(static_cast<float>(chance) * net->getRandomScale());
        // Draws run from 0 to 9999, so a threshold of 2500 catches on 0 to 2499, a quarter of
        // them. Negative hit points make the catch certain whatever the draw.
        if (draw >= threshold && hp_ >= 0) return false;
    }
    // Reported here and not in grapedByFishNet, so an override of that method does not have to
    // repeat it.
    reportToMissions(net->getCurWeaponLevel());
    grapedByFishNet(net);
    return true;
}

// Starts from the fish's catch rate and applies the net's strength and the table entries as
// percentages, one after another. A rate of 1000 with a strength of 120 gives 1200, and a further
// entry of 50 halves that to 600. An entry of 100 changes nothing, and a 0 rules out the catch.
float BaseFishActorBase::tableChance(FishNetActor* net) {
    const GameSetting& setting = *GameSetting::sharedGameSetting();
    const int cannon = cannonIndex(*net);
    const auto& bodyParts = setting.collideRateTable[fishLevel_];
    // The index starts at -1, before a net has touched a box; the clamp then takes the first body
    // part.
    const int bodyPart = std::clamp(curCollideIndex_, 0, static_cast<int>(bodyParts.size()) - 1);

    float catchRate = static_cast<float>(setting.fishCatchRateArray[fishLevel_]);
    if (isChangeColor_) catchRate *= captureRandom_;
    // Cut to a whole number before it is applied, so fractions of a percent are lost.
    const int netStrength = setting.cannonRateArray2[cannon] * net->getCurRatio() / 100;
    float chance = static_cast<float>(netStrength) * catchRate / 100;
    for (int percent : {setting.cannonRateArray1[cannon], setting.cannonRateArray3[cannon],
                        setting.fishRatioArray[fishLevel_], bodyParts[bodyPart]}) {
        chance = static_cast<float>(percent) * chance / 100;
    }

    // Outside a GameScene the cast gives null and the adjustment for double odds is skipped.
    auto* scene = dynamic_cast<GameScene*>(getScene());
    if (scene && scene->getOddsNumber() == 2) {
        chance = static_cast<float>(setting.cannonFishRateTable[cannon][fishLevel_]) * chance / 100;
        chance *= wealthFactor(PlayerActorBase::sharedActor()->getCoins());
    }
    return chance;
}

// Not a plain query: for ordinary shells each call advances the count behind isBeginnersLuck, so
// calling it just to look at a chance would use up a new player's early catches. Bought shells
// return before that point and leave the count alone.
int BaseFishActorBase::getFinalRandom(FishNetActor* net) {
    float chance = tableChance(net);
    // The bought shells are not subject to the player's luck.
    if (net->getCannonType() == kShellStrengthen || net->getCannonType() == kShellFirecracker) {
        return static_cast<int>(scaleChance(chance, net->getRandomScale()));
    }

    GameSetting& setting = *GameSetting::sharedGameSetting();
    chance = scaleChance(chance, setting.getExperienceRatio());
    // A poor player gets the fixed factor in place of the return ratio, not on top of it: with 29
    // coins a chance of 1000 becomes 1200.
    chance = PlayerActorBase::sharedActor()->getCoins() > kPoorPlayerCoins
                 ? scaleChance(chance, setting.getPreReturnRatio())
                 : static_cast<float>(chance * kPoorPlayerLuck / kCertain);
    // Replaces everything worked out so far, but the net's scale still applies below: at a scale
    // of 0.9 the result is 9000.
    if (isBeginnersLuck(setting)) chance = kCertain;
    return static_cast<int>(net->getRandomScale() * chance);
}

void BaseFishActorBase::reportToMissions(int weaponLevel) {
    MSController* missions = MSController::sharedMissionController();
    missions->setWeaponCoins(weaponLevel, prizeScore_);
    missions->setCannonAndFishCount(weaponLevel, getBaseActorTypeId(), 1);
}

void BaseFishActorBase::grapedByFishNet(FishNetActor* net) {
    // The seat must be set first, because bookCatch picks the player by it.
    seat_ = net->getActorType();
    bookCatch(true);
    startDying();
}

void BaseFishActorBase::SpikeFish(bool left) {
    PlayerActorBase* player = PlayerActorBase::forSeat(left ? kSeatLeft : kSeatRight);
    // The same flags that bookCatch passes for a net's catch at the left or right seat.
    player->updateCatchMoney(prizeScore_, true, true);
    player->catchFish(getDef());
    startDying();
}

// Left and right seats get the money and the catch record alone. Chests, levels and the shark
// achievement belong to the single seat, and any other seat books nothing.
void BaseFishActorBase::bookCatch(bool byNet) {
    if (seat_ == kSeatLeft || seat_ == kSeatRight) {
        PlayerActorBase* player = PlayerActorBase::forSeat(seat_);
        player->updateCatchMoney(prizeScore_, true, byNet);
        player->catchFish(getDef());
    } else if (seat_ == kSeatSingle) {
        PlayerActorBase* player = PlayerActorBase::sharedActor();
        if (isChangeColor_) leaveChest(chestFishId_, getPosition());
        player->updateCatchMoney(prizeScore_, false, byNet, true);
        // Comes after the money is booked, so that the level test sees what this catch has earned.
        levelUpAfterCatch(byNet);
        if (getFishActorType() == kFishActorTypeShark) {
            player->setCatchSharkWithRay(true);
            player->submitAchievement(0);
        }
        player->catchFish(getDef(), shootFlag_);
    }
}

// Raises the level by one at most per call, however much the catch brought in. The milestone is
// logged after the raise, so it carries the new level.
void BaseFishActorBase::levelUpAfterCatch(bool logMilestone) {
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    if (!player->canLevelUp()) return;
    player->setPlayerLevel(player->getPlayerLevel() + 1);
    if (logMilestone) logLevelMilestone(*player);
    if (GameSceneBase* scene = GameSceneBase::current()) scene->levelUp();
}

void BaseFishActorBase::startDying() {
    playAction(kFishActionDie);
    // A fish that is caught in the glide of a pulsed path has its animation stopped.
    getKSprite()->setUpdatebySelf(true);
    getKSprite()->setActionDidStopSelector([this] { actionAfterArrested(); });
    // From here update returns at once, so the fish no longer moves, but it stays in play until
    // actionAfterArrested removes it.
    setIsAlive(false);
}

void BaseFishActorBase::actionAfterArrested() {
    // Drops come before removal, while the fish still has its place in the scene and its track.
    itemDrop();
    removeSelfFromScene();
}

void BaseFishActorBase::addFishNetAt(Point point, int weaponLevel, ActorType seat, ShellType shell, double shootFlag) {
    // Kept even when no net can be made: the shorter overload and the single seat's catch record
    // read it later.
    shootFlag_ = shootFlag;
    GXScene* scene = getScene();
    FishNetActor* net = scene ? CreateGameObject::FishNet(point, weaponLevel, shell, seat) : nullptr;
    if (!net) return;
    net->setShootFlag(static_cast<float>(shootFlag));
    scene->addActor(net);
}

void BaseFishActorBase::addFishNetAt(Point point, int weaponLevel, ShellType shell) {
    addFishNetAt(point, weaponLevel, kSeatSingle, shell, shootFlag_);
}

void BaseFishActorBase::addPoisonEffect() {
    addParticlesEx(Particles::create(CCResource::getName("lizi_fish_zhongdu.plist")));
}

// A fish carries one fog net at a time, and further calls change nothing while it is bound. If
// none could be made, there is no poison effect either and a later call tries again.
void BaseFishActorBase::addFishNetBound(int weaponLevel) {
    if (fishNetBound_) return;
    fishNetBound_ = CCannonBuff::addToxicFogNetToFishBody(getPosition(), weaponLevel);
    if (fishNetBound_) addPoisonEffect();
}

bool BaseFishActorBase::canSecKilling() const {
    // A prize of exactly 30 qualifies.
    return prizeScore_ >= kSecondStrikePrize && attackedType_ != FishAttackedType::Spent;
}

// Each call on a fish that is not yet Spent moves its state one value on, whether or not the
// strike succeeds. The call that reaches Spent fails regardless of the draw.
bool BaseFishActorBase::handleSecKillingWith(FishNetActor*) {
    const int draw = random48() % kCertain;
    if (attackedType_ == FishAttackedType::Spent) return false;
    attackedType_ = static_cast<FishAttackedType>(static_cast<int>(attackedType_) + 1);
    // The comparison includes the limit, so level 0 succeeds on draws 0 to 500, which is 501 in
    // 10000.
    return attackedType_ != FishAttackedType::Spent && fishLevel_ < std::ssize(kSecondStrikeChance) &&
           draw <= kSecondStrikeChance[fishLevel_];
}

void BaseFishActorBase::handleStimulate(int attackId) {
    const GameSetting& setting = *GameSetting::sharedGameSetting();
    const auto& attacks = setting.getAttackIdArray();
    if (attackId < 1 || attackId > std::ssize(attacks)) return;
    // Attack ids and the column names count from 1, while fish levels count from 0: a fish of
    // level 3 reads "StimulateUnit4".
    const int wanted = attacks[attackId - 1].integer(format("StimulateUnit%d", fishLevel_ + 1));
    for (const TextRecord& row : setting.getStimulateIdArray()) {
        // The first matching row wins; without a match both fields keep their earlier values.
        if (row.integer("StimulateID") != wanted) continue;
        stimulateId_ = wanted;
        noFeedBackPro_ = row.number("NoFeedbackPro");
        return;
    }
}

float BaseFishActorBase::getFishExpect() const {
    const auto& rows = GameSetting::sharedGameSetting()->getFishIdArray();
    // A level beyond the table gives 0, as does a row without this column.
    return fishLevel_ < std::ssize(rows) ? rows[fishLevel_].number("weapon5Expect") : 0;
}
