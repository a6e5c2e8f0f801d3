#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class MainMenuSceneBase;

/// A notice that pops up: a given text over the main menu, or the server's notice over the play scene. What goes on
/// the screen is the notice's content, not the notice itself. A main-menu notice keeps itself alive until it is
/// closed; the play scene owns its own.
class GameNoticeLayer : public engine::Layer {
public:
    ~GameNoticeLayer() override;

    /// The caller adds `getContent` to the main menu and sets the menu's sub-layer flag.
    void initWithNoticeLayerByText(const std::string& text, MainMenuSceneBase* mainMenu);
    /// Adds the content to the play scene.
    void initWithNoticeLayer();

    engine::Layer* getContent() const { return content_; }

    void closeNoticeLayer();
    /// Opens the notice's web page and closes.
    void download();
    void removeNoticeLayer();

private:
    engine::Sprite* buildBox(const std::string& text, float fontSize, float textTop);
    std::string takeServerText();

    engine::Ref<engine::Layer> content_;
    engine::Ref<GameNoticeLayer> selfWhileShown_;
    MainMenuSceneBase* mainMenu_ = nullptr;
    std::string webAddress_;
    bool closing_ = false;
    bool onMainMenu_ = true;
};
