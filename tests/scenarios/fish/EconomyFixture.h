#pragma once

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "host/Aim.h"
#include "tests/scenarios/fish/FishFixture.h"

/// Measures what the sea gives back for a coin. Missions, level-ups and bought shells stay out of it, and the purse is
/// kept steady because the luck of the second stage depends on it.
class EconomyFixture : public FishFixture {
protected:
    /// Both fire as fast as the cannon allows, or nearly, and lead no target.
    enum class Style {
        /// At the thickest school within the cannon's range, and only while there is a fish in range.
        Angler,
        /// The driver's bot: at the nearest fish, however far off and alone.
        Sprayer,
    };

    /// The coins that catches pay for each coin spent.
    double measureReturn(int stage, int cannon, int shots, Style style) {
        constexpr int kPurse = 2000;
        start(stage);
        MSController::sharedMissionController()->setCountDown(-1);
        player().setPlayerLevel(PlayerActorBase::kMaxLevel);
        while (player().getCurWeaponLevel() != cannon) {
            levelUp();
        }
        // Both the cost and the gain are counted before the odds, which multiply them alike.
        const int cost = shots * cannon;
        for (int turn = 0; player().getCurTotalConsume() < cost && turn < 5 * shots; ++turn) {
            player().setCoins(kPurse);
            player().minusToxicFogNumber(player().getToxicFogNumber());
            player().minusStrengThenNumber(player().getStrengThenNumber());
            player().minusFirecrackerNumber(player().getFirecrackerNumber());
            style == Style::Angler ? fireAtASchool(cannon) : static_cast<void>(run("bot 1"));
        }
        EXPECT_GE(player().getCurTotalConsume(), cost) << "the game has stalled";
        return static_cast<double>(player().getCurStageGain()) / player().getCurTotalConsume();
    }

private:
    void fireAtASchool(int cannon) {
        constexpr float kNeighbourhood = 90;
        const engine::Rect sea = engine::visibleRect();
        const float range = static_cast<float>(GameSetting::sharedGameSetting()->bulletDistanceArray[cannon]);
        std::vector<engine::Point> places;
        for (const auto& fish : fishes()) {
            if (fish->getIsAlive() && sea.contains(fish->getPosition()))
                places.push_back(fish->getPosition() - sea.bottom());
        }
        engine::Point target;
        std::ptrdiff_t most = 0;
        for (const engine::Point place : places) {
            if (place.length() > range + kNeighbourhood) continue;
            const auto near = std::ranges::count_if(
                places, [&](engine::Point other) { return place.distanceTo(other) < kNeighbourhood; });
            if (near > most) std::tie(most, target) = std::pair(near, place);
        }
        if (most > 0) {
            const int aim = host::aimThrough(target.x, target.y, sea.minY(), sea.size.width / 2);
            run(engine::format("pad 334 %d; pad 335", aim));
        }
        wait(0.4);
    }
};
