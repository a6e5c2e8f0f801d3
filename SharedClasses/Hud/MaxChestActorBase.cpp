/*
 * Runs one chest of the five-chest game from its entrance to the payment of its prize. The chest
 * slides to its slot, shows its prize, gathers for the shuffle and, once picked, plays a reward
 * that depends on the prize type. From addGameReward() on, `owesReward_` marks a prize that is
 * due. Each reward animation ends in deleteBigChest(), directly or through the last coin, which
 * takes the chest off the scene; that removal is what credits the player. The animations are
 * therefore only show, and leaving early still pays.
 */
#include "SharedClasses/Hud/MaxChestActorBase.h"

#include <algorithm>

#include "SharedClasses/Hud/ChestGameLayerBase.h"
#include "SharedClasses/Hud/GoldPrizeActorBase.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/TutorialAwardAnimationBase.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "bridge/AdManage.h"
#include "bridge/Analytics.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;
using menus::perSet;

namespace {

constexpr int kFlightZ = 100;

/// How a kind of prize looks over a chest of the five-chest game.
struct PrizeLook {
    const char* type;
    const char* icon;
    float iconScale;
    PerResolution<Point> iconOffset;
    /// Whether GO sweeps the icon and the number away; what it leaves stays until a chest is picked.
    bool sweepsIcon;
    bool sweepsNumber;
    // Reported once addGameReward() starts to play this prize.
    int adEvent;
};

// A new prize type needs a row here and a branch in grantPrize(). Without a row it shows no icon
// and addGameReward() finishes at once; without a branch it pays nothing.
constexpr PrizeLook kPrizeLooks[] = {
    {kPrizeGold, "jiangli_jiangpin_05.png", 0.8f, perSet<Point>({5, 55}, {10, 110}, {10, 116}), false, false, 3},
    {kPrizeExperience, "EXP.png", 1, perSet<Point>({4, 58}, {8, 116}, {6, 119}), true, false, 4},
    {kPrizeLaser, "button_prop_Laser.png", 0.6f, perSet<Point>({8, 60}, {16, 120}, {10, 122}), true, true, 5},
    {kPrizeToxicFog, "actor_bullet2_06.png", 1.3f, perSet<Point>({4, 54}, {8, 108}, {8, 122}), true, false, 6},
};

const PrizeLook* lookOf(const std::string& type) {
    const auto found = std::ranges::find_if(kPrizeLooks, [&](const PrizeLook& look) { return type == look.type; });
    return found != std::end(kPrizeLooks) ? found : nullptr;
}

Sprite* prizeIcon(const PrizeLook& look) {
    Sprite* icon = hud::picture(look.icon);
    icon->setScale(look.iconScale);
    return icon;
}

// Writes the form that pointFromString() reads back in addGoldAt(), since the launch data carries
// its points as text.
std::string pointText(Point point) {
    return format("{%f,%f}", point.x, point.y);
}

}  // namespace

bool MaxChestActorBase::initWithDef(const std::string& name) {
    return initChest(name, kGroupMaxChest);
}

void MaxChestActorBase::resetState() {
    BaseActor::resetState();
    setPrizeNumber(0);
    setPrizeType("");
    setIsOpen(false);
    getRandomNum_ = 0;
}

void MaxChestActorBase::removeSelfFromScene() {
    // A reward that the player has been shown is theirs, even when the stage is left before it arrives.
    if (std::exchange(owesReward_, false)) grantPrize();
    ChestActorBase::removeSelfFromScene();
}

// Slots 0 to 4 stand on the five inner lines of a width cut into six: on a 960 wide view slot 0 is
// at 160 and slot 4 at 800.
Point MaxChestActorBase::slotPosition() const {
    constexpr int kSlotGaps = 6;
    return {(slot_ + 1) * visibleRect().size.width / kSlotGaps, gatherPoint().y};
}

// The labels wait for the end of the slide because initScoreNumber() places them relative to where
// the chest stands.
void MaxChestActorBase::ChestMove() {
    setPosition(gatherPoint());
    getSprite()->runAction(
        act::sequence(act::moveTo(1, slotPosition()), act::call(this, &MaxChestActorBase::initScoreNumber)));
}

void MaxChestActorBase::initScoreNumber() {
    static constexpr auto kLabelOffset = perSet<Point>({10, 74.6f}, {20, 149.2f}, {18, 152});
    static constexpr auto kSignOffset = perSet<Point>({-8, 12}, {-16, 24}, {-16, 18});

    ChestGameLayerBase* layer = chestLayer();
    if (!layer) return;
    // All five chests run this method, so slot 0 makes the call on behalf of the row and it
    // happens once.
    if (slot_ == 0) layer->DelChestScoreNumber();
    const PrizeLook* look = lookOf(getPrizeType());
    if (!look) return;

    layer->addRewardNode(prizeIcon(*look), getPosition() + look->iconOffset.get(), look->sweepsIcon);
    if (AtlasLabel* number = hud::prizeLabel(getPrizeNumber())) {
        number->setScale(0.5f);
        // The sign is a child of the number, so it shares its scale of one half and is swept away
        // along with it.
        hud::place(number, hud::picture("prizesign1.png"), kSignOffset.get());
        layer->addRewardNode(number, getPosition() + kLabelOffset.get(), look->sweepsNumber);
    }
}

