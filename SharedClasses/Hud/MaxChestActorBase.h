#pragma once

#include "SharedClasses/Hud/ChestActorBase.h"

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
    /// Pays the reward, once, and takes the chest out of play.
    void deleteBigChest(engine::Node* flownIcon) override;

    /// The chest's weight in the draw of what the picked chest pays.
    int getGetRandomNum() const { return getRandomNum_; }
    void setGetRandomNum(int weight) { getRandomNum_ = weight; }
    /// The slot, 0 to 4 from the left.
    int getIDirection() const { return direction_; }
    void setIDirection(int slot) { direction_ = slot; }

private:
    engine::Point slotPosition() const;
    void showExperienceReward(ChestGameLayerBase& layer);
    void showChestLight(engine::Node& layer);
    void flyToHud(engine::Node& layer, engine::Node* icon, engine::Point start, engine::Point target);
    void addGoldPrizeWithPlayAnimation();
    void launchCoins(float dt);
    GoldPrizeActorBase* addGoldAt();
    void addGoldPrizeDel() override;
    void grantPrize();

    int getRandomNum_ = 0;
    int direction_ = 0;
    /// True from the opening until the reward has been paid.
    bool owesReward_ = false;
    engine::Ref<engine::Node> chestGoldSprite_;
    engine::Ref<engine::Node> upSprite_;
    engine::Ref<engine::Node> chestLabel_;
};
