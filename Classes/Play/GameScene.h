#pragma once

#include "SharedClasses/Play/GameSceneBase.h"

/// The one-player game. The remote aims and fires; a touch on the water never does.
class GameScene : public GameSceneBase {
public:
    using GameSceneBase::addParticleAchieve;
    using GameSceneBase::controlNewPosition;
    using GameSceneBase::pauseGame;

    void update(float dt) override;
    void controlNewPosition(GXControl* control, const engine::Point& position) override;

    /// The remote's fire button. The shot is queued, and dropped when it follows the last too closely.
    void SKFire(engine::Point target);

    /// Opens the pause menu and hands the remote to it; nothing when the game cannot be paused now.
    virtual void pauseGame();

    /// Shows the card of a freshly earned achievement, 0 to 47.
    void playGetAchievement(int index);
    void addParticleAchieve(engine::Node* card) override;

private:
    void removeParticelAchieve();
    void removeSpriteChangeWeapon(engine::Node* card);
};