void MaxChestActorBase::ChestMoveCenter() {
    // Slot 0 alone starts the shuffle, otherwise it would begin once per chest. The layer is
    // looked up when the call fires, 1.5 s after the start, because it may be gone by then.
    const Action startShuffle = act::call(this, [this] {
        if (ChestGameLayerBase* layer = chestLayer(); layer && slot_ == 0) layer->RandomOvalForCall();
    });
    getSprite()->runAction(
        act::sequence(act::moveTo(1, gatherPoint()), act::moveTo(0.5f, slotPosition()), startShuffle));
}

// However the shuffle steers the chest, ChestMoveInit() finally sets it on its own slot. `slot_`
// is read at that moment, so it must hold the new slot before the move ends.
void MaxChestActorBase::ChestMoveToPos(Point target, float duration) {
    getSprite()->runAction(
        act::sequence(act::moveTo(duration, target), act::call(this, &MaxChestActorBase::ChestMoveInit)));
}

void MaxChestActorBase::ChestMoveInit() {
    setPosition(slotPosition());
}

void MaxChestActorBase::addGameReward() {
    static constexpr PerResolution<Point> kLaserButton{{{389, 14}, {740, 23}, {740, 100}, {433, 14}, {940, 23}}};
    static constexpr PerResolution<Point> kShellButton{{{359, 14}, {686, 23}, {690, 100}, {403, 14}, {886, 23}}};
    static constexpr auto kNumberOffset = perSet<Point>({2, 40}, {5, 80}, {5, 80});

    ChestGameLayerBase* layer = chestLayer();
    const PrizeLook* look = lookOf(getPrizeType());
    // Set before anything can finish the chest: deleteBigChest() does nothing without it, and the
    // early return below relies on it too.
    owesReward_ = true;
    // With no layer or no known look there is nothing to animate, so the chest leaves at once, and
    // a prize type that grantPrize() knows is still paid.
    if (!layer || !look) return deleteBigChest(nullptr);

    addParticleSystem();
    wrapper::CAdManage::addVantorixEvent(look->adEvent);
    const std::string& type = getPrizeType();
    if (type == kPrizeGold) {
        const int odds = layer->getDelegate()->getOddsNumber();
        // The number on show is divided by the odds, so a prize of 500 at odds of 5 reads 100,
        // while grantPrize() credits the full 500.
        TutorialAwardAnimationBase::addScoreNumber(getPrizeNumber() / odds, getPosition() + kNumberOffset.get(),
                                                   getScene());
        addGoldPrizeWithPlayAnimation(false);
    } else if (type == kPrizeExperience) {
        showExperienceReward(*layer);
    } else if (type == kPrizeLaser) {
        playEffect("bgm_ach.ogg");
        flyToHud(*layer, prizeIcon(*look), getPosition(), kLaserButton.get());
    } else {
        // Toxic fog is the one row of kPrizeLooks that the branches above leave over.
        flyToHud(*layer, hud::picture(look->icon), getPosition(), kShellButton.get());
    }
    showChestLight(*layer);
}

// Ends by handing the icon to deleteBigChest(), which removes it and finishes the chest. The prize
// is thus credited as the icon lands, one second after the start.
void MaxChestActorBase::flyToHud(Node& layer, Node* icon, Point start, Point target) {
    hud::place(&layer, icon, start, kFlightZ);
    icon->runAction(act::sequence(act::moveTo(1, target), act::call(this, &MaxChestActorBase::deleteBigChest)));
}

void MaxChestActorBase::showExperienceReward(ChestGameLayerBase& layer) {
    static constexpr auto kIconOffset = perSet<Point>({2, 100}, {4, 200}, {5, 200});
    static constexpr auto kLabelOffset = perSet<Point>({-10, 70}, {-20, 140}, {-20, 140});
    static constexpr auto kBookAim = perSet<Point>({2, 50}, {4, 100}, {5, 100});
    static constexpr auto kBookStart = perSet<Point>({5, 90}, {5, 180}, {5, 190});
    // From the top-left corner, to the experience bar of the full panel and of the compact one.
    static constexpr PerResolution<Point> kBar{{{319, -12}, {630, -16}, {716, -48}, {359, -12}, {796, -16}}};
    static constexpr PerResolution<Point> kBarUnderAd{{{117, -54}, {195, -129}, {716, -48}, {117, -54}, {630, -16}}};

    const Point chest = getPosition();
    setUPSprite(hud::place(&layer, hud::picture("EXP.png"), chest + kIconOffset.get(), 1));
    setChestlabel(hud::place(&layer, hud::prizeLabel(getPrizeNumber()), chest + kLabelOffset.get(), 1));
    if (getChestlabel()) getChestlabel()->setScale(0.6f);

    // The same offset serves twice: as the direction that the book turns towards and, added to the
    // top-left corner, as the place where it lands.
    const Point bar = (layer.getDelegate()->getIsShowingAd() ? kBarUnderAd : kBar).get();
    Sprite* book = hud::flyingBook(chest + kBookAim.get(), bar);
    flyToHud(layer, book, chest + kBookStart.get(), visibleRect().leftTop() + bar);
}

