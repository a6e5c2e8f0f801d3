#pragma once

#include "engine/core/Object.h"

class GXScene;

/// Holds the current scene. The application installs the one controller, which is a GameCtrlBase.
class GXGameController : public engine::Object {
public:
    GXGameController();
    ~GXGameController() override;

    /// The installed controller; without one it raises an assertion and answers null.
    static GXGameController* sharedGame();
    /// Takes the controller over and destroys the previous one.
    static void setSharedGame(GXGameController* controller);
    static bool hasSharedGame();

    /// The current scene if it is a T. Null, without any assertion, during the logos and loading or with no controller.
    template <typename T = GXScene>
    static T* currentScene() {
        return hasSharedGame() ? dynamic_cast<T*>(sharedGame()->getCurScene()) : nullptr;
    }

    GXScene* getCurScene() const;
    /// Swaps the scene without running its hooks or telling the director.
    void setCurScene(GXScene* scene);

    void update(float dt) override {}
    /// Starts the director on the current scene.
    virtual void run();
    virtual void end() {}
    virtual void pause() {}
    virtual void save() {}

protected:
    engine::Ref<GXScene> curScene_;
};
