/*
 * Runs the five-chest game as a chain of touches, timers and callbacks. A touch in the Idle state
 * pauses the scene and sends a small chest off, and on its arrival addChest lays out five big
 * ones. GO clears the swept nodes, the chests gather, and RandomOval swaps them until the state
 * becomes Picking. The next touch on a chest leads to openChest, which settles the prize and
 * removes the others. A single chest goes straight to openChest as its own only candidate.
 */
#include "SharedClasses/Hud/ChestGameLayerBase.h"

#include <algorithm>

#include "Classes/Data/GameSetting.h"
#include "Classes/Fish/HelpClockSprite.h"
#include "Classes/Fish/SpecialFishManage.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/MaxChestActorBase.h"
#include "SharedClasses/Hud/WeightedDraw.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "engine/Engine.h"

using namespace engine;
using menus::perSet;

namespace {

enum Tag { kSweptTag = 11, kGoTag = 14 };
enum ZOrder { kRewardZ = 130, kBurstZ = 200, kChestActorZ = 300 };

constexpr int kChestCount = 5;
constexpr int kShuffleSteps = 15;

// The rows come back as a copy, so the ones that addBigChest strikes are missing for one game only
// and the table stays whole.
std::vector<ChestFishReward> rewardsOf(int entry) {
    return GameSetting::sharedGameSetting()->getChestFish(entry).rewards;
}

/// Takes a big chest from the pool and fills it with a reward, which it strikes from the rows.
MaxChestActorBase* addBigChest(GXScene& scene, Point position, std::vector<ChestFishReward>& rows) {
    auto* chest = ActorFactoryBase::create<MaxChestActorBase>("MaxChestActor");
    if (!chest) return nullptr;
    chest->resetState();
    chest->setZOrder(kChestActorZ);
    chest->setPosition(position);
    // Gold stands as the type when the draw finds no row.
    chest->setPrizeType(kPrizeGold);
    // Two weights are at work: random decides which rows are laid out, and getRandom, kept in the
    // chest, decides later which of them pays.
    if (ChestFishReward* row = drawByWeight(rows, &ChestFishReward::random)) {
        chest->setPrizeNumber(row->num);
        chest->setPrizeType(row->type);
        chest->setGetRandomNum(row->getRandom);
        row->random = 0;
    }
    scene.addActor(chest);
    return chest;
}

void showSpecialFishClock(bool visible) {
    if (HelpClockSprite* clock = SpecialFishManage::shareManage()->getClock()) clock->setVisible(visible);
}

}  // namespace

void ChestGameLayerBase::initLayer(GameSceneBase* scene) {
    delegate_ = scene;
    state_ = ChestGameState::Idle;
    chestMoveNum_ = 0;
    chestFishId_ = 0;
}

void ChestGameLayerBase::addMinChest(int fishId, Point point) {
    static constexpr auto kLowMargin = perSet<Point>({30, 30}, {60, 60}, {60, 60});
    static constexpr auto kHighMargin = perSet<Point>({30, 30}, {60, 60}, {94, 68});

    const Point low = visibleRect().leftBottom() + kLowMargin.get();
    const Point high = visibleRect().rightTop() - kHighMargin.get();
    // With a margin of 30 in an area from x = 0 to 480, a fish caught at x = 470 gets its chest at
    // 450. The area must be larger than both margins together, since clamp needs low to be no
    // greater than high.
    delegate_->AddChestPointToVector({std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y)});
    chestFishId_ = fishId;
}

void ChestGameLayerBase::openSingleChest(Point point) {
    std::vector<ChestFishReward> rows = rewardsOf(0);
    if (MaxChestActorBase* chest = addBigChest(*delegate_, point, rows)) {
        chest->setIDirection(1);
        didPlayerPickAChest2(point, chest);
    }
}

void ChestGameLayerBase::didPlayerPickAChest2(Point, MaxChestActorBase* chest) {
    openChest(*chest, {chest});
}