void MaxChestActorBase::showChestLight(Node& layer) {
    static constexpr auto kRise = perSet<float>(80, 160, 160);

    hud::loadSheet("BaoXiangLight.plist");
    Sprite* light = hud::place(&layer, hud::picture("boxlinght_01.png"), getPosition() + Point(10, kRise.get()));
    light->setScale(2);
    light->runAction(act::repeatForever(hud::playFrames("boxlinght_%02d.png", 1, 5, 0.2f)));
    setChestGoldSprite(light);
}

void MaxChestActorBase::addGoldPrizeWithPlayAnimation(bool) {
    constexpr float kCoinDelay = 0.5f;

    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    player.updateHighestCoins();
    FennickDataManagerWrapper::addCoinsEarned(getPrizeNumber());

    // The coins are worth nothing: the chest itself pays when it finishes. Two fly, whatever the prize.
    nextLaunch_.set("perPoint", 0);
    nextLaunch_.set("position", pointText(getPosition()));
    nextLaunch_.set("distpos", pointText(GoldPrizeActorBase::collectionPoint()));
    scheduleOnce<MaxChestActorBase>(&MaxChestActorBase::addGoldAt, kCoinDelay);
    scheduleOnce<MaxChestActorBase>(&MaxChestActorBase::addGoldPrizeDel, kCoinDelay);
}

void MaxChestActorBase::addGoldAt(float) {
    addGoldAt(nextLaunch_);
}

void MaxChestActorBase::addGoldPrizeDel(float) {
    addGoldPrizeDel(nextLaunch_);
}

void MaxChestActorBase::addGoldAt(const Value& launch) {
    launchCoin(launch, pointFromString(launch["position"].asString()), pointFromString(launch["distpos"].asString()));
}

// Ignores the points in `launch` and flies from where the chest stands now to the coin counter;
// only "perPoint" is used.
void MaxChestActorBase::addGoldPrizeDel(const Value& launch) {
    finishWith(launchCoin(launch, getPosition(), GoldPrizeActorBase::collectionPoint()));
}

void MaxChestActorBase::addGoldPrizeWithPlayAnimation(bool, const Value& launch) {
    constexpr Point kTarget{195, 0};
    finishWith(launchCoin(launch, getPosition(), kTarget));
}

GoldPrizeActorBase* MaxChestActorBase::launchCoin(const Value& launch, Point from, Point to) {
    constexpr int kTrailZ = 10;

    // No scene, or one that is not a GameSceneDelegate, gives null, and finishWith() then ends the
    // chest without a coin.
    auto* stage = dynamic_cast<GameSceneDelegate*>(getScene());
    if (!stage) return nullptr;
    const int value = launch["perPoint"].asInt();
    playEffect("bgm_coin_01.ogg");
    // The money is added before the coin is requested, so it does not depend on getting one. A
    // "perPoint" of 100 at odds of 5 adds 20, and the 0 of the gold reward adds nothing.
    stage->addPlayerMoney(value / stage->getOddsNumber());
    return GoldPrizeActorBase::launch(*getScene(), from, to, value, *getScene()->getScene(), kTrailZ);
}

void MaxChestActorBase::finishWith(GoldPrizeActorBase* coin) {
    // Without a coin nothing would call back later, so the chest finishes here instead of waiting
    // for ever.
    if (!coin) return deleteBigChest(nullptr);
    coin->setBigChest(this);
    coin->setBDeleteBigChest(true);
}

void MaxChestActorBase::deleteBigChest(Node* flownIcon) {
    // Removing the icon or leaving the scene may drop the last other reference to this chest, so a
    // local one keeps it alive to the end of the method.
    const Ref<Object> alive = this;
    if (flownIcon) flownIcon->removeFromParent();
    // Once the reward is settled the flag is down, so a second animation that ends late changes
    // nothing.
    if (owesReward_) removeSelfFromScene();
}

// Pays without checking `owesReward_`; removeSelfFromScene() tests and clears it first, so a call
// from elsewhere would pay on top. An unknown type pays nothing.
void MaxChestActorBase::grantPrize() {
    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    const std::string& type = getPrizeType();
    const int prize = getPrizeNumber();
    if (type == kPrizeGold) {
        player.addWinnings(prize);
    } else if (type == kPrizeExperience) {
        player.setTotalGain(player.getTotalGain() + prize);
    } else if (type == kPrizeLaser) {
        player.addLaserNum(prize);
    } else if (type == kPrizeToxicFog) {
        player.addToxicFogNumber(prize);
    }
}
