#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class CCSessionController;
class GXControl;
class GXScene;

/// The answers of CCSessionController::getSessionType.
enum SessionType {
    kSessionBase = 0,
    kSessionBasicGame = 1,
    kSessionGameMain = 2,
    kSessionFishSeason = 3,
    kSessionTutorial = 4,
    kSessionBoss = 5,
    kSessionMissionFish = 6,
};

/// Is told when a session starts and ends.
class CCSesstionControllerDelegate {
public:
    virtual void sessionWillStart(CCSessionController* controller) {}
    virtual void sessionDidStart(CCSessionController* controller) {}
    virtual void sessionWillEnd(CCSessionController* controller) {}
    virtual void sessionDidEnd(CCSessionController* controller) {}

protected:
    ~CCSesstionControllerDelegate() = default;
};

/// One phase of play, such as a fish season or a boss fight. The scene that loads it owns it and updates it every
/// frame until it calls endSession.
class CCSessionController : public engine::Object {
public:
    virtual bool init();
    /// Runs init, and only then binds the delegate and the scene.
    virtual bool initWithDelegate(CCSesstionControllerDelegate* delegate, GXScene* scene);

    void update(float dt) override {}
    virtual void selectorProtocolRetain() { retain(); }
    virtual void selectorProtocolRelease() { release(); }
    virtual int getSessionType() { return kSessionBase; }

    virtual void controlDpad(GXControl* control, engine::Point delta) {}
    virtual void controlEndPosition(GXControl* control, engine::Point point) {}
    virtual void controlNewPosition(GXControl* control, engine::Point point) {}
    virtual void controlNewPositions(GXControl* control, const std::vector<std::string>& points) {}

    /// Each does nothing when the session is already in that state.
    virtual void startSession();
    virtual void endSession();

    /// These four tell the delegate; subclasses extend them and call the base.
    virtual void willStart();
    virtual void didStart();
    virtual void willEnd();
    virtual void didEnd();
    virtual void didLoad() {}
    virtual void didUnLoad() {}

    bool isStarted() const { return started_; }
    GXScene* getScene() const { return scene_; }
    CCSesstionControllerDelegate* getDelegate() const { return delegate_; }

private:
    bool started_ = false;
    GXScene* scene_ = nullptr;
    CCSesstionControllerDelegate* delegate_ = nullptr;
};
