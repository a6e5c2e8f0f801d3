#pragma once

#include <vector>

#include "libs/Orchelle/CCSessionController.h"
#include "libs/Orchelle/GXScene.h"

/// A scene that runs session controllers. They may end themselves and load others in the middle of a frame: the
/// active list changes only after all of them have been updated.
class GXSceneWithSessionController : public GXScene, public CCSesstionControllerDelegate {
public:
    using Sessions = std::vector<engine::Ref<CCSessionController>>;

    ~GXSceneWithSessionController() override;

    bool initWithDef(const std::string& defName) override;
    void update(float dt) override { updateAllSessions(dt); }
    /// Also stops the timers of every controller.
    void onExit() override;

    /// Starts the controller at once; it is updated from the next frame on.
    virtual void loadSessionController(CCSessionController* controller);
    /// Ends an active controller; it leaves the list at the end of the frame.
    virtual void unloadSessionController(CCSessionController* controller);
    virtual void sessionDidLoad(CCSessionController* controller) {}
    virtual void updateAllSessions(float dt);

    void sessionDidEnd(CCSessionController* controller) override { unloadSessionController(controller); }

    /// These pass input on to the active controllers. They take their point by value so as not to override the touch
    /// delegate: a scene that wants its controllers to see touches calls them from its own handlers.
    void controlDPad(GXControl* control, engine::Point delta);
    void controlNewPosition(GXControl* control, engine::Point point);
    void controlEndPosition(GXControl* control, engine::Point point);

    Sessions& getSessionControllers() { return active_; }
    void setSessionControllers(Sessions sessions) { active_ = std::move(sessions); }
    Sessions& getSessionsEnded() { return ended_; }
    void setSessionsEnded(Sessions sessions) { ended_ = std::move(sessions); }
    Sessions& getSessionsNeedLoad() { return needLoad_; }
    void setSessionsNeedLoad(Sessions sessions) { needLoad_ = std::move(sessions); }

protected:
    void cleanSessions();
    void addSessionControllerIfNeeded();

private:
    void unscheduleSessions();

    Sessions active_;
    Sessions ended_;
    Sessions needLoad_;
};
