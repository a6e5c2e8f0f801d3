#pragma once

#include "SharedClasses/Play/BasicGameSessionController.h"

/// The ordinary fish waves: six groups of fish every few seconds, and now and then a fan of starfish. When the wave's
/// time is up the remaining fish hurry off, and the session ends with the empty sea. While the player is in a
/// many-fish phase the wave's clock stands still and the fish factory feeds the sea instead.
class GameMainSessionController : public BasicGameSessionController {
public:
    bool init() override;
    bool initWithDelegate(CCSesstionControllerDelegate* delegate, GXScene* scene) override;
    int getSessionType() override { return kSessionGameMain; }
    void update(float dt) override;

    /// Zero ends the wave at the next update.
    void setWaveDuration(float seconds) { waveDuration_ = seconds; }

private:
    void updateWave(float dt);
    void hurryFish(float dt);
    void updateStarFish(float dt);
    void updateStarFishTime(float dt);

    void addFishGroup();
    void addFishGroup(engine::Point origin, float lastDelay);
    void addFishAtPosition(engine::Point origin);
    void addSec(float);
    void addThird(float);
    void addForth(float);
    void addFifth(float);
    void addSixth(float);

    float waveDuration_ = 0;
    float waveTimer_ = 0;
    float groupInterval_ = 0;
    float groupTimer_ = 0;
    float speedTimer_ = 0;
    float starfishTimer_ = 0;
    bool hasWaveEnded_ = false;
};
