#pragma once

#include <array>
#include <string>

#include "SharedClasses/Fish/TrackData.h"
#include "SharedClasses/Fish/WaveClock.h"

namespace engine {
class SpriteBatch;
}
class GXSprite;
class MainMenuSceneBase;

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

    /// Null when the animation cannot be loaded.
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
    void resetData() { clock_.reset(); }
    /// True when the wave is done.
    bool refresh(float dt);

private:
    void spawn(const ActorTrackData& entry);

    MainMenuSceneBase& scene_;
    WaveClock clock_;
};
