#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class ProcessSprite;

/// The player's title and experience in a small strip, which stands in for the full panel while a banner ad covers it.
class CompactUserInfo : public engine::Layer {
public:
    void loadUI();
    void updateUserInfo();

    const std::string& getCurrentShowingUserTitle() const { return currentShowingUserTitle_; }
    void setCurrentShowingUserTitle(std::string title) { currentShowingUserTitle_ = std::move(title); }
    engine::Sprite* getUserTitleBG() const { return userTitleBG_; }
    void setUserTitleBG(engine::Sprite* plate) { userTitleBG_ = plate; }
    engine::Sprite* getUserTitle() const { return userTitle_; }
    void setUserTitle(engine::Sprite* title) { userTitle_ = title; }
    ProcessSprite* getExperienceProcess() const { return experienceProcess_; }
    void setExperienceProcess(ProcessSprite* bar);

private:
    std::string currentShowingUserTitle_;
    engine::Ref<engine::Sprite> userTitleBG_;
    engine::Ref<engine::Sprite> userTitle_;
    engine::Ref<ProcessSprite> experienceProcess_;
};
