/*
 * Runs a scene's session controllers through three lists: active, ended and waiting to join.
 * Loading and ending during a frame only fill the last two, and updateAllSessions applies them
 * once the active controllers have been updated. Input goes to the active controllers, while
 * leaving or destroying the scene stops the timers of all three lists.
 */
#include "libs/Orchelle/GXSceneWithSessionController.h"

#include <algorithm>

GXSceneWithSessionController::~GXSceneWithSessionController() {
    // A controller that someone else still holds must not tick on without its scene.
    unscheduleSessions();
}

bool GXSceneWithSessionController::initWithDef(const std::string& defName) {
    if (!GXScene::initWithDef(defName)) return false;
    ended_.clear();
    needLoad_.clear();
    active_.clear();
    return true;
}

void GXSceneWithSessionController::onExit() {
    unscheduleSessions();
    GXScene::onExit();
}

void GXSceneWithSessionController::unscheduleSessions() {
    // A controller started in this frame is still in needLoad_, and its timers have to stop as
    // well.
    for (const Sessions* list : {&active_, &ended_, &needLoad_}) {
        for (const auto& controller : *list) {
            controller->unscheduleAll();
        }
    }
}

void GXSceneWithSessionController::loadSessionController(CCSessionController* controller) {
    if (!controller) return;
    // Listed before its callbacks run, so that the scene already holds a reference during them.
    needLoad_.emplace_back(controller);
    controller->didLoad();
    sessionDidLoad(controller);
    controller->startSession();
}

void GXSceneWithSessionController::unloadSessionController(CCSessionController* controller) {
    if (std::find(active_.begin(), active_.end(), controller) == active_.end()) return;
    // Ending comes back here through sessionDidEnd, which may already have listed the controller.
    controller->endSession();
    if (std::find(ended_.begin(), ended_.end(), controller) == ended_.end()) ended_.emplace_back(controller);
}

void GXSceneWithSessionController::updateAllSessions(float dt) {
    // By index and with a reference of its own: a controller may leave the scene, which then empties the list.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        const engine::Ref<CCSessionController> controller = active_[i];
        controller->update(dt);
    }
    // Ended controllers leave before new ones join: if A ends and loads B in the same frame, the
    // list goes from A to empty to B.
    cleanSessions();
    addSessionControllerIfNeeded();
}

void GXSceneWithSessionController::cleanSessions() {
    // Emptying ended_ up front means that a controller listed while this loop runs goes into the
    // fresh list and cannot disturb the one being walked.
    for (const auto& controller : std::exchange(ended_, {})) {
        const auto found = std::find(active_.begin(), active_.end(), controller.get());
        if (found != active_.end()) active_.erase(found);
    }
}

void GXSceneWithSessionController::addSessionControllerIfNeeded() {
    active_.insert(active_.end(), needLoad_.begin(), needLoad_.end());
    needLoad_.clear();
}

void GXSceneWithSessionController::controlDPad(GXControl* control, engine::Point delta) {
    // Walks a copy, because a handler may change the active list; the copy's references also keep
    // each controller alive until its call returns.
    for (const auto& controller : Sessions(active_)) {
        controller->controlDpad(control, delta);
    }
}

void GXSceneWithSessionController::controlNewPosition(GXControl* control, engine::Point point) {
    for (const auto& controller : Sessions(active_)) {
        controller->controlNewPosition(control, point);
    }
}

void GXSceneWithSessionController::controlEndPosition(GXControl* control, engine::Point point) {
    for (const auto& controller : Sessions(active_)) {
        controller->controlEndPosition(control, point);
    }
}