void ChestGameLayerBase::openChest(MaxChestActorBase& chest, const std::vector<Ref<MaxChestActorBase>>& candidates) {
    playEffect("sound_OpenChest_0.mp3");
    scheduleOnce(&ChestGameLayerBase::playEffectAnimationChest, 0.8f);
    chest.setIsOpen(true);
    chest.playAction(ChestActorBase::kOpening);

    // The shuffle is for show: what the chest pays is drawn now, among all that took part.
    const auto* payer = drawByWeight(candidates, [](const auto& candidate) { return candidate->getGetRandomNum(); });
    // The payer may be another chest than the one touched, whose number and type are then
    // replaced. The touch therefore has no influence on the prize. Without a payer the chest pays
    // 0 gold.
    chest.setPrizeNumber(payer ? (*payer)->getPrizeNumber() : 0);
    chest.setPrizeType(payer ? (*payer)->getPrizeType() : kPrizeGold);
    for (const Ref<MaxChestActorBase>& candidate : candidates) {
        // The touched chest stays in the scene to show its reward.
        if (candidate != &chest) candidate->removeSelfFromScene();
    }
    chest.setIsAlive(false);
    chest.addGameReward();
    showSpecialFishClock(true);
}

void ChestGameLayerBase::playEffectAnimationChest(float) {
    playEffect("sound_OpenChest_1.mp3");
}

void ChestGameLayerBase::showSmallChests(bool visible) {
    for (const auto& chest : delegate_->getActors<ChestActorBase>(kGroupChest)) {
        chest->getSprite()->setVisible(visible);
    }
}

void ChestGameLayerBase::addChest() {
    // The list is filled while a game runs, so a further call cannot lay out a second set.
    if (!chests_.empty()) return;
    showSmallChests(false);

    std::vector<ChestFishReward> rows = rewardsOf(chestFishId_);
    for (int slot = 0; slot < kChestCount; ++slot) {
        MaxChestActorBase* chest = addBigChest(*delegate_, visibleRect().center(), rows);
        // Without chests there is nothing to pick, and so nothing that would end the pause.
        if (!chest) return delegate_->removeBlurBG();
        chest->setIDirection(slot);
        chest->playAction(ChestActorBase::kOnOffer);
        chest->ChestMove();
        chests_.emplace_back(chest);
    }
    hud::place(this, hud::particles("kaibaoxiang01.plist"), visibleRect().center(), kBurstZ);
}

void ChestGameLayerBase::addRewardNode(Node* node, Point position, bool sweptByGo) {
    rewardNodes_.emplace_back(hud::place(this, node, position, kRewardZ, sweptByGo ? kSweptTag : kNoTag));
}

void ChestGameLayerBase::DelChestScoreNumber() {
    static constexpr auto kDrop = perSet<float>(60, 120, 134);

    MenuItem* go = MenuItemSprite::create(hud::picture("ui_box_go_bg.png"), hud::picture("ui_box_go_bg2.png"),
                                          callback(this, &ChestGameLayerBase::GoRandomOval));
    hud::place(this, Menu::create({go}), visibleRect().center() - Point(0, kDrop.get()), kRewardZ, kGoTag);
}

void ChestGameLayerBase::GoRandomOval(Node*) {
    static constexpr auto kSink = perSet<float>(50, 100, 100);

    playEffect("3secondscountdown.ogg");
    removeChildByTag(kGoTag);
    for (const Ref<Node>& node : rewardNodes_) {
        // Nodes added without sweptByGo keep another tag and stay until a chest is picked.
        if (node->getTag() != kSweptTag) continue;
        // The button that had this tag is already gone, so from here the tag marks just the fading
        // nodes, by which RandomOvalinit finds them.
        node->setTag(kGoTag);
        node->runAction(act::spawn(act::moveBy(1, {0, -kSink.get()}), act::fadeTo(1, 120)));
    }
    playEffect("bgm_go.ogg");
    // One second is also the length of the fade, so the nodes are removed as it ends.
    scheduleOnce(&ChestGameLayerBase::RandomOvalinit, 1);
}

