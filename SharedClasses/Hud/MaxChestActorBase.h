#pragma once

#include "SharedClasses/Hud/ChestActorBase.h"
#include "engine/core/Value.h"

class GoldPrizeActorBase;

/// A big chest: the one that follows a golden catch, or one of the five to pick from. Once opened it shows its reward,
/// sends it to the HUD, pays it on arrival and goes back to the actor pool.
class MaxChestActorBase : public ChestActorBase {
public:
    bool initWithDef(const std::string& name) override;
    void resetState() override;
    void removeSelfFromScene() override;

    /// Moves out from the middle to its slot and shows what it holds.
    void ChestMove() override;
    void initScoreNumber() override;
    /// Moves to the middle and back, before the shuffle.
    void ChestMoveCenter();
    /// One shuffle move, after which the chest snaps back to its own slot.
    void ChestMoveToPos(engine::Point target, float duration);
    void ChestMoveInit();

    /// Shows the reward of the opened chest and starts its flight.
    void addGameReward();
    /// Sends coins to the counter after half a second. The last one finishes the chest when it leaves the screen.
    void addGoldPrizeWithPlayAnimation(bool withAnimation);
    // A launch describes one coin: its value "perPoint", its start "position" and its target "distpos".
    void addGoldAt(const engine::Value& launch);
    /// The last coin, from the chest to the counter.
    void addGoldPrizeDel(const engine::Value& launch) override;
    /// A last coin that flies at once, toward the bottom-left of the screen.
    void addGoldPrizeWithPlayAnimation(bool withAnimation, const engine::Value& launch);
    /// Pays the reward, once, and takes the chest out of play.
    void deleteBigChest(engine::Node* flownIcon) override;

    /// The chest's weight in the draw of what the picked chest pays.
    int getGetRandomNum() const { return getRandomNum_; }
    void setGetRandomNum(int weight) { getRandomNum_ = weight; }
    /// The slot, 0 to 4 from the left.
    int getIDirection() const { return slot_; }
    void setIDirection(int slot) { slot_ = slot; }

private:
    engine::Point slotPosition() const;
    void showExperienceReward(ChestGameLayerBase& layer);
    void showChestLight(engine::Node& layer);
    void flyToHud(engine::Node& layer, engine::Node* icon, engine::Point start, engine::Point target);
    void addGoldAt(float dt);
    void addGoldPrizeDel(float dt);
    GoldPrizeActorBase* launchCoin(const engine::Value& launch, engine::Point from, engine::Point to);
    void finishWith(GoldPrizeActorBase* coin);
    void grantPrize();

    int getRandomNum_ = 0;
    int slot_ = 0;
    /// True from the opening until the reward has been paid.
    bool owesReward_ = false;
    engine::Value nextLaunch_;
};
