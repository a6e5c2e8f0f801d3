#pragma once

#include "Classes/Hud/NumberScrollLabel.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "SharedClasses/Play/PlayTypes.h"

class FightScene;

/// The rolling coin counter of a fight seat.
class NumberScrollLabelFight : public NumberScrollLabel {
public:
    using NumberScrollLabel::init;

    static NumberScrollLabelFight* node(int value) { return engine::make<NumberScrollLabelFight>(value); }

    virtual bool init(int value);
};

/// One seat's HUD in the two-player game: coins, score, the round's clock, the energy gauge and a pause button. It is
/// laid out as if the seat were at the bottom of the screen, and the fight scene, which owns it, turns it to its side.
/// Each round opens with the bar's 3-2-1-go.
class ScoreBarLayerFight : public ScoreBarLayer {
public:
    /// `counterClip` is where the turned coin counter lies on the screen. The score does not roll, so its own
    /// rectangle clips nothing.
    static ScoreBarLayerFight* layer(FightScene* scene, ActorType seat, engine::Rect counterClip,
                                     engine::Rect scoreClip);

    ~ScoreBarLayerFight() override;

    virtual bool initWithDelegate(FightScene* scene, ActorType seat, engine::Rect counterClip, engine::Rect scoreClip);
    void pauseGame(engine::Node* sender);

    /// Shows the seconds left of the round. The last 29 pulse, to the music of the finish.
    void setDownTime(int seconds);
    void setScoreFight(int score);
    void reCountDown();
    /// Stops the music of the finish.
    void stopEffect();

    bool getIsPause() const { return isPause_; }
    void setIsPause(bool pause) { isPause_ = pause; }
    ActorType getActorType() const { return seat_; }
    void setActorType(ActorType seat) { seat_ = seat; }

private:
    void buildFightScoreBarUI(engine::Rect counterClip);
    void buildScoreBoard();
    void initLightBlood(ActorType seat);
    void countDownUI();
    void showCountDown(const std::string& picture);
    void countDownUpdate(float);

    FightScene* scene_ = nullptr;
    ActorType seat_ = kSeatLeft;
    int countDown_ = 0;
    unsigned endMusic_ = 0;
    bool isPause_ = false;
};
