// What a caught fish pays, and how that is shown.

#include "Classes/Data/GameSetting.h"
#include "Classes/Play/FightScene.h"
#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Fish/ScoreNumber.h"
#include "SharedClasses/Hud/DropItem.h"
#include "SharedClasses/Hud/GoldPrizeActorBase.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "engine/Engine.h"
#include "extern/CCResource.h"

using namespace engine;

namespace {

constexpr int kTrailZOrder = 3;
constexpr int kShieldZOrder = 110;
constexpr int kOddNumberZOrder = 130;
constexpr int kOddNumberTag = 121;

// These limits are compared with `prizeScore_` before any odds are applied.
constexpr int kBannerPrize = 80;
constexpr int kLargestShieldPrize = 60;
constexpr int kSmallestShieldPrize = 40;
constexpr int kRichSoundPrize = 20;

/// The two further seats of a four-player table.
constexpr int kSeatBottomLeft = 2;
constexpr int kSeatBottomRight = 3;

Point coinTarget(int seat) {
    const int fightType = GameSetting::sharedGameSetting()->getFightType();
    // The left and right seats have a coin target of their own in fight types 0 to 2 only; in
    // other types their coins fly to the origin. The remaining seats do not depend on the fight
    // type.
    const bool sideSeats = fightType >= 0 && fightType <= 2;
    switch (seat) {
        case kSeatLeft: return sideSeats ? visibleRect().left() : Point{};
        case kSeatRight: return sideSeats ? visibleRect().right() : Point{};
        case kSeatBottomLeft: return {110, 0};
        case kSeatBottomRight: return {1110, 0};
        case kSeatSingle: return GoldPrizeActorBase::collectionPoint();
        default: return {};
    }
}

}  // namespace

int BaseFishActorBase::sceneOdds() const {
    auto* scene = dynamic_cast<GameSceneDelegate*>(getScene());
    // A scene without odds counts as 1, so the callers can multiply without a check.
    return scene ? scene->getOddsNumber() : 1;
}

void BaseFishActorBase::launchCoin(Point from, int value) {
    auto* play = dynamic_cast<GameSceneDelegate*>(getScene());
    // Casting a null scene gives null too, so this check also covers the dereference of
    // `getScene()` below.
    if (!play) return;
    GoldPrizeActorBase::launch(*getScene(), from, coinTarget(seat_), value, *play->getParticleLayer(), kTrailZOrder);
}

// In a fight the amount goes to the side of the seat, `timesOdds` is ignored, and a seat that is
// neither left nor right gets nothing. In other play scenes `timesOdds` chooses whether the money
// is added with the odds or without.
void BaseFishActorBase::credit(int amount, bool timesOdds) {
    if (auto* fight = dynamic_cast<FightScene*>(getScene())) {
        if (seat_ == kSeatLeft) fight->addPointL(amount);
        if (seat_ == kSeatRight) fight->addPointR(amount);
    } else if (auto* play = dynamic_cast<GameSceneDelegate*>(getScene())) {
        if (timesOdds) {
            play->addPlayerMoney(amount);
        } else {
            play->addPlayerMoneyWithoutOdds(amount);
        }
    }
}

void BaseFishActorBase::addGoldPrizeWithPlayAnimation(bool withAnimation) {
    addScoreNumber();
    // One coin starts from each reference point of the sprite. The share is a whole number, so a
    // prize of 10 over 3 points launches three coins of 3, while `credit` below is still given the
    // full 10. With no points the loop does not run, and nothing is divided by zero.
    const int coins = prizeScore_ != 0 ? getKSprite()->referencePointCount() : 0;
    for (int i = 0; i < coins; ++i) {
        launchCoin(referencePosition(i), prizeScore_ / coins);
    }
    credit(prizeScore_, true);
    if (withAnimation) playPrizeAnimation();
}

void BaseFishActorBase::addScoreNumber() {
    if (prizeScore_ < 1 || !getScene()) return;
    ScoreNum(prizeScore_ * sceneOdds(), getPosition(), seat_, *getScene()->getScene());
}

