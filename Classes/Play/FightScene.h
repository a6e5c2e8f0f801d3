#pragma once

#include <array>

#include "Classes/Play/GameScene.h"

class ScoreBarLayerFight;
class WeaponManagerFight;

/// The two-player game: a cannon at each side of the screen, each fired by touches on its own half. A round opens
/// with a count-down and lasts until its clock runs out or a player is beaten.
class FightScene : public GameScene {
public:
    using GameScene::controlNewPosition;
    using GameScene::initWithDef;
    using GameScene::pauseGame;

    static constexpr int kStartCoins = 500;

    FightScene();
    ~FightScene() override;

    bool initWithDef(const std::string& definition, int stage) override;
    int getGXSceneType() override { return kGXSceneFight; }
    void initUI() override;
    void initFishGroup() override;
    void loadCannon() override;
    void loadScoreLayer() override;
    void update(float dt) override;
    void updateUI(float dt) override;

    void controlNewPosition(GXControl* control, const engine::Point& position) override;
    void controlNewPositions(GXControl* control, const std::vector<std::string>& positions) override;
    void controlDPad(GXControl* control, const engine::Point& delta) override;

    /// Fires both cannons at one point.
    void shootBulletTo(engine::Point target) override;
    void ShootBulletA(engine::Point target) { shoot(kSeatLeft, target); }
    void ShootBulletB(engine::Point target) { shoot(kSeatRight, target); }
    /// Credit a catch to the left or the right seat.
    void addPointL(int coins) { addPoint(kSeatLeft, coins); }
    void addPointR(int coins) { addPoint(kSeatRight, coins); }
    void cancelChange(int actorType) override;

    void pauseGame() override;
    void resumeGame() override;
    /// Lets the round run, after the count-down or the pause menu.
    void resumeGameFight();
    void addGameOverLayer() override;
    /// A new round, from the pause menu or from the game-over panel.
    void restartGame();
    void reBegainGame(engine::Object* sender = nullptr);
    void backToMenu(engine::Object* sender = nullptr) override;

    /// Sends six groups of the first stage's fish across the sea.
    void addFishGroup();
    void addFishGroup(engine::Point origin, float lastDelay);

    WeaponManagerFight* getCannonActorTL() const { return seats_[kSeatLeft].weapons.get(); }
    WeaponManagerFight* getCannonActorTR() const { return seats_[kSeatRight].weapons.get(); }
    void setCannonActorTL(WeaponManagerFight* manager);
    void setCannonActorTR(WeaponManagerFight* manager);
    ScoreBarLayerFight* getScoreBarOf(ActorType seat) const { return seats_[seat].bar.get(); }

private:
    struct Seat {
        engine::Ref<WeaponManagerFight> weapons;
        engine::Ref<ScoreBarLayerFight> bar;
        ShotQueue shots;
    };

    void initData();
    void resetData();
    void showStanding(ActorType seat);
    void shoot(ActorType seat, engine::Point target);
    void addPoint(ActorType seat, int coins);
    bool isRoundOver() const;
    void setWeaponsPaused(bool paused);
    void showBlur();
    void removeRainbows();
    void showResult();

    void addFishAtPosition(engine::Point origin);
    void addSec(float);
    void addThird(float);
    void addForth(float);
    void addFifth(float);
    void addSixth(float);

    std::array<Seat, 2> seats_;
    engine::Ref<engine::Node> gameOverPanel_;
    float roundClock_ = 0;
};