void ChestGameLayerBase::RandomOvalinit(float) {
    // The lookup gives one child at a time, so it is repeated until no node with the tag is left.
    while (Node* swept = getChildByTag(kGoTag)) {
        removeChild(swept);
    }
    for (const Ref<MaxChestActorBase>& chest : chests_) {
        chest->ChestMoveCenter();
    }
    chestMoveNum_ = 0;
}

void ChestGameLayerBase::RandomOvalForCall() {
    schedule(&ChestGameLayerBase::RandomOval, 0.12f);
    // The direct call makes the first swap at once instead of after the first interval. It counts
    // as one of the 15 steps, and the sixteenth call, about 1.8 seconds later, ends the shuffle.
    RandomOval(0);
}

void ChestGameLayerBase::RandomOval(float) {
    constexpr float kSwapTime = 0.1f;

    if (chestMoveNum_++ >= kShuffleSteps) {
        unschedule(&ChestGameLayerBase::RandomOval);
        state_ = ChestGameState::Picking;
        return;
    }
    // One chest from each side of a random cut, so that the two always differ.
    const int cut = random48() % (kChestCount - 1) + 1;
    // The cut lies between 1 and 4. A cut of 2 takes the left chest from slots 0 and 1 and the
    // right one from slots 2 to 4. This relies on the list holding all five chests.
    MaxChestActorBase& left = *chests_[random48() % cut];
    MaxChestActorBase& right = *chests_[cut + random48() % (kChestCount - cut)];
    playEffect("bgm_so.ogg");
    // The swap time of 0.1 has to stay below the timer's 0.12, because the next swap reads the
    // positions again and a chest still moving would pass on a place between two slots.
    left.ChestMoveToPos(right.getPosition(), kSwapTime);
    right.ChestMoveToPos(left.getPosition(), kSwapTime);
}

// Touches in the Started state do nothing, which covers the time from the first touch to the end
// of the shuffle. A touch that misses leaves the state as it is.
void ChestGameLayerBase::chestControl(GXControl*, Point point) {
    if (state_ == ChestGameState::Idle) {
        if (didPlayerStartChestGame(point)) state_ = ChestGameState::Started;
    } else if (state_ == ChestGameState::Picking) {
        if (didPlayerPickAChest(point)) state_ = ChestGameState::Idle;
    }
}

bool ChestGameLayerBase::didPlayerStartChestGame(Point point) {
    // A big chest still in the scene, such as one that is paying out, also holds back a new game.
    if (delegate_->getIsPause() || !delegate_->getActors(kGroupMaxChest).empty()) return false;
    for (const auto& chest : delegate_->getActors<ChestActorBase>(kGroupChest)) {
        if (!chest->getChestRect().contains(point)) continue;
        playEffect("bgm_box.ogg");
        delegate_->pauseGameBG(visibleRect().center());
        chest->addParticleSystem();
        chest->ChestMove();
        showSpecialFishClock(false);
        return true;
    }
    return false;
}

bool ChestGameLayerBase::didPlayerPickAChest(Point point) {
    const auto picked =
        std::ranges::find_if(chests_, [point](const auto& chest) { return chest->getChestRect().contains(point); });
    if (state_ != ChestGameState::Picking || picked == chests_.end()) return false;

    for (const Ref<Node>& node : std::exchange(rewardNodes_, {})) {
        node->removeFromParent();
    }
    // This undoes the hiding done by addChest.
    showSmallChests(true);
    MaxChestActorBase& chest = **picked;
    // The exchange empties the member for the next game, while the list passed on holds its
    // references until openChest returns, so the chest stays valid throughout.
    openChest(chest, std::exchange(chests_, {}));
    delegate_->removeBlurBG();
    return true;
}
