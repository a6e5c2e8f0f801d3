#pragma once

#include "SharedClasses/MisssionSystem/MissionModel.h"
#include "engine/scene/Sprite.h"

namespace engine {
class AtlasLabel;
class Label;
}  // namespace engine

/// The box that shows the running mission's goal and progress. For a normal mission it also runs the clock, and ends
/// the mission when the time is up. The mission layer owns it.
class MSTaskCountDown : public engine::Sprite {
public:
    static MSTaskCountDown* createWithMission(MissionModel* mission);
    /// One for the process, which shows no mission until `initMyFunc` gives it one.
    static MSTaskCountDown* shardedTaskCount();
    bool initMyFunc(MissionModel* mission);

    void countDown(float dt);
    void refreshCurMissionCounts(float dt, const MissionModel* mission);
    /// Adds the progress label, centred at `x` in the box.
    void CurMissionRequirements(float x);
    /// Keeps the coin at the end of the progress label.
    void updateGoalIcon();
    void removeScheduleLayer();
    /// Takes the box away, and with it the clock.
    void removeBox();

    int getSecondsLeft() const { return secondsLeft_; }
    engine::Node* getBox() const { return box_; }
    engine::Label* getRequirementLabel() const { return requirementLabel_; }

private:
    void showTime();
    void timeOut();

    engine::Ref<MissionModel> mission_;
    int secondsLeft_ = 0;
    int lastProgress_ = -1;
    engine::Node* box_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    engine::Label* requirementLabel_ = nullptr;
    engine::Sprite* coinIcon_ = nullptr;
};

/// The clock and the hit-point bar of the boss fight. The mission layer owns it.
class MSBossCountDown : public engine::Sprite {
public:
    static MSBossCountDown* createWithBossHP(int hp);
    bool initWithBossHP(int hp);

    void update(float dt) override;
    /// Slides in from the left.
    void show();
    void hideAndRemove();
    void removeSprite(engine::Node* node);

private:
    enum class Alarm { None, Low, Critical };

    void initUI();
    void showHitPoints();

    int fullHP_ = 0;
    float secondsLeft_ = 0;
    engine::AtlasLabel* timeLabel_ = nullptr;
    engine::Sprite* bar_ = nullptr;
    engine::Rect fullBar_;
    bool pulsing_ = false;
    Alarm alarm_ = Alarm::None;
};
