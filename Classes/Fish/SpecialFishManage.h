#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {
class Action;
class Layer;
class Node;
}  // namespace engine

class BaseFishActorBase;
class HelpClockSprite;

/// The clock in the corner of the play scene, and the special fish that it sends when it runs out: the jade perch, or
/// on stage 3 the golden trout. Each appearance of a day makes the next wait longer; the count and the remaining
/// seconds survive a restart. The manager lives for the process and lends its layer to each play scene.
class SpecialFishManage : public engine::Object {
public:
    enum class State { Counting = 0, Due = 1, OutOrIdle = 2 };
    enum class Species { JadePerch = 0, GoldenTrout = 1 };

    /// The action tag of the clock's move to its place.
    static constexpr int kClockMoveTag = 9;

    static SpecialFishManage* shareManage();

    SpecialFishManage();
    ~SpecialFishManage() override;

    /// Starts the clock for the current play scene, if its stage has a special fish.
    void startManage();
    /// Saves the countdown, stops it and takes the layer out of the scene.
    void removeLayer();
    void saveManage() const;
    /// Notices that the day has changed while the application was in the background.
    void backstageDetection();
    /// A boss fight fades the clock out and stops it.
    void pauseCountDown();
    void resumeCountDown();
    void resetStatus();

    void countDown(float dt);
    void nextJadePerch();
    void startAnimation();
    void judgeIsAd(engine::Node* clock);
    void createFish();
    /// Sends the fish from `start`, or from a random side, and gives the last one made.
    BaseFishActorBase* createJadePerch(const engine::Point* start = nullptr);
    BaseFishActorBase* createGoldenTrout(int stage, const engine::Point* start = nullptr);

    int getClockNum() const { return remainingSeconds_; }
    int getNum() const { return appearances_; }
    int getDate() const { return storedDay_; }
    State getState() const { return state_; }
    Species getFishSpeciesState() const { return species_; }
    engine::Layer* getLayer() const { return layer_.get(); }
    void setLayer(engine::Layer* layer);
    HelpClockSprite* getClock() const { return clock_.get(); }
    /// Where the clock stands while no banner ad pushes it aside.
    engine::Point getClockHome() const { return clockHome_; }

private:
    void tick();
    void releaseFishWhenWaveAllows();
    /// Runs `fade` unless `running` says that it is under way already.
    void fadeClock(bool& running, const engine::Action& fade);
    void setAppearances(int count);
    void setStoredDay(int day);

    engine::Ref<engine::Layer> layer_;
    engine::Ref<HelpClockSprite> clock_;
    engine::Point clockHome_;
    engine::Value jadePerchTracks_;
    engine::Value goldenTroutTracks_;
    State state_ = State::OutOrIdle;
    Species species_ = Species::JadePerch;
    bool keysLoaded_ = false;
    int remainingSeconds_ = 0;
    int appearances_ = 0;
    int storedDay_ = 0;
    bool pulsing_ = false;
    bool paused_ = false;
    bool fadingOut_ = false;
    bool fadingIn_ = false;
};
