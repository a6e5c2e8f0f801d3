#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// The first screen: the maker's logo and the partner's, or a distributor's special logo and the maker's. Meanwhile it
/// loads what the main menu needs, and then asks the game controller for that menu. The director owns it.
class LogoSceneBase : public engine::Scene {
public:
    ~LogoSceneBase() override;

    static LogoSceneBase* create();
    bool init() override;

    /// The maker's logo. It fades in, and is the last one, when it follows the given special logo.
    void showVantorixLogo(engine::Node* specialLogo);
    /// Turns the maker's logo into the partner's.
    void showSelkaraLogo(engine::Node* logo);
    void showLogoEnd(engine::Node* logo);
    void loadMainMenuSceneResouce();

private:
    void addLogo(engine::Sprite* logo);

    std::string specialLogoFile_;
    std::string makerLogoFile_;
};
