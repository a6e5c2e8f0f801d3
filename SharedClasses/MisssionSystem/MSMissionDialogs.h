#pragma once

#include "SharedClasses/MisssionSystem/MissionModel.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// The dialog that presents today's special mission and starts it. It is a child of the mission layer until its
/// button is pressed.
class MSAcceptMissionLayer : public engine::Layer {
public:
    /// Nothing in this edition counts with it.
    static inline int count = 0;

    static MSAcceptMissionLayer* createWithMission(MissionModel* mission);
    bool initWithModel(MissionModel* mission);

    void acceptMission(engine::Object* sender);
    void startMission();
    /// Asks the play scene for the session that the mission is played in, if it has one.
    void startMissionTarget();

private:
    void initUI();

    engine::Ref<MissionModel> mission_;
};

/// The dialog that shows the rewards of a special mission, and grants them when it is closed. It is a child of the
/// mission layer until then.
class MSMissionComplete : public engine::Sprite {
public:
    static MSMissionComplete* createWithMission(MissionModel* mission);
    bool initSpecialMission(MissionModel* mission);

    void closeMissionUI(engine::Object* sender);
    void clearTextureResource();

private:
    void showMissionCompleteUI();

    engine::Ref<MissionModel> mission_;
    engine::Sprite* box_ = nullptr;
    bool closing_ = false;
};
