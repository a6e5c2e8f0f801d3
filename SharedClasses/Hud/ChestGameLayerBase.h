#pragma once

#include <vector>

#include "engine/scene/Layer.h"

class GameSceneBase;
class GXControl;
class MaxChestActorBase;

enum class ChestGameState { Idle, Started, Picking };

/// The layer on which chests show their rewards. It opens the single chest that follows a golden catch, and runs the
/// five-chest game: five chests show what they hold, gather and shuffle, and the player picks one.
/// The chests are actors of the scene; their icons, labels and the GO button are children of this layer.
class ChestGameLayerBase : public engine::Layer {
public:
    void initLayer(GameSceneBase* scene);

    /// A chest fish was caught: its chest appears near this point when the big-catch banner ends.
    void addMinChest(int fishId, engine::Point point);
    /// Puts a big chest with a reward of the first chest-table entry at a point, and opens it.
    void openSingleChest(engine::Point point);
    /// Opens a big chest that is already in the scene.
    void didPlayerPickAChest2(engine::Point point, MaxChestActorBase* chest);

    /// Starts the five-chest game.
    void addChest();
    /// Adds a node that shows what one of the five chests holds. It goes, at the latest, when a chest is picked.
    void addRewardNode(engine::Node* node, engine::Point position, bool sweptByGo);
    /// Adds the GO button.
    void DelChestScoreNumber();
    void GoRandomOval(engine::Node* sender);
    /// The chests are back from gathering: the shuffle starts.
    void RandomOvalForCall();

    /// The player's touch, which also arrives while the scene is paused.
    void chestControl(GXControl* control, engine::Point point);
    bool didPlayerStartChestGame(engine::Point point);
    bool didPlayerPickAChest(engine::Point point);

    GameSceneBase* getDelegate() const { return delegate_; }
    void setDelegate(GameSceneBase* scene) { delegate_ = scene; }
    int getIChestMoveNum() const { return chestMoveNum_; }
    void setIChestMoveNum(int steps) { chestMoveNum_ = steps; }
    /// The chest-table entry of the last chest fish caught.
    int getIChestFishID() const { return chestFishId_; }
    void setIChestFishID(int entry) { chestFishId_ = entry; }
    ChestGameState getChestGameState() const { return state_; }
    void setChestGameState(ChestGameState state) { state_ = state; }

private:
    void RandomOvalinit(float dt);
    void RandomOval(float dt);
    void playEffectAnimationChest(float dt);
    void openChest(MaxChestActorBase& chest, const std::vector<engine::Ref<MaxChestActorBase>>& candidates);
    void showSmallChests(bool visible);

    GameSceneBase* delegate_ = nullptr;
    int chestMoveNum_ = 0;
    int chestFishId_ = 0;
    ChestGameState state_ = ChestGameState::Idle;
    /// The five chests of the running game, by slot.
    std::vector<engine::Ref<MaxChestActorBase>> chests_;
    std::vector<engine::Ref<engine::Node>> rewardNodes_;
};
