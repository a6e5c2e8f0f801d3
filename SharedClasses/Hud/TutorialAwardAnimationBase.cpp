/*
 * Pays out awards as flying coins with money for the stage, and shows amounts as rising numbers
 * that credit nothing here. An amount can be split over several places across the screen. A scene
 * that isn't a GameSceneDelegate gets no coins, no money and no multiplied numbers.
 */
#include "SharedClasses/Hud/TutorialAwardAnimationBase.h"

#include "SharedClasses/Fish/ScoreNumber.h"
#include "SharedClasses/Hud/GoldPrizeActorBase.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Play/GameSceneDelegate.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "engine/Engine.h"
#include "libs/Orchelle/GXScene.h"

using namespace engine;

namespace {

enum ZOrder { kTrailZ = 10, kNumberZ = 100 };

/// The x of the place `index` of `count`, evenly spread over the screen.
float spreadX(int index, int count) {
    // Dividing by count + 1 keeps the places off the edges: three of them land at 1/4, 1/2 and 3/4
    // of the width.
    return visibleRect().minX() +
           visibleRect().size.width * static_cast<float>(index + 1) / static_cast<float>(count + 1);
}

}  // namespace

void TutorialAwardAnimationBase::addRisingNumber(int number, Point position, Node& parent, int numberZOrder) {
    ScoreNum(number, position, kSeatSingle, parent, numberZOrder);
}

void TutorialAwardAnimationBase::addScoreNumber(int amount, Point position, GXScene* scene) {
    if (auto* stage = dynamic_cast<GameSceneDelegate*>(scene)) {
        addRisingNumber(amount * stage->getOddsNumber(), position, *scene->getScene(), kNumberZ);
    }
}

void TutorialAwardAnimationBase::addScoreNumber(int amount, int count, GXScene* scene, bool withOdds) {
    for (int i = 0; i < count; ++i) {
        // Dividing what is left by the places left loses no remainder: 10 over 3 gives 3, 3 and 4.
        const int share = amount / (count - i);
        const Point position{spreadX(i, count), visibleRect().midY()};
        amount -= share;
        if (withOdds) {
            addScoreNumber(share, position, scene);
        } else if (scene) {
            addRisingNumber(share, position, *scene->getScene(), kNumberZ);
        }
    }
}

void TutorialAwardAnimationBase::addGoldPrize(int amount, int count, GXScene* scene, bool banner, bool withOdds) {
    constexpr int kMediumPrize = 20;
    constexpr int kBigPrize = 80;

    auto* stage = dynamic_cast<GameSceneDelegate*>(scene);
    if (!stage) return;
    for (int i = 0; i < count; ++i) {
        // This division drops the remainder, so 50 over 3 launches 16 each, while the stage is
        // credited with the full amount below.
        GoldPrizeActorBase::launch(*scene, {spreadX(i, count), visibleRect().maxY() / 2},
                                   GoldPrizeActorBase::collectionPoint(), amount / count, *scene->getScene(), kTrailZ);
    }
    if (withOdds) {
        stage->addPlayerMoney(amount);
    } else {
        stage->addPlayerMoneyWithoutOdds(amount);
    }
    // Without the banner, even a prize of 80 or more gets just the sound, the second one from 20
    // up.
    if (banner && amount >= kBigPrize) {
        stage->coinsAnimation({512, 600});
    } else {
        playEffect(amount < kMediumPrize ? "bgm_coin_01.ogg" : "bgm_coin_02.ogg");
    }
}
