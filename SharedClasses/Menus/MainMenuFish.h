#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteBatch;
}
class GXSprite;
class MainMenuSceneBase;
#include "SharedClasses/Fish/TrackData.h"

/// A fish that crosses the main menu along a Bezier curve. The scene owns it until it arrives.
class MainMenuFish : public engine::Object {
public:
    MainMenuFish(const std::string& spriteName, engine::SpriteBatch* batchNode);
    ~MainMenuFish() override;

    /// Puts the fish at the start of a path.
    void unwindMoveData(const MoveDataBezier& path);
    /// True when the path is finished.
    bool swim(float dt);

    engine::Point getPosition() const { return position_; }
    void setPosition(engine::Point position);

    static float obtainBezierat5(float a, float b, float c, float d, float e, float f, float t);

private:
    engine::Point pointAt(float t) const;
    void handleActorRotation(engine::Point direction);

    engine::Ref<GXSprite> sprite_;
    std::array<engine::Point, 6> points_;
    float duration_ = 0;
    float elapsed_ = 0;
    engine::Point position_;
};

/// Sends one wave of the menu's track file on its way. The scene keeps finished factories and uses them again.
class MainMenuFishFactory : public engine::Object {
public:
    explicit MainMenuFishFactory(MainMenuSceneBase& scene) : scene_(scene) {}

    void loadData(const ScreenWaveUnitData& entry);
    void resetData();
    /// True when the wave is done.
    bool refresh(float dt);

private:
    void spawn(const ActorTrackData& fish);

    MainMenuSceneBase& scene_;
    /// Null while the factory is idle.
    const ShipPerWaveData* wave_ = nullptr;
    float startDelay_ = 0;
    float age_ = 0;
    float waveClock_ = 0;
    int loopCounter_ = 0;
    std::size_t fishIndex_ = 0;
};
