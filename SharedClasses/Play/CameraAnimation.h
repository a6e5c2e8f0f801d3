#pragma once

#include "engine/scene/Node.h"

class GameSceneBase;

/// Shakes the whole picture, or flashes it white. There is one for the program, and the running scene updates it.
class CameraAnimation : public engine::Node {
public:
    static CameraAnimation* sharedCameraAnimation();
    static void purgeCameraAnimation();
    /// For a scene that is going away.
    static void forgetDelegate(const GameSceneBase* scene);

    void update(float dt) override { updateCameraAnimation(dt); }

    /// Jolts the camera by less than `radius` points every `frequency` seconds, for `duration` seconds.
    void startCameraAnimation(int radius, float frequency, float duration);
    /// Ends the shake, and tells the delegate.
    void resetCameraData();

    /// A white flash that loses `speed` of its 255 opacity each frame.
    void startFullScreen(int speed);
    void endFullScreen() { resetScreenData(); }
    void resetScreenData();
    void resetData();

    int getICameraRadio() const { return radius_; }
    void setICameraRadio(int points) { radius_ = points; }
    float getFCameraTime() const { return sinceJolt_; }
    void setFCameraTime(float seconds) { sinceJolt_ = seconds; }
    float getFCameraFrequency() const { return frequency_; }
    void setFCameraFrequency(float seconds) { frequency_ = seconds; }
    float getFCameraContinuance() const { return duration_; }
    void setFCameraContinuance(float seconds) { duration_ = seconds; }
    bool getBCameraAnimition() const { return isShaking_; }
    void setBCameraAnimition(bool shaking) { isShaking_ = shaking; }
    bool getBFullScreenColor() const { return isFlashing_; }
    void setBFullScreenColor(bool flashing) { isFlashing_ = flashing; }
    int getIColorChangeSpeed() const { return fadeSpeed_; }
    void setIColorChangeSpeed(int opacityPerFrame) { fadeSpeed_ = opacityPerFrame; }
    engine::Node* getSColorLayer() const { return flash_.get(); }
    void setSColorLayer(engine::Node* layer) { flash_ = layer; }
    GameSceneBase* getDelegate() const { return delegate_; }
    void setDelegate(GameSceneBase* scene) { delegate_ = scene; }

private:
    void initStatus();
    void updateCameraAnimation(float dt);
    void shake(float dt);

    engine::Ref<engine::Node> flash_;
    GameSceneBase* delegate_ = nullptr;
    int radius_ = 0;
    int fadeSpeed_ = 0;
    float sinceJolt_ = 0;
    float frequency_ = 0;
    float duration_ = 0;
    bool isShaking_ = false;
    bool isFlashing_ = false;
};
