#pragma once

#include "engine/scene/Node.h"

/// Uploads every texture again after the GL context was lost, a slice of time at each of the renderer's frames, while
/// the Java side covers the screen with its loading animation. The one instance exists only during a reload.
class ReloadTexture : public engine::Scene {
public:
    static ReloadTexture* sharedLoader();
    /// Ends a reload that is under way; nothing otherwise.
    static void purgeLoader();
    /// Reloads for one slice. Answers 1 while textures remain, and 0 when the reload is over.
    static int loadingOneStep();

    bool init() override;
    void reset() { reloaded_ = 0; }
    /// Draws a frame, so that the platform keeps seeing some.
    void updateUI();

private:
    int reloaded_ = 0;
};
