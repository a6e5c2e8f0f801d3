#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "extern/CCBReader/CObject.h"

namespace engine {
class AtlasLabel;
class MenuItem;
}  // namespace engine

class GXScene;
class PlayerActorBase;
class ProcessSprite;

/// The panel at the top of the sea with the player's level, title and experience, laid out by "GUI_GameUserInfo.ccb".
/// The scene refreshes it every frame.
class UserInfoLayerBase : public CObject {
public:
    static CObject* createInstance();

    bool init() override;
    void registProperty() override;
    void didLoadFromCCB() override;

    void setDelegate(GXScene* scene) { delegate_ = scene; }
    void updateUserInfo();
    void showAchievements(engine::Node* sender);
    void levelUp() {}
    void newTitle() {}

    engine::Sprite* getUserTitleLabel() const { return userTitleLabel_; }
    void setUserTitleLabel(engine::Sprite* title);
    /// The experience bar.
    ProcessSprite* getProcesssprite() const { return processsprite_; }
    void setProcesssprite(ProcessSprite* bar);

private:
    PlayerActorBase& player() const;

    engine::MenuItem* btnShowAchievements = nullptr;
    engine::Node* m_LevelPoint = nullptr;
    engine::Node* m_TitlePoint = nullptr;
    engine::Node* m_ExpPoint = nullptr;

    GXScene* delegate_ = nullptr;
    engine::AtlasLabel* levelLabel_ = nullptr;
    engine::Sprite* userTitleLabel_ = nullptr;
    engine::Ref<ProcessSprite> processsprite_;
    int shownLevel_ = 1;
    std::string shownTitle_;
    bool ready_ = false;
};

/// Shows on a value bar how far the player is through the current level. At the top level the bar is full.
void showExperience(ProcessSprite& bar, PlayerActorBase& player);
