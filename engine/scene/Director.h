#pragma once

#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

/// The main loop: it owns the running scene, advances time and draws. The host calls it through the natives.
/// Drawing is always flat (a 2D projection, no depth test) with one pixel of a picture to a point.
class Director {
public:
    static Director& shared();

    /// Shows `scene` from the next frame on; the old one exits and is cleaned up then. Also starts the first scene.
    void replaceScene(Scene* scene);
    /// Null before the first frame.
    Scene* getRunningScene() const { return running_; }

    /// One frame of time: posted work, actions, updates, timers, the change of scene, the autorelease pool.
    void tick(float dt);
    /// Draws the running scene.
    void draw();
    /// Clears the frame and draws `node` alone.
    void draw(Node& node);

    /// Draws the running scene afresh and gives the visible frame, in pixels.
    Image captureFrame();
    /// Writes the picture of the next frame to a file, also when the host does not draw that frame.
    void saveFrameToFileOnDrawEnd(const std::string& path) { snapshotPath_ = path; }
    bool isSnapshotDue() const { return !snapshotPath_.empty(); }

    /// While stopped, `tick` lets no time pass.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    /// The seconds between frames that the game asks the host for.
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }

    /// Drops unused sheets and textures, and closes the fonts.
    void purgeCachedData();
    /// Forgets what was parsed from files and can be read again: fonts, particle files and sheets that are not loaded.
    void purgeCachedFileData();
    /// Ends the scene and empties the timers and caches, at once.
    void end();

private:
    void switchScene();
    void dismissScene();

    Ref<Scene> running_;
    Ref<Scene> next_;
    std::string snapshotPath_;
    bool animating_ = true;
    double interval_ = 1.0 / 60;
};

}  // namespace engine