void BaseFishActorBase::addOddNumber() {
    Sprite* sign = hud::picture("prizesign1.png");
    AtlasLabel* digits = hud::prizeLabel(prizeScore_);
    if (!digits || !getScene()) return;
    Scene* root = getScene()->getScene();
    // Half the size of the sign puts the digits at its lower right.
    const Point half = sign->getContentSize().center();
    sign->setPosition(getPosition());
    sign->setOpacity(0);
    digits->setPosition(getPosition() + Point{half.x, -half.y});
    root->addChild(sign, kOddNumberZOrder, kOddNumberTag);
    root->addChild(digits, kOddNumberZOrder);

    const Action shrink = act::spawn(act::fadeOut(0.5f), act::scaleTo(0.5f, 0.5f));
    // The total, place and seat are copied now, because the number appears a second later, after
    // the delay and the shrink. The lambda finds the sign by its tag, since it holds only the root
    // scene; the digits remove themselves in the next step.
    const auto showTotal = [root, total = prizeScore_ * sceneOdds(), position = goldPos_, seat = seat_] {
        ScoreNum(total, position, seat, *root);
        root->removeChildByTag(kOddNumberTag);
    };
    // The sign stays invisible for half a second until `addSprite` makes it opaque, then shrinks
    // and fades. The digits are on show from the start and shrink at the same moment.
    sign->runAction(act::sequence(act::delay(0.5f), act::call(this, &BaseFishActorBase::addSprite), shrink));
    digits->runAction(act::sequence(act::delay(0.5f), shrink, act::call(nullptr, showTotal), act::removeSelf()));
}

void BaseFishActorBase::addSprite(Node* node) {
    node->setOpacity(255);
}

// A prize of 80 or more gets the banner alone, with neither sound nor shield, and the return holds
// even when the scene is no `GameScene`. Below that the sound depends on the prize and is skipped
// in the paused state, while the shield is not.
void BaseFishActorBase::playPrizeAnimation() {
    if (prizeScore_ >= kBannerPrize) {
        if (auto* scene = dynamic_cast<GameScene*>(getScene())) scene->coinsAnimation(getPosition());
        return;
    }
    if (GameCtrlBase::sharedGame()->getGameState() != kGameStatePaused) {
        playEffect(prizeScore_ < kRichSoundPrize ? "bgm_coin_01.ogg" : "bgm_coin_02.ogg");
    }
    if (prizeScore_ >= kSmallestShieldPrize) {
        // The shield's prize is rounded down to tens and capped, since it becomes part of the
        // frame names: 47 gives 40, and 75 gives 70, which is cut to 60.
        addJinDunAnimation(getPosition(), std::min(prizeScore_ / 10 * 10, kLargestShieldPrize), seat_);
    }
}

void BaseFishActorBase::addJinDunAnimation(Point point, int prize, ActorType seat) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    frames.addSheet(CCResource::getName("jindun.plist"));
    Animation animation{.delay = 0.1f};
    for (int i = 1; i <= 4; ++i) {
        animation.add(frames.get(format("jindun_%d_0%d.png", prize, i)));
    }
    // `front()` below needs at least one frame.
    if (animation.frames.empty() || !getScene()) return;

    Sprite* shield = Sprite::createWithFrame(animation.frames.front());
    shield->setPosition(point);
    // The right seat is tested first, so it gets 270 however its value compares with
    // `kSeatSingle`. The single seat is not turned.
    shield->setRotation(seat == kSeatRight ? 270 : seat < kSeatSingle ? 90 : 0);
    getScene()->getScene()->addChild(shield, kShieldZOrder);
    // Four frames of 0.1 seconds, played three times, keep the shield up for 1.2 seconds before it
    // removes itself.
    shield->runAction(act::sequence(act::repeat(act::animate(animation), 3), act::removeSelf()));
}

void BaseFishActorBase::dropFirecracker(int count) {
    DropItemManage::dropTrigger(
        {DropItemRegisterLayer::shareRegister(), &DropItemRegisterLayer::dropFirecracker, {getDropPoint(), count}});
}
